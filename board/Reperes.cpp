// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/Reperes.h"

#include "board/HuitOctets.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <vector>

namespace reperes {
namespace {

class Recherche {
public:
    Recherche(const AffichageCellules& affichage, int rows, int cols, Quoi quoi)
        : m_affichage(affichage)
        , m_rows(rows)
        , m_cols(cols)
        , m_quoi(quoi)
    {
        for (const std::uint8_t code : affichage.chiffres)
            m_chiffre[code] = code != AffichageCellules::couverte;
    }

    // The first cell found in a row, from one column to another, either
    // way, both ends in.
    std::optional<int> dansLaLigne(int row, int de, int a) const
    {
        const std::uint8_t* ligne = codes(row);
        const int bas = std::min(de, a);
        const int haut = std::max(de, a);
        // The library's search for a byte, many cells at a time.
        const void* premiere =
            std::memchr(ligne + bas, AffichageCellules::couverte, std::size_t(haut - bas + 1));
        if (!premiere)
            return std::nullopt;
        if (m_quoi == Quoi::Couverte) {
            if (de <= a)
                return int(static_cast<const std::uint8_t*>(premiere) - ligne);
            for (int j = de; j >= a; --j)
                if (ligne[j] == AffichageCellules::couverte)
                    return j;
            return std::nullopt;
        }
        return auBordDesComptes(row, de, a);
    }

private:
    const std::uint8_t* codes(int row) const
    {
        return m_affichage.codes + std::size_t(row) * std::size_t(m_cols);
    }

    // The columns of a row's uncovered counts, in order, kept for the rows
    // around the one searched: a search goes down or up the board, and each
    // row serves the one above, itself and the one below.
    const std::vector<int>& comptes(int row) const
    {
        static const std::vector<int> aucun;
        if (row < 0 || row >= m_rows)
            return aucun;
        Comptes& c = m_comptes[std::size_t(row % 3)];
        if (c.row != row) {
            c.row = row;
            c.colonnes.clear();
            const std::uint8_t* ligne = codes(row);
            int j = 0;
            // Covered cells are 0: a covered stretch is passed over eight
            // cells at a time.
            for (; j + 8 <= m_cols; j += 8)
                if (huitOctets(ligne + j) != 0)
                    for (int k = j; k < j + 8; ++k)
                        if (m_chiffre[ligne[k]])
                            c.colonnes.push_back(k);
            for (; j < m_cols; ++j)
                if (m_chiffre[ligne[j]])
                    c.colonnes.push_back(j);
        }
        return c.colonnes;
    }

    // The first covered cell between two columns of a row that touches a
    // count: found from the counts of the three rows, a covered cell next
    // to none of them is never looked at, however many there are.
    std::optional<int> auBordDesComptes(int row, int de, int a) const
    {
        const std::vector<int>* listes[] = {&comptes(row - 1), &comptes(row), &comptes(row + 1)};
        const std::uint8_t* ligne = codes(row);
        const bool avant = de <= a;
        // The counts of the three rows taken in order of column, either way.
        std::array<std::size_t, 3> i{};
        for (std::size_t k = 0; k < 3; ++k) {
            const std::vector<int>& l = *listes[k];
            i[k] = avant ? std::size_t(std::lower_bound(l.begin(), l.end(), de - 1) - l.begin())
                         : std::size_t(std::upper_bound(l.begin(), l.end(), de + 1) - l.begin());
        }
        const auto suivant = [&]() -> std::optional<int> {
            std::optional<int> meilleur;
            std::size_t de_qui = 0;
            for (std::size_t k = 0; k < 3; ++k) {
                const std::vector<int>& l = *listes[k];
                if (avant ? i[k] >= l.size() : i[k] == 0)
                    continue;
                const int c = avant ? l[i[k]] : l[i[k] - 1];
                if (!meilleur || (avant ? c < *meilleur : c > *meilleur)) {
                    meilleur = c;
                    de_qui = k;
                }
            }
            if (meilleur)
                avant ? ++i[de_qui] : --i[de_qui];
            return meilleur;
        };
        const int pas = avant ? 1 : -1;
        // The next column not yet looked at: counts side by side share cells.
        int aVoir = de;
        while (const auto c = suivant()) {
            const int premiere = avant ? std::max(*c - 1, aVoir) : std::min(*c + 1, aVoir);
            const int derniere = avant ? std::min(*c + 1, a) : std::max(*c - 1, a);
            if (avant ? premiere > a : premiere < a)
                break;
            for (int j = premiere; avant ? j <= derniere : j >= derniere; j += pas)
                if (ligne[j] == AffichageCellules::couverte)
                    return j;
            aVoir = avant ? std::max(aVoir, derniere + 1) : std::min(aVoir, derniere - 1);
        }
        return std::nullopt;
    }

    struct Comptes {
        int row = -1;
        std::vector<int> colonnes;
    };

    const AffichageCellules& m_affichage;
    int m_rows;
    int m_cols;
    Quoi m_quoi;
    std::array<bool, 256> m_chiffre{};
    mutable std::array<Comptes, 3> m_comptes;
};

} // namespace

std::optional<Case> cherche(const AffichageCellules& affichage, int rows, int cols, Case depuis, Quoi quoi,
                            Sens sens)
{
    if (rows <= 0 || cols <= 0 || depuis.row < 0 || depuis.row >= rows || depuis.col < 0
        || depuis.col >= cols)
        return std::nullopt;
    const Recherche recherche(affichage, rows, cols, quoi);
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
