// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/grille/Grille.h"
#include "window/Cellules.h"

// A grid of rows x cols cells of 250 twips, sized and shown the way a new
// game sizes it, its cells described as the game's.
inline void dimensionne(Grille& g, int rows, int cols)
{
    g.setDescription(&cellules::description());
    g.setRows(rows);
    g.setCols(cols);
    g.Clear();
    for (int i = 0; i < rows; ++i)
        g.setRowHeight(i, 250);
    for (int j = 0; j < cols; ++j)
        g.setColWidth(j, 250);
    g.setWidth(float(cols * 250 + 250));
    g.setHeight(float(rows * 250 + 250));
    g.show();
}
