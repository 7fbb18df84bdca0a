// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/Terrain.h"

#include <stdexcept>
#include <string>

// Checks the size before allocating, so an out-of-range size throws without touching memory.
Terrain::Terrain(int rows, int cols)
{
    if (rows < 1 || rows > tailleMax || cols < 1 || cols > tailleMax)
        throw std::invalid_argument("board size out of range: " + std::to_string(rows) + " x "
                                    + std::to_string(cols));
    // At the largest size this is 32767 x 32767 = 1073676289 cells, within even a 32-bit size_t.
    m_cells = alloueZeros<std::int16_t>(std::size_t(rows) * std::size_t(cols));
    m_rows = rows;
    m_cols = cols;
}
