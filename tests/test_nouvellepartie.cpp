// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
// A new game: the window's state and geometry after initt, and the level
// read from the check marks.
#include "tests/fakes/JeuFactice.h"
#include "board/GenerateurHorloge.h"
#include "platform/grille/Grille.h"
#include "platform/ecran/Twips.h"
#include "board/Module1.h"
#include "window/TivD.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Puts the window in a chosen state, starts a game through Form_Load, initt, the button or the
// menu, and reads the outcome back from the grid, the counters, the clock and the module. The
// check marks settle module.typeniveau; the board, the mine count and the window's size in twips
// follow from the level. Tests that use coche call initt themselves afterwards, because
// setChecked() does not emit triggered().
struct Jeu : ::testing::Test, JeuFactice {

    void coche(bool e, bool m, bool h, bool p)
    {
        fenetre.easy->setChecked(e);
        fenetre.medium->setChecked(m);
        fenetre.hard->setChecked(h);
        fenetre.perso->setChecked(p);
    }
};

} // namespace

TEST_F(Jeu, FirstGameIsTheEasyBoard)
{
    EXPECT_TRUE(minuterie.Enabled()) << "the design leaves the timer on";
    EXPECT_EQ(minuterie.Interval(), 1000);
    fenetre.Form_Load();
    EXPECT_FALSE(minuterie.Enabled());
    EXPECT_EQ(fenetre.nbmine->text(), "10");
    EXPECT_EQ(fenetre.timerr->text(), "00");
    EXPECT_EQ(module.typeniveau, 0);
    EXPECT_EQ(module.totalmines, 10);
    EXPECT_EQ(fenetre.grille->Rows(), 9);
    EXPECT_EQ(fenetre.grille->Cols(), 9);
    EXPECT_EQ(fenetre.grille->Width(), 2500.0f);
    EXPECT_EQ(fenetre.grille->Height(), 2500.0f);
    // The window is the grid plus a margin of 3400 twips across and 3000 down: 2500 + 3400 = 5900
    // and 2500 + 3000 = 5500. The medium board keeps the same margin, with 4250 in place of 2500.
    EXPECT_EQ(fenetre.Width(), 5900.0f);
    EXPECT_EQ(fenetre.Height(), 5500.0f);
    EXPECT_TRUE(fenetre.easy->isChecked());
    EXPECT_FALSE(fenetre.medium->isChecked() || fenetre.hard->isChecked() || fenetre.perso->isChecked());
}

TEST_F(Jeu, MenusCarryTheirCaptionsAndAccessKeys)
{
    EXPECT_EQ(fenetre.partie->title(), "&Partie");
    EXPECT_EQ(fenetre.nvelle->text(), "&Nouvelle partie");
    EXPECT_EQ(fenetre.quit->text(), "&Quitter");
    EXPECT_EQ(fenetre.niveau->title(), "Ni&veau");
    EXPECT_EQ(fenetre.easy->text(), "&Facile");
    EXPECT_EQ(fenetre.medium->text(), "&Intermediaire");
    EXPECT_EQ(fenetre.hard->text(), "&Difficile");
    EXPECT_EQ(fenetre.perso->text(), "&Perso");
    EXPECT_EQ(fenetre.windowTitle(), "Vesk Ombrel Demineur");
}

TEST_F(Jeu, GeometryFollowsTheBoardBothWays)
{
    fenetre.Form_Load();
    coche(false, true, false, false);
    fenetre.initt();
    EXPECT_EQ(fenetre.grille->Width(), 4250.0f);
    EXPECT_EQ(fenetre.grille->Height(), 4250.0f);
    EXPECT_EQ(fenetre.Width(), 7650.0f);
    EXPECT_EQ(fenetre.Height(), 7250.0f);
    EXPECT_EQ(fenetre.nbmine->text(), "40");

    coche(false, false, true, false);
    fenetre.initt();
    EXPECT_EQ(fenetre.grille->Rows(), 26);
    EXPECT_EQ(fenetre.grille->Cols(), 16);
    // The expected size is worked out from the cells here: the 16 columns give the width and the
    // 26 rows the height, so mixing the two up would fail.
    EXPECT_EQ(fenetre.Width(), 16 * twips::parCase + 3650.0f);
    EXPECT_EQ(fenetre.Height(), 26 * twips::parCase + 3250.0f);
    EXPECT_EQ(fenetre.nbmine->text(), "99");

    // Back from the largest of the three boards to the smallest, to show that the window shrinks
    // as well as grows.
    coche(true, false, false, false);
    fenetre.initt();
    EXPECT_EQ(fenetre.Width(), 5900.0f);
    EXPECT_EQ(fenetre.Height(), 5500.0f);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(fenetre.grille->RowHeight(i), twips::parCase);
        EXPECT_EQ(fenetre.grille->ColWidth(i), twips::parCase);
    }
}

