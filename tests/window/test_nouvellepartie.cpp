// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
// A new game: the window's state and geometry after initt, and the level
// read from the check marks.
#include "board/GenerateurHorloge.h"
#include "board/Module1.h"
#include "design/Plateau.h"
#include "platform/ecran/Twips.h"
#include "platform/grille/Grille.h"
#include "tests/fakes/JeuFactice.h"
#include "tests/outils/PartieFixe.h"
#include "window/TivD.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// The board as dealt, not one drawn by the test: a new game deals its own.
struct NouvellePartie : PartieFixe {

    // Unlike a level command, this takes several marks or none, and the level is not settled until
    // the next initt reads them.
    void coche(bool e, bool m, bool h, bool p)
    {
        fenetre.easy->setChecked(e);
        fenetre.medium->setChecked(m);
        fenetre.hard->setChecked(h);
        fenetre.perso->setChecked(p);
    }

    // The first cell of the board dealt that holds a mine, or none and
    // shows a count.
    std::pair<int, int> premiere(bool mine) const
    {
        const Terrain& t = module.terrain;
        for (int r = 0; r < t.rows(); ++r)
            for (int c = 0; c < t.cols(); ++c)
                if (mine ? t(r, c) == Terrain::mine : t(r, c) > 0)
                    return {r, c};
        // ADD_FAILURE and not ASSERT, because the function returns a value. The caller then goes
        // on with (0, 0), a cell that exists, in a test already marked as failed.
        ADD_FAILURE() << "no such cell on the board dealt";
        return {0, 0};
    }
};

} // namespace

TEST_F(NouvellePartie, FirstGameIsTheEasyBoard)
{
    // Has to be read before Form_Load, which stops the clock.
    EXPECT_TRUE(minuterie.Enabled()) << "the design leaves the timer on";
    EXPECT_EQ(minuterie.Interval(), 1000);
    fenetre.Form_Load();
    EXPECT_FALSE(minuterie.Enabled());
    EXPECT_EQ(fenetre.nbmine->text(), "10");
    EXPECT_EQ(fenetre.timerr->text(), "00");
    EXPECT_EQ(module.typeniveau, Module1::facile);
    EXPECT_EQ(module.totalmines, 10);
    EXPECT_EQ(fenetre.grille->Rows(), 9);
    EXPECT_EQ(fenetre.grille->Cols(), 9);
    // The grid measures its cells plus 250: 9 * 250 + 250 = 2500. The window adds 3650 in width
    // and 3250 in height to the same 2250, hence 5900 by 5500.
    EXPECT_EQ(fenetre.grille->Width(), 2500.0f);
    EXPECT_EQ(fenetre.grille->Height(), 2500.0f);
    EXPECT_EQ(fenetre.Width(), 5900.0f);
    EXPECT_EQ(fenetre.Height(), 5500.0f);
    EXPECT_TRUE(fenetre.easy->isChecked());
    EXPECT_FALSE(fenetre.medium->isChecked() || fenetre.hard->isChecked() || fenetre.perso->isChecked());
}

TEST_F(NouvellePartie, MenusCarryTheirCaptionsAndAccessKeys)
{
    // Qt takes the letter after & as the access key and leaves the & in the text, so one
    // comparison checks both caption and key. Niveau answers to its v, not to its first letter.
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

TEST_F(NouvellePartie, GeometryFollowsTheBoardBothWays)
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
    // Hard has the 16 columns of medium, so the width stays at 7650 while the height goes from
    // 7250 to 9750.
    EXPECT_EQ(fenetre.Width(), 16 * plateau::coteCase + 3650.0f);
    EXPECT_EQ(fenetre.Height(), 26 * plateau::coteCase + 3250.0f);
    EXPECT_EQ(fenetre.nbmine->text(), "99");

    coche(true, false, false, false);
    fenetre.initt();
    // Back to the smallest board: a window that could grow but not shrink would fail here.
    EXPECT_EQ(fenetre.Width(), 5900.0f);
    EXPECT_EQ(fenetre.Height(), 5500.0f);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(fenetre.grille->RowHeight(i), plateau::coteCase);
        EXPECT_EQ(fenetre.grille->ColWidth(i), plateau::coteCase);
    }
}

