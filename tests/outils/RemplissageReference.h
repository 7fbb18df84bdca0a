// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The fill that goes cell by cell, and the board and grid codes it works
// on: what the fast fill and the end-of-game marks are held to, by the unit
// tests and by the fuzzing of the fill.
#include "base/PlageCellules.h"
#include "board/AffichageCellules.h"
#include "board/Terrain.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace reference {

// Codes as a grid would give them: 0 covered, 1 to 9 the counts 0 to 8.
inline constexpr std::uint8_t drapeau = 10;
inline constexpr std::uint8_t mineCachee = 11;
inline constexpr std::uint8_t drapeauFaux = 12;
inline constexpr std::uint8_t mineMontree = 13;
inline constexpr std::uint8_t enAttente = 254;

inline AffichageCellules affichageDe(std::vector<std::uint8_t>& codes)
{
    AffichageCellules affichage;
    affichage.codes = codes.data();
    for (int i = 0; i < 9; ++i)
        affichage.chiffres[std::size_t(i)] = std::uint8_t(1 + i);
    affichage.drapeau = drapeau;
    affichage.mineCachee = mineCachee;
    affichage.drapeauFaux = drapeauFaux;
    affichage.enAttente = enAttente;
    return affichage;
}

// A board and what the player sees of it.
struct Etat {
    Terrain terrain;
    std::vector<std::uint8_t> codes;

    Etat(int rows, int cols)
        : terrain(rows, cols)
        , codes(std::size_t(rows) * std::size_t(cols), 0)
    {
    }
    int rows() const { return terrain.rows(); }
    int cols() const { return terrain.cols(); }
    std::uint8_t& code(int r, int c) { return codes[std::size_t(r) * std::size_t(cols()) + std::size_t(c)]; }

    void poseMine(int r, int c) { terrain(r, c) = Terrain::mine; }
    void compte()
    {
        for (int r = 0; r < rows(); ++r)
            for (int c = 0; c < cols(); ++c) {
                if (terrain(r, c) == Terrain::mine)
                    continue;
                std::int16_t n = 0;
                for (int i = r - 1; i <= r + 1; ++i)
                    for (int j = c - 1; j <= c + 1; ++j)
                        n += terrain.contient(i, j) && terrain(i, j) == Terrain::mine;
                terrain(r, c) = n;
            }
    }
};

// The fill going cell by cell: each cell with no mined neighbour goes into
// its eight neighbours in turn, each to its end. Written with a stack of its
// own, as the recursion it stands for is deeper than a thread's stack on
// long corridors.
struct ParCase {
    Etat& e;
    int row = -1;
    int col = -1;
    std::int64_t decouvertes = 0;

    // Looks at (r, c); true when it uncovered a cell to go on from.
    bool examine(int r, int c)
    {
        if (!e.terrain.contient(r, c))
            return false;
        row = r;
        col = c;
        if (e.code(r, c) != 0)
            return false;
        e.code(r, c) = std::uint8_t(1 + e.terrain(r, c));
        ++decouvertes;
        return e.terrain(r, c) == 0;
    }

    void decouverte(int r, int c)
    {
        static constexpr int dl[8] = {1, 1, 1, -1, -1, -1, 0, 0};
        static constexpr int dc[8] = {0, 1, -1, 0, 1, -1, -1, 1};
        struct Appel {
            int r, c, k;
        };
        if (!examine(r, c))
            return;
        std::vector<Appel> pile{{r, c, 0}};
        while (!pile.empty()) {
            Appel& a = pile.back();
            if (a.k == 8) {
                pile.pop_back();
                continue;
            }
            const int k = a.k++;
            const int vr = a.r + dl[k];
            const int vc = a.c + dc[k];
            if (examine(vr, vc))
                pile.push_back({vr, vc, 0});
        }
    }
};

inline std::string dessin(Etat& e)
{
    std::ostringstream os;
    for (int r = 0; r < e.rows(); ++r) {
        for (int c = 0; c < e.cols(); ++c) {
            const std::uint8_t v = e.code(r, c);
            os << (v == 0         ? (e.terrain(r, c) == Terrain::mine ? '*' : '.')
                   : v == drapeau ? '$'
                   : v <= 9       ? char('0' + v - 1)
                                  : '?');
        }
        os << '\n';
    }
    return os.str();
}

// The end of a game, cell by cell: each covered mine marked, each flag on
// no mine marked wrong, nothing else; the codes after, how many changed,
// and the rows and columns they span, counted here one by one.
struct MarquesAttendues {
    std::vector<std::uint8_t> codes;
    std::int64_t changees = 0;
    PlageCellules zone;
};

inline MarquesAttendues marquesFin(const Etat& e)
{
    MarquesAttendues m{e.codes, 0, {}};
    int ligne0 = e.rows(), colonne0 = e.cols(), ligne1 = -1, colonne1 = -1;
    for (int r = 0; r < e.rows(); ++r)
        for (int c = 0; c < e.cols(); ++c) {
            std::uint8_t& v = m.codes[std::size_t(r) * std::size_t(e.cols()) + std::size_t(c)];
            const bool mine = e.terrain(r, c) == Terrain::mine;
            const std::uint8_t avant = v;
            if (v == 0 && mine)
                v = mineCachee;
            else if (v == drapeau && !mine)
                v = drapeauFaux;
            if (v == avant)
                continue;
            ++m.changees;
            ligne0 = std::min(ligne0, r);
            colonne0 = std::min(colonne0, c);
            ligne1 = std::max(ligne1, r);
            colonne1 = std::max(colonne1, c);
        }
    if (m.changees > 0)
        m.zone = {ligne0, colonne0, ligne1, colonne1};
    return m;
}

} // namespace reference
