// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
// The three fixed levels and quitting.
#include "design/Plateau.h"
#include "platform/ecran/Twips.h"
#include "platform/grille/Grille.h"
#include "tests/fakes/JeuFactice.h"
#include "tests/outils/PartieFixe.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QScopeGuard>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The board as dealt, not one drawn by the test: each level keeps its own.
struct Niveaux : PartieFixe {
    // The indexes run easy, medium, hard, perso, the same order as the names given to the mark
    // journal further down.
    QAction* const items[4] = {fenetre.easy, fenetre.medium, fenetre.hard, fenetre.perso};

    // Sets the marks without running a command: setChecked may emit toggled, but not triggered.
    void cocheSeulement(QAction* item)
    {
        for (QAction* a : items)
            a->setChecked(a == item);
    }

    // A game under way, played on the board dealt: a count uncovered, a
    // mine flagged, twelve seconds on the clock.
    struct Cellule {
        int row = -1, col = -1;
    };
    Cellule compte, minee;
    // Needs a board already dealt, so Form_Load or a level command comes first. The positions stay
    // in compte and minee after the board is replaced, which lets a test look at the same cells on
    // the next one. It returns void because the ASSERT macros require that.
    void partieEnCours()
    {
        const Terrain& t = module.terrain;
        for (int r = 0; r < t.rows(); ++r)
            for (int c = 0; c < t.cols(); ++c) {
                // The first match in row order is kept. A 0 is passed over because pressing it
                // opens a region, and nbdecouvertes would then exceed the 1 asserted below.
                if (compte.row < 0 && t(r, c) > 0)
                    compte = {r, c};
                if (minee.row < 0 && t(r, c) == Terrain::mine)
                    minee = {r, c};
            }
        ASSERT_GE(compte.row, 0);
        ASSERT_GE(minee.row, 0);
        gauche(compte.row, compte.col);
        droit(minee.row, minee.col);
        // The ticks come after the presses: a new game leaves the clock stopped, and it has to be
        // running to reach 12.
        for (int s = 0; s < 12; ++s)
            minuterie.tic();
        ASSERT_EQ(fenetre.nbdecouvertes, 1);
        ASSERT_EQ(fenetre.nbbonsdrapeaux, 1);
        ASSERT_EQ(fenetre.timerr->text(), "12");
        ASSERT_TRUE(minuterie.Enabled());
    }
    QString texte(Cellule c) const { return grille.TextMatrix(c.row, c.col); }
};

using Item = QAction* TivD::*;

// item and handler are pointers to members, so the table needs no window and a test binds them
// with fenetre.*. Triggering the item flips its mark first; calling the handler directly does not.
struct Commande {
    const char* nom;
    Item item;
    void (TivD::*handler)();
    std::int16_t niveau;
    int rows, cols;
    const char* mines;
    // The marks the command clears, in its order.
    std::vector<std::string> effaces;
};

const Commande commandes[] = {
    {"easy", &TivD::easy, &TivD::easy_Click, Module1::facile, 9, 9, "10", {"perso", "medium", "hard"}},
    {"medium",
     &TivD::medium,
     &TivD::medium_Click,
     Module1::intermediaire,
     16,
     16,
     "40",
     {"easy", "hard", "perso"}},
    {"hard", &TivD::hard, &TivD::hard_Click, Module1::difficile, 26, 16, "99", {"easy", "perso", "medium"}},
};

} // namespace

TEST_F(Niveaux, EachCommandLeavesOnlyItsOwnMarkWhicheverWasChecked)
{
    fenetre.Form_Load();
    for (const Commande& c : commandes) {
        for (QAction* avant : items) {
            SCOPED_TRACE(std::string(c.nom) + " from " + avant->text().toStdString());
            // When avant is the command's own item, trigger first unchecks it, so it ends checked
            // only if the handler sets it again.
            cocheSeulement(avant);
            // As a click does: the item flips its own mark, then triggers.
            (fenetre.*c.item)->trigger();
            for (QAction* a : items)
                EXPECT_EQ(a->isChecked(), a == fenetre.*c.item) << a->text().toStdString();
            EXPECT_EQ(module.typeniveau, c.niveau);
            EXPECT_EQ(fenetre.grille->Rows(), c.rows);
            EXPECT_EQ(fenetre.grille->Cols(), c.cols);
            EXPECT_EQ(fenetre.nbmine->text(), c.mines);
            // A cell side is 250, so hard, with 26 rows and 16 columns, gives 16 * 250 + 3650 =
            // 7650 wide and 26 * 250 + 3250 = 9750 high.
            EXPECT_EQ(fenetre.Width(), float(c.cols * plateau::coteCase) + 3650.0f);
            EXPECT_EQ(fenetre.Height(), float(c.rows * plateau::coteCase) + 3250.0f);
        }
    }
}

