// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/grille/TexteCellules.h"

#include <algorithm>
#include <cstring>

TexteCellules::TexteCellules()
{
    // Every code has its place up front: a text read from a cell stays
    // valid while the game writes new texts elsewhere.
    m_index.insert(QString(), 0);
    std::fill(std::begin(m_parCaractere), std::end(m_parCaractere), codeAutre);
}

std::uint8_t TexteCellules::code(const QString& texte)
{
    if (const auto trouve = m_index.constFind(texte); trouve != m_index.constEnd())
        return *trouve;
    if (m_nbTextes >= codeReserve)
        return codeAutre;
    const auto code = static_cast<std::uint8_t>(m_nbTextes++);
    m_table[code] = texte;
    m_index.insert(texte, code);
    if (texte.size() == 1 && texte.front().unicode() < 128)
        m_parCaractere[texte.front().unicode()] = code;
    return code;
}

void TexteCellules::redimensionne(int rows, int cols)
{
    if (rows == m_rows && cols == m_cols)
        return;
    Codes nouveaux = alloueZeros<std::uint8_t>(std::size_t(rows) * std::size_t(cols));
    bool ecrites = false;
    const int lignes = std::min(rows, m_rows);
    const int colonnes = std::min(cols, m_cols);
    for (int r = 0; r < lignes; ++r) {
        // Empty cells are already "": leaving them alone keeps the new
        // storage's pages untouched.
        const std::uint8_t* source = &m_codes[index(r, 0)];
        if (std::any_of(source, source + colonnes, [](std::uint8_t c) { return c != 0; })) {
            std::memcpy(&nouveaux[std::size_t(r) * std::size_t(cols)], source, std::size_t(colonnes));
            ecrites = true;
        }
    }

    std::unordered_map<std::size_t, QString> autres;
    for (auto& [i, texte] : m_autres) {
        const int r = int(i / std::size_t(m_cols));
        const int c = int(i % std::size_t(m_cols));
        if (r < lignes && c < colonnes)
            autres.emplace(std::size_t(r) * std::size_t(cols) + std::size_t(c), std::move(texte));
    }
    remplace(std::move(nouveaux), std::size_t(rows) * std::size_t(cols));
    m_ecrites = ecrites;
    m_autres = std::move(autres);
    m_rows = rows;
    m_cols = cols;
}

TexteCellules::Vides TexteCellules::vides(int rows, int cols)
{
    return {rows, cols, alloueZeros<std::uint8_t>(std::size_t(rows) * std::size_t(cols))};
}

void TexteCellules::adopte(Vides cellules)
{
    remplace(std::move(cellules.codes), std::size_t(cellules.rows) * std::size_t(cellules.cols));
    m_autres.clear();
    m_rows = cellules.rows;
    m_cols = cellules.cols;
}

void TexteCellules::efface()
{
    // Up to a few megabytes the cells are cleared where they are, so the
    // next game writes pages already there; a huge grid goes back to the
    // kernel and comes afresh, costing nothing until the game writes it.
    constexpr std::size_t effaceSurPlace = std::size_t(16) << 20;
    const std::size_t n = std::size_t(m_rows) * std::size_t(m_cols);
    if (m_ecrites) {
        if (n <= effaceSurPlace)
            std::memset(m_codes.get(), 0, n);
        else
            remplace(alloueZeros<std::uint8_t>(n), n);
    }
    m_ecrites = false;
    m_autres.clear();
}

void TexteCellules::remplace(Zeros<std::uint8_t> codes, std::size_t octets)
{
    m_pretes.arrete();
    m_codes = std::move(codes);
    // A grid this large is a board the player aims at for a while before
    // the first press, whose fill may write every cell: its pages are made
    // ready meanwhile, on another core.
    if (octets >= prepareDes)
        m_pretes.prepare(m_codes.get(), octets);
}

void TexteCellules::ecritAutre(std::size_t i, const QString& texte)
{
    const std::uint8_t c = code(texte);
    if (m_codes[i] == codeAutre)
        m_autres.erase(i);
    m_codes[i] = c;
    if (c == codeAutre)
        m_autres[i] = texte;
}

const QString& TexteCellules::autre(int row, int col) const
{
    return m_autres.at(index(row, col));
}
