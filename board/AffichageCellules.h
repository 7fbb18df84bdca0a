// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

// What the player sees of each cell, as the board's whole-board passes read
// and write it: one code a cell, row by row, the same size as the board.
// Which code stands for which state is the window's and the grid's business;
// these passes are only told. A covered cell is always 0.
struct AffichageCellules {
    std::uint8_t* codes = nullptr;

    static constexpr std::uint8_t couverte = 0;
    std::array<std::uint8_t, 9> chiffres{}; // a count of 0 to 8 mines around
    std::uint8_t drapeau = 0;
    std::uint8_t mineCachee = 0;  // a mine shown at the end
    std::uint8_t drapeauFaux = 0; // a flag without a mine, at the end
    // Never shown for long: a fill marks with it the cells whose neighbours
    // it must come back to when its own stack is full.
    std::uint8_t enAttente = 0;
};
