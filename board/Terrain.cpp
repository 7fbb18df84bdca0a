#include "Terrain.h"

#include <new>
#include <stdexcept>
#include <string>

Terrain::Terrain(int rows, int cols)
{
    if (rows < 1 || rows > tailleMax || cols < 1 || cols > tailleMax)
        throw std::invalid_argument("board size out of range: " + std::to_string(rows) + " x "
                                    + std::to_string(cols));
    const std::size_t n = std::size_t(rows) * std::size_t(cols);
    auto* p = static_cast<std::int16_t*>(std::calloc(n, sizeof(std::int16_t)));
    if (!p)
        throw std::bad_alloc();
    m_cells.reset(p);
    m_rows = rows;
    m_cols = cols;
}
