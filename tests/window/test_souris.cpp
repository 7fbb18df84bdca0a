// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
// Presses on the board: where they land, flags, and both wins.
#include "tests/outils/PartieFixe.h"

#include <QApplication>
#include <QTest>

#include <cmath>
#include <limits>

namespace {

using Souris = PartieFixe;

// Plays small fixed boards through the window and checks what each press leaves behind: the grid's
// texts, the mines-left label, the counters, the clock and the messages. Most tests lay a board
// out as rows of text, where a star is a mine, then press with gauche, droit or presse; one calls
// the window's handler with raw coordinates and one sends real mouse clicks. The order of presses
// matters, as a right press toggles a flag and the press that completes a win opens the box at
// once. CasPosition pairs a point with the row and column it must reach.
struct CasPosition {
    float x;
    float y;
    int row;
    int col;
};

} // namespace

// The expected cells fit a pitch of 250 units, taken after rounding to a whole unit: 249.4 becomes
// 249 and stays in column 0, 249.5 becomes 250 and falls in column 1. A point beyond the last row
// or column is held to it, so x 3000 gives column 11 of 0 to 11 and not 12. Negative and NaN
// coordinates give 0.
TEST_F(Souris, PressLandsOnTheCellUnderItRoundedHalfToEven)
{
    // 9 rows, 12 columns: a row mixed up with a column shows.
    std::vector<std::string> lignes(9, std::string(12, '.'));
    lignes[5][5] = '*'; // with no mine at all, taking a flag off would win
    plateau(lignes);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const CasPosition table[] = {
        {0, 0, 0, 0},
        {249, 249, 0, 0},
        {250, 250, 1, 1},
        {249.4f, 0, 0, 0},
        {249.5f, 0, 0, 1},
        {250.5f, 0, 0, 1},
        {248.5f, 0, 0, 0},
        {374.5f, 0, 0, 1},
        {375.5f, 0, 0, 1},
        {499.5f, 0, 0, 2},
        {0, 249.5f, 1, 0},
        {0, 499.5f, 2, 0},
        {0, 248.5f, 0, 0},
        {2749.4f, 0, 0, 10},
        {2749.5f, 0, 0, 11},
        {0, 1999.5f, 8, 0},
        {0, 1999.4f, 7, 0},
        // The strips right of and below the board, and the corner beyond both.
        {3000, 260, 1, 11},
        {3249, 1000, 4, 11},
        {600, 2250, 8, 2},
        {600, 2499, 8, 2},
        {3100, 2400, 8, 11},
        {1e9f, 1e9f, 8, 11},
        {3e38f, 3e38f, 8, 11},
        // Only a platform quirk gives these.
        {-10, -300, 0, 0},
        {-0.4f, 260, 1, 0},
        {nan, nan, 0, 0},
    };
    // Each case puts its flag on and takes it off again. Several cases share a cell, so a flag
    // left behind would make the next press there remove it instead of placing one.
    for (const CasPosition& cas : table) {
        fenetre.grille_MouseDown(boutonDroit, 0, cas.x, cas.y);
        EXPECT_EQ(grille.Row(), cas.row) << cas.x << "," << cas.y;
        EXPECT_EQ(grille.Col(), cas.col) << cas.x << "," << cas.y;
        EXPECT_EQ(grille.TextMatrix(cas.row, cas.col), "$") << cas.x << "," << cas.y;
        fenetre.grille_MouseDown(boutonDroit, 0, cas.x, cas.y);
        EXPECT_EQ(grille.TextMatrix(cas.row, cas.col), "") << cas.x << "," << cas.y;
    }
}