TEST_F(NouvellePartie, CheckMarksDecideTheLevelLastOneWins)
{
    struct Cas {
        bool e, m, h, p;
        std::int16_t avant, attendu;
    };
    // Where a mark is set, avant differs from attendu, so an initt that ignored the marks would
    // fail. Among several marks the later one in the order easy, medium, hard, perso wins: easy
    // with medium gives intermediaire. With no mark, typeniveau stays as it was.
    const Cas table[] = {
        {true, false, false, false, Module1::difficile, Module1::facile},
        {false, true, false, true, Module1::facile, Module1::perso},
        {true, true, false, false, Module1::facile, Module1::intermediaire},
        {true, true, true, false, Module1::facile, Module1::difficile},
        {false, false, false, false, Module1::difficile, Module1::difficile},
        {false, false, false, false, Module1::intermediaire, Module1::intermediaire},
    };
    for (const Cas& c : table) {
        module.typeniveau = c.avant;
        coche(c.e, c.m, c.h, c.p);
        fenetre.initt();
        EXPECT_EQ(module.typeniveau, c.attendu) << c.e << c.m << c.h << c.p;
    }
}

TEST_F(NouvellePartie, NewGameDropsTheOldOneAndStopsTheClock)
{
    fenetre.Form_Load();
    Grille& g = *fenetre.grille;

    // A game under way: a count uncovered, a mine flagged, the clock at 42.
    const auto [rc, cc] = premiere(false);
    // These positions are copies taken from the first deal, so they still name the same two cells
    // once another board is dealt.
    const auto [rm, cm] = premiere(true);
    gauche(rc, cc);
    droit(rm, cm);
    for (int s = 0; s < 42; ++s)
        minuterie.tic();
    ASSERT_EQ(fenetre.timerr->text(), "42");
    ASSERT_EQ(fenetre.nbmine->text(), "9");
    ASSERT_EQ(fenetre.nbdecouvertes, 1);
    ASSERT_EQ(fenetre.nbbonsdrapeaux, 1);

    fenetre.icon->click();
    EXPECT_FALSE(minuterie.Enabled());
    EXPECT_EQ(fenetre.timerr->text(), "00");
    EXPECT_EQ(fenetre.nbmine->text(), "10");
    EXPECT_EQ(fenetre.nbdecouvertes, 0);
    EXPECT_EQ(fenetre.nbbonsdrapeaux, 0);
    EXPECT_TRUE(g.accepteLesPressions());
    EXPECT_EQ(g.TextMatrix(rc, cc), "");
    EXPECT_EQ(g.TextMatrix(rm, cm), "");

    // A game lost: its board, marked and closed to presses, is dropped too.
    const auto [rp, cp] = premiere(true);
    // The mine was looked up again because the click on the icon dealt another board; rm and cm
    // belong to the earlier one.
    gauche(rp, cp);
    ASSERT_FALSE(g.accepteLesPressions());
    ASSERT_EQ(g.TextMatrix(rp, cp), "@");
    fenetre.nvelle->trigger();
    EXPECT_TRUE(g.accepteLesPressions());
    EXPECT_EQ(fenetre.nbdecouvertes, 0);
    // A loss writes on more than the cell pressed, as mines not found are shown with #, so the
    // whole grid is read.
    for (int r = 0; r < g.Rows(); ++r)
        for (int c = 0; c < g.Cols(); ++c)
            ASSERT_EQ(g.TextMatrix(r, c), "") << r << ", " << c;
    EXPECT_EQ(module.typeniveau, Module1::facile) << "a new game keeps the level";
}

TEST_F(NouvellePartie, CustomLevelWithFallBacks)
{
    // One side at 0 replaces both: 0 by 20 becomes 9 by 9, not 9 by 20, while the 30 mines are
    // kept.
    module.persolignes = 0;
    module.persocolonnes = 20;
    module.persomines = 30;
    coche(false, false, false, true);
    fenetre.initt();
    EXPECT_EQ(fenetre.grille->Rows(), 9);
    EXPECT_EQ(fenetre.grille->Cols(), 9);
    EXPECT_EQ(fenetre.nbmine->text(), "30");

    // Here the size holds and the mines alone fall back, from 0 to 10. The perso mark is still set
    // from above, so initt reads these new values. The window comes to 3 * 250 + 3650 = 4400 by 40
    // * 250 + 3250 = 13250.
    module.persolignes = 40;
    module.persocolonnes = 3;
    module.persomines = 0;
    fenetre.initt();
    EXPECT_EQ(fenetre.grille->Rows(), 40);
    EXPECT_EQ(fenetre.grille->Cols(), 3);
    EXPECT_EQ(fenetre.nbmine->text(), "10");
    EXPECT_EQ(fenetre.Width(), 3 * plateau::coteCase + 3650.0f);
    EXPECT_EQ(fenetre.Height(), 40 * plateau::coteCase + 3250.0f);
}
