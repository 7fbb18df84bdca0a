// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
// The words a screen reader is given for the counters, a place, a region, a
// new board and the end of a game, in French with its singulars.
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
    EXPECT_EQ(paroles::nouveauPlateau(9, 9, 10), "nouveau plateau, 9 sur 9, 10 mines");
    EXPECT_EQ(paroles::nouveauPlateau(1, 30, 1), "nouveau plateau, 1 sur 30, 1 mine");
}

// A region by the rows and the columns it spans, one of each said as one.
TEST(Paroles, ARegionIsSaidByItsRowsAndColumns)
{
    EXPECT_EQ(paroles::region(12, {1, 0, 4, 3}), "12 découvertes, lignes 2 à 5, colonnes 1 à 4");
    EXPECT_EQ(paroles::region(3, {3, 1, 3, 3}), "3 découvertes, ligne 4, colonnes 2 à 4");
    EXPECT_EQ(paroles::region(2, {0, 6, 1, 6}), "2 découvertes, lignes 1 à 2, colonne 7");
    EXPECT_EQ(paroles::lieu(2, 3), "ligne 3, colonne 4");
    EXPECT_EQ(paroles::lieu(2, 3, false, true), "colonne 4");
    EXPECT_EQ(paroles::lieu(2, 3, true, false), "ligne 3");
    EXPECT_EQ(paroles::lieu(2, 3, false, false), "");
}

// The end of a game: the result, what the last press did, where.
TEST(Paroles, TheEndOfAGameSaysWhatThePressDidAndWhere)
{
    EXPECT_EQ(paroles::partiePerdue(4, 0), "Partie perdue, mine, ligne 5, colonne 1");
    EXPECT_EQ(paroles::partieGagnee("2", false, 2, 3), "Partie gagnée, 2, ligne 3, colonne 4");
    EXPECT_EQ(paroles::partieGagnee(paroles::region(12, {1, 0, 4, 3}), true, 2, 1),
              "Partie gagnée, 12 découvertes, lignes 2 à 5, colonnes 1 à 4, depuis ligne 3, colonne 2");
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

// Every cell past the edge is said "bord", a whole side in one word: a
// player by ear then knows which of the three above or below is which.
TEST(Paroles, TheEightNeighboursInAFixedOrderWithEachEdgeSaid)
{
    using R = paroles::Voisins::Rangee;
    const std::optional<QStringView> bord;
    const R couvertes{u"", u"", u""};
    EXPECT_EQ(paroles::voisins({couvertes, u"1", u"$", R{u"0", u"1", u"1"}}, false),
              "haut 3 couvertes. gauche 1. droite drapeau. bas 0, 1, 1");
    // The top-left corner.
    EXPECT_EQ(paroles::voisins({R{}, bord, u"2", R{bord, u"0", u"1"}}, false),
              "haut bord. gauche bord. droite 2. bas bord, 0, 1");
    // The right edge.
    EXPECT_EQ(paroles::voisins({R{u"1", u"", bord}, u"#", bord, R{u"1", u"1", bord}}, true),
              "haut 1, couverte, bord. gauche mine. droite bord. bas 1, 1, bord");
    // A board one cell wide.
    EXPECT_EQ(paroles::voisins({R{bord, u"1", bord}, bord, bord, R{}}, false),
              "haut bord, 1, bord. gauche bord. droite bord. bas bord");
}