TEST_F(Niveaux, MarksAreClearedInTheCommandsOrderThenItsOwnSet)
{
    std::vector<std::string> journal;
    const char* noms[4] = {"easy", "medium", "hard", "perso"};
    // toggled is emitted when a mark changes, not at each setChecked, so the journal lists changes
    // and not calls.
    for (int i = 0; i < 4; ++i)
        QObject::connect(items[i], &QAction::toggled, [&journal, nom = noms[i]](bool coche) {
            journal.push_back(std::string(coche ? "+" : "-") + nom);
        });
    for (const Commande& c : commandes) {
        // Every mark set, so that every clear shows.
        for (QAction* a : items)
            a->setChecked(true);
        journal.clear();
        (fenetre.*c.handler)();
        std::vector<std::string> attendu;
        for (const std::string& n : c.effaces)
            attendu.push_back("-" + n);
        // For easy the journal must read -perso, -medium, -hard, without +easy, since setting a
        // mark that is already set emits nothing.
        EXPECT_EQ(journal, attendu) << c.nom << ": its own mark was already set";

        (fenetre.*c.item)->setChecked(false);
        journal.clear();
        (fenetre.*c.handler)();
        // Stops the test here if nothing was written, because back() on an empty vector is
        // undefined.
        ASSERT_FALSE(journal.empty());
        EXPECT_EQ(journal.back(), std::string("+") + c.nom);
    }
}

TEST_F(Niveaux, LevelMidGameDropsTheGameAndResizesTheWindow)
{
    fenetre.Form_Load();
    fenetre.show();
    partieEnCours();
    const QSize avant = fenetre.frameGeometry().size();

    fenetre.medium->trigger();
    EXPECT_FALSE(minuterie.Enabled());
    EXPECT_EQ(fenetre.timerr->text(), "00");
    EXPECT_EQ(fenetre.nbmine->text(), "40");
    EXPECT_EQ(fenetre.nbdecouvertes, 0);
    EXPECT_EQ(fenetre.nbbonsdrapeaux, 0);
    EXPECT_TRUE(fenetre.grille->accepteLesPressions());
    // Both cells were found on the 9 by 9 board, so they exist on the 16 by 16 one too, where they
    // must be covered.
    EXPECT_EQ(texte(compte), "");
    EXPECT_EQ(texte(minee), "");
    EXPECT_EQ(fenetre.Width(), 7650.0f);
    EXPECT_EQ(fenetre.Height(), 7250.0f);
    EXPECT_GT(fenetre.frameGeometry().width(), avant.width());
    EXPECT_GT(fenetre.frameGeometry().height(), avant.height());
    EXPECT_TRUE(boite.appels.empty()) << "a level change asks nothing";
}

TEST_F(Niveaux, QuitAnsweredNoChangesNothingAndTheClockGoesOn)
{
    fenetre.Form_Load();
    fenetre.hard->trigger();
    partieEnCours();
    boite.reponses = {BoiteMessage::vbNo};

    fenetre.quit->trigger();
    ASSERT_EQ(boite.appels.size(), 1u);
    EXPECT_EQ(boite.appels[0].prompt, "Veux tu prendre la pillule bleue ?");
    EXPECT_EQ(boite.appels[0].boutons, BoiteMessage::vbYesNo);
    EXPECT_EQ(fin.fins, 0);
    EXPECT_TRUE(minuterie.Enabled());
    EXPECT_EQ(fenetre.timerr->text(), "12");
    // 99 mines less the one flag.
    EXPECT_EQ(fenetre.nbmine->text(), "98");
    EXPECT_EQ(texte(compte), QString::number(module.terrain(compte.row, compte.col)));
    EXPECT_EQ(texte(minee), "$");
    EXPECT_EQ(fenetre.nbdecouvertes, 1);
    EXPECT_EQ(fenetre.nbbonsdrapeaux, 1);
    EXPECT_EQ(module.typeniveau, Module1::difficile);
    EXPECT_TRUE(fenetre.hard->isChecked());
    EXPECT_EQ(fenetre.grille->Rows(), 26);
}

TEST_F(Niveaux, QuitAnsweredYesEndsTheProgramOnce)
{
    fenetre.Form_Load();
    partieEnCours();
    boite.reponses = {BoiteMessage::vbYes};
    fenetre.quit->trigger();
    EXPECT_EQ(boite.appels.size(), 1u);
    // The end of the program is counted here and not carried out, so the test can still check it.
    EXPECT_EQ(fin.fins, 1);
}

TEST_F(Niveaux, ClosingByTheFrameAsksNothing)
{
    fenetre.Form_Load();
    fenetre.show();
    // By default Qt quits the application when its last visible window closes, and the tests that
    // follow share that application. The guard puts the setting back however the test is left.
    QApplication::setQuitOnLastWindowClosed(false);
    const auto remet = qScopeGuard([] { QApplication::setQuitOnLastWindowClosed(true); });
    EXPECT_TRUE(fenetre.close());
    EXPECT_FALSE(fenetre.isVisible());
    EXPECT_TRUE(boite.appels.empty());
    EXPECT_EQ(fin.fins, 0);
}
