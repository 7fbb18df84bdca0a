// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Grille;

// A grid sized as each new game sizes it, once it has its rows and
// columns: every row and column the side of a cell, and the control one
// cell larger than its cells each way. The game, the tests and the
// benchmarks all size their grids here, so that they measure one board.
void dimensionnePourPartie(Grille& grille);