TEST_F(Jeu, CheckMarksDecideTheLevelLastOneWins)
{
    struct Cas {
        bool e, m, h, p;
        std::int16_t avant, attendu;
    };
    // With several marks set, the one furthest to the right counts: easy, medium and hard together
    // give 2. With none set, the level stays what it was, as the last two rows show with 2 and 1.
    const Cas table[] = {
        {true, false, false, false, 2, 0}, {false, true, false, true, 0, 3},
        {true, true, false, false, 0, 1},  {true, true, true, false, 0, 2},
        {false, false, false, false, 2, 2}, {false, false, false, false, 1, 1},
    };
    for (const Cas& c : table) {
        // Where a mark is set, the level before differs from the one expected, so an initt that
        // left it alone would fail.
        module.typeniveau = c.avant;
        coche(c.e, c.m, c.h, c.p);
        fenetre.initt();
        EXPECT_EQ(module.typeniveau, c.attendu) << c.e << c.m << c.h << c.p;
    }
}

TEST_F(Jeu, NewGameDropsTheOldOneAndStopsTheClock)
{
    fenetre.Form_Load();
    Grille& g = *fenetre.grille;
    // setText writes into the current cell, so the row and column have to be chosen first;
    // TextMatrix(3, 4) reads the same cell without moving.
    g.setRow(3);
    g.setCol(4);
    g.setText("$");
    // Every value that a game changes is put out of place by hand, the refusal of presses
    // included, so that each check after the click proves a reset.
    fenetre.nbmine->setText("9");
    fenetre.timerr->setText("42");
    fenetre.nbdecouvertes = 17;
    fenetre.nbbonsdrapeaux = 1;
    g.setAccepteLesPressions(false);
    minuterie.setEnabled(true);

    fenetre.icon->click();
    EXPECT_FALSE(minuterie.Enabled());
    EXPECT_EQ(fenetre.timerr->text(), "00");
    EXPECT_EQ(fenetre.nbmine->text(), "10");
    EXPECT_EQ(fenetre.nbdecouvertes, 0);
    EXPECT_EQ(fenetre.nbbonsdrapeaux, 0);
    EXPECT_TRUE(g.accepteLesPressions());
    EXPECT_EQ(g.TextMatrix(3, 4), "");

    g.setText("7");
    fenetre.nvelle->trigger();
    EXPECT_EQ(g.TextMatrix(3, 4), "");
    EXPECT_EQ(module.typeniveau, 0) << "a new game keeps the level";
}

TEST_F(Jeu, CustomLevelWithFallBacks)
{
    // The size and the mines fall back separately. Without rows, the whole size becomes 9 x 9 and
    // the 20 columns are dropped too, while the 30 mines stay; further down, 0 mines become 10
    // while 40 x 3 stays.
    module.persolignes = 0;
    module.persocolonnes = 20;
    module.persomines = 30;
    coche(false, false, false, true);
    fenetre.initt();
    EXPECT_EQ(fenetre.grille->Rows(), 9);
    EXPECT_EQ(fenetre.grille->Cols(), 9);
    EXPECT_EQ(fenetre.nbmine->text(), "30");

    module.persolignes = 40;
    module.persocolonnes = 3;
    module.persomines = 0;
    fenetre.initt();
    EXPECT_EQ(fenetre.grille->Rows(), 40);
    EXPECT_EQ(fenetre.grille->Cols(), 3);
    EXPECT_EQ(fenetre.nbmine->text(), "10");
    EXPECT_EQ(fenetre.Width(), 3 * twips::parCase + 3650.0f);
    EXPECT_EQ(fenetre.Height(), 40 * twips::parCase + 3250.0f);
}
