// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
// A rectangle of cells, as a fill, the end of a game and the grid say what
// they wrote.
#include "base/PlageCellules.h"

#include <gtest/gtest.h>

#include <tuple>

// Checks a cell rectangle on fixed values: both corners belong to it, a join is the smallest
// rectangle around the two, and an empty one leaves the other unchanged.
TEST(PlageCellules, RangesHoldTheirCornersJoinAndMeetAndEmptyOnesAddNothing)
{
    const PlageCellules rien;
    const PlageCellules a{2, 3, 5, 7}; // rows 2 to 5, columns 3 to 7
    EXPECT_TRUE(rien.vide());
    EXPECT_FALSE(a.vide());
    EXPECT_FALSE(PlageCellules::cellule(4, 4).vide());
    // The four refused cells each lie one step past a different edge: above, below, right and
    // left.
    for (const auto& [ligne, colonne, dedans] : {std::tuple{2, 3, true},
                                                 {5, 7, true},
                                                 {2, 7, true},
                                                 {1, 3, false},
                                                 {6, 7, false},
                                                 {5, 8, false},
                                                 {3, 2, false}}) {
        EXPECT_EQ(a.contient(ligne, colonne), dedans) << ligne << "," << colonne;
    }

    struct Cas {
        PlageCellules x, y, unie, inter;
    };
    // Joining a with (0, 10) takes the lowest and highest of each bound, giving rows 0 to 5 and
    // columns 3 to 10, cells of neither included.
    const Cas table[] = {
        {a, rien, a, rien},
        {rien, a, a, rien},
        {a, PlageCellules::cellule(0, 10), {0, 3, 5, 10}, rien},
        {a, {4, 0, 9, 4}, {2, 0, 9, 7}, {4, 3, 5, 4}},
        {a, {3, 4, 4, 5}, a, {3, 4, 4, 5}},
    };
    for (const Cas& c : table) {
        EXPECT_EQ(c.x.unie(c.y), c.unie);
        const PlageCellules inter = c.x.inter(c.y);
        // Without a common cell only emptiness is required; the corners stay free.
        if (c.inter.vide()) {
            EXPECT_TRUE(inter.vide());
        } else {
            EXPECT_EQ(inter, c.inter);
        }
    }
}
