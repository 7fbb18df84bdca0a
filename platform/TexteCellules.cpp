/*
 * Stores a grid's texts as one byte a cell, row by row, each byte a position in a table of
 * distinct texts. Writing looks the text up and adds it while there is room; after that the cell
 * gets a reserved code and its text goes into a map keyed by cell index. Resizing rebuilds both
 * the bytes and the map, while clearing keeps the table.
 */
#include "TexteCellules.h"

#include <algorithm>
#include <cstring>
#include <new>

TexteCellules::TexteCellules()
{
    m_table.push_back(QString());
    m_index.insert(QString(), 0);
}

TexteCellules::Codes TexteCellules::alloue(std::size_t n)
{
    // calloc: every code is 0 (""), and the pages of a huge grid cost
    // memory only once a cell on them is written.
    auto* p = static_cast<std::uint8_t*>(std::calloc(std::max<std::size_t>(n, 1), 1));
    if (!p)
        throw std::bad_alloc();
    // The deleter is value-initialised here, so its octetsNoyau is 0, the mark of memory from
    // calloc.
    return Codes(p);
}

void TexteCellules::redimensionne(int rows, int cols)
{
    if (rows == m_rows && cols == m_cols)
        return;
    // Allocated before any member changes, so a failure here leaves the old grid whole.
    Codes nouveaux = alloue(std::size_t(rows) * std::size_t(cols));
    const int lignes = std::min(rows, m_rows);
    const int colonnes = std::min(cols, m_cols);
    for (int r = 0; r < lignes; ++r)
        std::memcpy(&nouveaux[std::size_t(r) * cols], &m_codes[index(r, 0)], colonnes);

    std::unordered_map<std::size_t, QString> autres;
    for (auto& [i, texte] : m_autres) {
        // A key depends on the column count, so it is taken apart with the old one and rebuilt
        // with the new: cell (2, 1) goes from 7 with 3 columns to 11 with 5.
        const int r = int(i / std::size_t(m_cols));
        const int c = int(i % std::size_t(m_cols));
        if (r < lignes && c < colonnes)
            autres.emplace(std::size_t(r) * cols + c, std::move(texte));
    }
    m_codes = std::move(nouveaux);
    m_autres = std::move(autres);
    m_rows = rows;
    m_cols = cols;
}

void TexteCellules::efface()
{
    m_codes = alloue(std::size_t(m_rows) * std::size_t(m_cols));
    m_autres.clear();
}

void TexteCellules::ecrit(int row, int col, const QString& texte)
{
    const std::size_t i = index(row, col);
    auto trouve = m_index.constFind(texte);
    // The table takes codes 0 to 254, since 255 is codeAutre.
    if (trouve == m_index.constEnd() && m_table.size() < codeAutre) {
        const auto code = static_cast<std::uint8_t>(m_table.size());
        m_table.push_back(texte);
        trouve = m_index.insert(texte, code);
    }
    // The cell's former aside text goes first, or it would linger in the map once the cell has a
    // table code.
    if (m_codes[i] == codeAutre)
        m_autres.erase(i);
    if (trouve != m_index.constEnd()) {
        m_codes[i] = *trouve;
    } else {
        m_codes[i] = codeAutre;
        m_autres[i] = texte;
    }
}

const QString& TexteCellules::autre(int row, int col) const
{
    return m_autres.at(index(row, col));
}
