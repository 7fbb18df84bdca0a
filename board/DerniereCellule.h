// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Zeros.h"
#include "board/Terrain.h"

#include <cstdint>

// Where the fill of a press leaves the grid's current cell: the last cell it
// looks at when it goes from each cell without mined neighbours into the
// eight around it, one after the other in a fixed order, each to its end.
// The fill itself may go in any order; this finds that last cell without
// going cell by cell, from the board as the press found it.
//
// Going cell by cell, a cell X of the region makes its last look at its
// last neighbour R (the one to its right, or the last of the fixed order
// that lies on the board). R ends the fill unless R is itself a covered
// cell without mined neighbours that the looks X made before have not
// reached; then R's own last look ends it, and so on. Those earlier looks
// go into X's other neighbours and spread through the region with X taken
// out, so R is reached by them exactly when R is still joined to one of
// them once X is gone. Cells taken out stay out: along the chain, the part
// of the region still to come is cut off from the rest by the chain itself.
class DerniereCellule {
public:
    struct Position {
        int row;
        int col;
    };

    // `codes` are the grid's cells as the press found them, 0 for covered.
    DerniereCellule(const Terrain& terrain, const std::uint8_t* codes);

    // (row, col) must be a covered cell of the board without mined
    // neighbours.
    Position depuis(int row, int col);

private:
    struct Marques {
        Zeros<std::uint64_t> mots;
        bool lit(std::int64_t i) const { return (mots[std::size_t(i >> 6)] >> (i & 63)) & 1; }
        void pose(std::int64_t i) { mots[std::size_t(i >> 6)] |= std::uint64_t(1) << (i & 63); }
        void ote(std::int64_t i) { mots[std::size_t(i >> 6)] &= ~(std::uint64_t(1) << (i & 63)); }
    };
    enum class Fin { Rejoint, CoteRSeul, AutresSeuls };

    std::int64_t index(int row, int col) const { return std::int64_t(row) * m_colonnes + col; }
    bool surLePlateau(int row, int col) const
    {
        return row >= 0 && row < m_lignes && col >= 0 && col < m_colonnes;
    }
    // A covered cell without mined neighbours, not taken out.
    bool dansLaRegion(int row, int col) const;
    void prepareMarques();
    Fin separe(Position x, Position r, const Position* autres, int nAutres);
    void efface(Marques& marques, const Position* depart, int nDepart, bool retire);

    const Terrain& m_terrain;
    const std::uint8_t* m_codes;
    int m_lignes;
    int m_colonnes;
    bool m_marquesPretes = false;
    Marques m_retirees;
    Marques m_cote[2];
};
