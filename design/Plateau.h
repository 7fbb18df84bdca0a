// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

class Grille;

// The board's measures, which the design fixes: every cell a square of 250
// twips, and the grid one cell larger than its cells each way. The grid
// control takes them as values, as any grid would.
namespace plateau {

constexpr int coteCase = 250;

// The row or column of the board at a press's position in twips: rounded
// half to even, then whole cells counted. Only a platform quirk gives a
// negative position; it counts as the first cell. Far past the board the
// index is capped before it could overflow, and the caller brings it back
// to the last cell.
std::int32_t caseAuTwips(float t);

// A grid sized as each new game sizes it, once it has its rows and
// columns. The game, the tests and the benchmarks all size their grids
// here, so that they measure one board.
void dimensionnePourPartie(Grille& grille);

} // namespace plateau
