// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "board/AffichageCellules.h"

#include <optional>

// Where a player who plays by ear may want to go next, found on what the
// player sees: the next covered cell, or the next covered cell beside an
// uncovered count, the frontier where the counts tell something. A flag
// is not covered here: the player has already decided about it.
//
// The search goes row by row from a cell, forward or back, and comes round
// past the last cell to the first; the cell it starts from is never the
// answer. Covered cells are sought many at a time, and the frontier from
// the counts around each row, never one covered cell after another: a
// search over a huge board runs at about the speed of memory, even where
// flags wall the counts off from millions of covered cells.
namespace reperes {

struct Case {
    int row;
    int col;
    friend bool operator==(Case, Case) = default;
};

enum class Quoi { Couverte, Frontiere };
enum class Sens { Suivante, Precedente };

std::optional<Case> cherche(const AffichageCellules& affichage, int rows, int cols, Case depuis, Quoi quoi,
                            Sens sens);

} // namespace reperes
