// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
// The words a screen reader is given for the counters, a region and a new
// board, in French with its singulars.
#include "window/Paroles.h"

#include <gtest/gtest.h>

#include <utility>

TEST(Paroles, ACountOfOneOrNoneTakesTheSingular)
{
    const std::pair<double, const char*> mines[] = {
        {10, "10 mines restantes"}, {2, "2 mines restantes"}, {1, "1 mine restante"},
        {0, "0 mine restante"},     {-1, "-1 mine restante"}, {-2, "-2 mines restantes"},
    };
    for (const auto& [n, dit] : mines)
        EXPECT_EQ(paroles::minesRestantes(n), QString::fromUtf8(dit));
    EXPECT_EQ(paroles::secondes(0), "0 seconde");
    EXPECT_EQ(paroles::secondes(157), "157 secondes");
    EXPECT_EQ(paroles::casesDecouvertes(12), "12 cases découvertes");
    EXPECT_EQ(paroles::nouveauPlateau(1, 9), "nouveau plateau, 1 ligne, 9 colonnes");
}