TEST_F(Souris, EveryButtonStartsTheClockEvenWhenNothingElseChanges)
{
    plateau({"*..", "...", "..*"});
    gauche(1, 1);
    droit(0, 0);
    // The starting point: a count of 2 in the middle, touching both mines, and a flag on one mine
    // of two, so that nothing is won yet.
    const auto avant = textes();
    const QString mines = fenetre.nbmine->text();
    const std::int64_t decouvertes = fenetre.nbdecouvertes;
    struct Cas {
        int bouton;
        int row;
        int col;
    };
    // Middle button anywhere, left on a count, left on a flag.
    for (const Cas& cas : {Cas{4, 1, 1}, Cas{4, 0, 0}, Cas{1, 1, 1}, Cas{1, 0, 0}}) {
        // Stopped by hand before each press, or the clock left running by the one before would
        // make the check pass by itself.
        minuterie.setEnabled(false);
        presse(cas.bouton, cas.row, cas.col);
        EXPECT_TRUE(minuterie.Enabled()) << cas.bouton;
        EXPECT_EQ(textes(), avant) << cas.bouton;
        EXPECT_EQ(fenetre.nbmine->text(), mines);
        EXPECT_EQ(fenetre.nbdecouvertes, decouvertes);
    }
    EXPECT_TRUE(boite.appels.empty());

    minuterie.setEnabled(false);
    droit(1, 1);
    EXPECT_TRUE(minuterie.Enabled()) << "a right press starts it too";
}

// The label is the mines less the flags, right or wrong: with one mine, three wrong flags bring it
// to -2 and the right one to -3. Only a flag on a mine enters nbbonsdrapeaux.
TEST_F(Souris, FlagsMoveTheMinesLeftLabelBelowZeroToo)
{
    plateau({"*..", "...", "..."});
    const char* attendus[] = {"0", "-1", "-2"};
    for (int i = 0; i < 3; ++i) {
        droit(2, i);
        EXPECT_EQ(grille.TextMatrix(2, i), "$");
        EXPECT_EQ(fenetre.nbmine->text(), attendus[i]);
    }
    EXPECT_EQ(fenetre.nbbonsdrapeaux, 0);
    droit(0, 0);
    EXPECT_EQ(fenetre.nbmine->text(), "-3");
    EXPECT_EQ(fenetre.nbbonsdrapeaux, 1);
    // The win comes as the last wrong flag goes, not when the mine is flagged.
    for (int i = 0; i < 3; ++i)
        droit(2, i);
    EXPECT_EQ(fenetre.nbmine->text(), "0");
    // textes puts a bar between the cells of a row, so three empty cells read as two bars.
    EXPECT_EQ(textes()[2], "||");
    droit(0, 0);
    EXPECT_EQ(fenetre.nbmine->text(), "1");
    EXPECT_EQ(fenetre.nbbonsdrapeaux, 0);
    EXPECT_EQ(boite.appels.size(), 1u) << "the mine's flag alone won once";
}

TEST_F(Souris, UncoveredCellFlaggedAndUnflaggedIsCountedOnce)
{
    // Two safe cells. Uncover one, flag it, take the flag off and uncover it
    // again: the other is still covered, so no win yet.
    plateau({"*..*"});
    gauche(0, 1);
    droit(0, 1);
    EXPECT_EQ(grille.TextMatrix(0, 1), "$");
    // A flag on an uncovered cell takes it out of the count; lifting the flag leaves the cell
    // covered, its digit gone. Were the first uncovering still counted, the second would make 2,
    // the number of safe cells, and win too early.
    EXPECT_EQ(fenetre.nbdecouvertes, 0);
    droit(0, 1);
    EXPECT_EQ(grille.TextMatrix(0, 1), "");
    gauche(0, 1);
    EXPECT_EQ(grille.TextMatrix(0, 1), "1");
    EXPECT_EQ(fenetre.nbdecouvertes, comptees());
    EXPECT_TRUE(boite.appels.empty()) << "a safe cell is still covered";
    EXPECT_TRUE(grille.accepteLesPressions());

    gauche(0, 2);
    EXPECT_EQ(messages(), std::vector<QString>{"TU ES L'ELU !"});
    EXPECT_EQ(fenetre.nbdecouvertes, 2);
}

