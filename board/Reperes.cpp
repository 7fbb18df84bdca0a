// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/Reperes.h"

#include "board/Mots.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <vector>

namespace reperes {
namespace {

class Recherche {
public:
    Recherche(const VueCellules& vue, int rows, int cols, Quoi quoi)
        : m_vue(vue)
        , m_rows(rows)
        , m_cols(cols)
        , m_quoi(quoi)
        , m_comptes(quoi == Quoi::Frontiere ? std::size_t(rows) : 0, inconnu)
    {
        for (const std::uint8_t code : vue.chiffres)
            m_chiffre[code] = code != VueCellules::couverte;
    }

    // The first cell found in a row, from one column to another, either
    // way, both ends in.
    std::optional<int> dansLaLigne(int row, int de, int a) const
    {
        if (m_quoi == Quoi::Frontiere && !comptesAutour(row))
            return std::nullopt;
        const std::uint8_t* ligne = codes(row);
        const int pas = de <= a ? 1 : -1;
        for (int j = de; j != a + pas; j += pas) {
            if (pas > 0) {
                // The library's search for a byte, many cells at a time.
                const void* p = std::memchr(ligne + j, VueCellules::couverte, std::size_t(a - j + 1));
                if (!p)
                    return std::nullopt;
                j = int(static_cast<const std::uint8_t*>(p) - ligne);
            } else if (ligne[j] != VueCellules::couverte) {
                continue;
            }
            if (m_quoi == Quoi::Couverte || toucheUnCompte(row, j))
                return j;
        }
        return std::nullopt;
    }

private:
    static constexpr signed char inconnu = -1;

    const std::uint8_t* codes(int row) const
    {
        return m_vue.codes + std::size_t(row) * std::size_t(m_cols);
    }

    bool estCompte(int row, int col) const
    {
        return row >= 0 && row < m_rows && col >= 0 && col < m_cols && m_chiffre[codes(row)[col]];
    }

    bool toucheUnCompte(int row, int col) const
    {
        for (int i = row - 1; i <= row + 1; ++i)
            for (int j = col - 1; j <= col + 1; ++j)
                if ((i != row || j != col) && estCompte(i, j))
                    return true;
        return false;
    }

    // Whether the row holds an uncovered count, worked out once a search.
    bool aDesComptes(int row) const
    {
        if (row < 0 || row >= m_rows)
            return false;
        signed char& connu = m_comptes[std::size_t(row)];
        if (connu == inconnu) {
            const std::uint8_t* ligne = codes(row);
            connu = 0;
            int j = 0;
            for (; j + 8 <= m_cols && !connu; j += 8)
                if (huitOctets(ligne + j) != 0)
                    for (int k = j; k < j + 8 && !connu; ++k)
                        connu = m_chiffre[ligne[k]];
            for (; j < m_cols && !connu; ++j)
                connu = m_chiffre[ligne[j]];
        }
        return connu != 0;
    }

    bool comptesAutour(int row) const
    {
        return aDesComptes(row - 1) || aDesComptes(row) || aDesComptes(row + 1);
    }

    const VueCellules& m_vue;
    int m_rows;
    int m_cols;
    Quoi m_quoi;
    std::array<bool, 256> m_chiffre{};
    mutable std::vector<signed char> m_comptes;
};

} // namespace

std::optional<Case> cherche(const VueCellules& vue, int rows, int cols, Case depuis, Quoi quoi, Sens sens)
{
    if (rows <= 0 || cols <= 0 || depuis.row < 0 || depuis.row >= rows || depuis.col < 0
        || depuis.col >= cols)
        return std::nullopt;
    const Recherche recherche(vue, rows, cols, quoi);
    const bool avant = sens == Sens::Suivante;
    const int derniere = cols - 1;
    const auto dans = [&](int row, int de, int a) -> std::optional<Case> {
        if (const auto col = recherche.dansLaLigne(row, de, a))
            return Case{row, *col};
        return std::nullopt;
    };
    // The rest of the row the search starts on, every other row in turn,
    // then the start of that row again.
    if (avant ? depuis.col < derniere : depuis.col > 0)
        if (auto c = dans(depuis.row, avant ? depuis.col + 1 : depuis.col - 1, avant ? derniere : 0))
            return c;
    for (int k = 1; k < rows; ++k) {
        const int row = avant ? (depuis.row + k) % rows : (depuis.row - k + rows) % rows;
        if (auto c = dans(row, avant ? 0 : derniere, avant ? derniere : 0))
            return c;
    }
    if (avant ? depuis.col > 0 : depuis.col < derniere)
        if (auto c = dans(depuis.row, avant ? 0 : derniere, avant ? depuis.col - 1 : depuis.col + 1))
            return c;
    return std::nullopt;
}

} // namespace reperes
