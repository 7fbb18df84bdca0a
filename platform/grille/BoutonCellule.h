// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The two presses a cell of the grid takes, named for the mouse button
// that makes them; a key or a screen reader's action makes the same ones.
// Their values are MouseDown's button codes.
enum class BoutonCellule { Gauche = 1, Droit = 2 };