TEST_F(Souris, WinByUncoveringStopsTheClockFirstThenMarksTheBoard)
{
    plateau({"......", "......", "......", "*....*"});
    droit(3, 0);
    gauche(2, 1); // a count
    // Checks inside the callback prove nothing if it never runs, so vu is tested after the press.
    bool vu = false;
    boite.pendant = [&](const QString&) {
        vu = true;
        EXPECT_FALSE(minuterie.Enabled());
        EXPECT_EQ(grille.TextMatrix(3, 5), "") << "marked only after the box";
        EXPECT_TRUE(grille.accepteLesPressions());
    };
    gauche(0, 0); // the fill opens the rest
    EXPECT_TRUE(vu);
    EXPECT_EQ(messages(), std::vector<QString>{"TU ES L'ELU !"});
    // 4 rows of 6 make 24 cells, less 2 mines: the cell uncovered before the fill is counted once.
    EXPECT_EQ(fenetre.nbdecouvertes, 22);
    // The flagged mine keeps its flag; only the one still covered is marked.
    EXPECT_EQ(grille.TextMatrix(3, 0), "$");
    EXPECT_EQ(grille.TextMatrix(3, 5), "#");
    EXPECT_FALSE(grille.accepteLesPressions());
    EXPECT_FALSE(minuterie.Enabled());
}

// The opposite order to a win by uncovering: the clock still runs while the box is up, and
// afterwards the board is neither marked nor closed.
TEST_F(Souris, WinByFlagsLeavesTheBoardOpenAndPlayGoesOn)
{
    plateau({"*...", "....", "...*"});
    droit(0, 0);
    EXPECT_TRUE(boite.appels.empty());
    bool vu = false;
    boite.pendant = [&](const QString&) {
        vu = true;
        EXPECT_TRUE(minuterie.Enabled()) << "the clock stops only after the box";
    };
    droit(2, 3);
    EXPECT_TRUE(vu);
    EXPECT_EQ(messages(), std::vector<QString>{"TU ES L'ELU !"});
    EXPECT_FALSE(minuterie.Enabled());
    EXPECT_TRUE(grille.accepteLesPressions());
    EXPECT_EQ(comptees(), 0) << "no cell is marked";
    EXPECT_EQ(textes()[0], "$|||");

    // Play goes on: the next press starts the clock, and taking a flag off
    // and putting it back wins again.
    boite.pendant = nullptr;
    gauche(1, 1);
    EXPECT_TRUE(minuterie.Enabled());
    EXPECT_EQ(grille.TextMatrix(1, 1), "1");
    // The first press takes the flag off, the second puts it back and completes the set again,
    // hence a second box.
    droit(0, 0);
    droit(0, 0);
    EXPECT_EQ(boite.appels.size(), 2u);
}

// Winning by flags takes every mine flagged and no flag elsewhere. One right and one wrong bring
// the label to 0 without a win; two right and one wrong give -1, still none. Taking the wrong one
// off must look for the win as placing a flag does.
TEST_F(Souris, WrongFlagBlocksTheFlagWinUntilTakenOff)
{
    plateau({"*...", "....", "...*"});
    droit(1, 1); // wrong
    droit(0, 0);
    EXPECT_EQ(fenetre.nbmine->text(), "0");
    EXPECT_TRUE(boite.appels.empty()) << "the label at 0 with a wrong flag does not win";
    droit(2, 3);
    EXPECT_EQ(fenetre.nbmine->text(), "-1");
    EXPECT_TRUE(boite.appels.empty());
    droit(1, 1); // off again
    EXPECT_EQ(fenetre.nbmine->text(), "0");
    EXPECT_EQ(messages(), std::vector<QString>{"TU ES L'ELU !"});
}

// Goes through Qt's own mouse events, from the grid's viewport to the game, where the other tests
// call in directly. The window is shown and its events run before cellRect is asked where to
// click.
TEST_F(Souris, PressesOnTheGridReachTheGame)
{
    plateau({"*..", "...", "..*"});
    fenetre.show();
    QApplication::processEvents();
    QTest::mouseClick(grille.viewport(), Qt::RightButton, {}, grille.cellRect(0, 0).center());
    EXPECT_EQ(grille.TextMatrix(0, 0), "$");
    EXPECT_EQ(fenetre.nbmine->text(), "1");
    QTest::mouseClick(grille.viewport(), Qt::LeftButton, {}, grille.cellRect(1, 1).center());
    EXPECT_EQ(grille.TextMatrix(1, 1), "2");
    EXPECT_TRUE(minuterie.Enabled());
    EXPECT_TRUE(boite.appels.empty());
}
