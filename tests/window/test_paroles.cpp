// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
// The words a screen reader is given for the counters, a region and a new
// board, in French with its singulars.
#include "window/Paroles.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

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
    EXPECT_EQ(paroles::casesDecouvertes(12, 1, 4), "12 cases découvertes, lignes 2 à 5");
    EXPECT_EQ(paroles::casesDecouvertes(2, 0, 0), "2 cases découvertes, sur la ligne 1");
    EXPECT_EQ(paroles::nouveauPlateau(9, 9, 10), "nouveau plateau, 9 sur 9, 10 mines");
    EXPECT_EQ(paroles::nouveauPlateau(1, 30, 1), "nouveau plateau, 1 sur 30, 1 mine");
}

// Cells read in a row: alike neighbours grouped, a count as its digit.
TEST(Paroles, CellsInARowAreSaidInRunsOfAlikeCells)
{
    using V = std::vector<QStringView>;
    const struct {
        V cases;
        bool gagnee;
        const char* dit;
    } cas[] = {
        {{u"", u"", u"", u"1", u"2", u"0", u"0", u"0", u"0"}, false, "3 couvertes, 1, 2, 4 fois 0"},
        {{u"$", u"$", u"", u"8"}, false, "2 drapeaux, couverte, 8"},
        {{u"#", u"#", u"X", u"@"}, false, "2 fois mine non trouvée, drapeau erroné, mine"},
        // Once won, the mines shown are those the player avoided.
        {{u"#", u"1", u"#"}, true, "mine, 1, mine"},
        {{u"1", u"1", u"1"}, false, "3 fois 1"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(paroles::suite(c.cases, c.gagnee), QString::fromUtf8(c.dit));

    // A row of the widest board, each cell unlike the next, stays a
    // sentence: a hundred runs, then how many cells are left.
    V large;
    for (int i = 0; i < 32767; ++i)
        large.push_back(i % 2 ? u"1" : u"");
    const QString dit = paroles::suite(large, false);
    EXPECT_TRUE(dit.endsWith(", et 32667 cases de plus")) << dit.right(40).toStdString();
    EXPECT_EQ(dit.count(u','), 100);
}

TEST(Paroles, TheEightNeighboursInAFixedOrderWithTheEdgesSaid)
{
    const std::vector<QStringView> haut{u"", u"", u""}, bas{u"0", u"1"}, rien;
    EXPECT_EQ(paroles::voisins({haut, u"1", u"$", bas}, false),
              "haut 3 couvertes. gauche 1. droite drapeau. bas 0, 1");
    EXPECT_EQ(paroles::voisins({rien, std::nullopt, u"2", bas}, false),
              "haut bord. gauche bord. droite 2. bas 0, 1");
}
