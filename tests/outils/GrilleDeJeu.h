// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/grille/Grille.h"
#include "platform/grille/TaillePartie.h"
#include "window/Cellules.h"

// A grid of rows x cols cells of a board's size, sized and shown the way a
// new game sizes it, its cells described as the game's.
inline void dimensionne(Grille& g, int rows, int cols)
{
    // Lives as long as the tests, longer than any grid that points to it.
    static const cellules::Description description;
    g.setDescription(&description);
    g.setRows(rows);
    g.setCols(cols);
    g.Clear();
    dimensionnePourPartie(g);
    g.show();
}
