// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "design/Plateau.h"
#include "platform/grille/DescriptionCellule.h"
#include "platform/grille/Grille.h"
#include "tests/fakes/DescriptionFactice.h"

// Lives as long as the tests, longer than any grid that points to it.
inline const DescriptionFactice descriptionFactice;

// A grid of rows x cols cells of a board's size, sized and shown the way a
// new game sizes it, its cells described by the test's choice: by their
// text and place unless it wants words.
inline void dimensionne(Grille& g, int rows, int cols,
                        const DescriptionCellule& description = descriptionFactice)
{
    g.setDescription(&description);
    g.setRows(rows);
    g.setCols(cols);
    g.Clear();
    plateau::dimensionnePourPartie(g);
    g.show();
}
