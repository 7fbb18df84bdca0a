// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
// Many games played with random presses of every button, checking after each
// press what must always hold between the board, the grid and the counters.
#include "JeuFactice.h"
#include "GenerateurFixe.h"
#include "Grille.h"
#include "Module1.h"
#include "TivD.h"

#include <QAction>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>
#include <random>

namespace {

// Plays 1500 games with random presses and, after each one, works out the state of the game again
// from the texts in the grid and the mines on the board. nouvellePartie draws a level and starts
// it; verifieGrille checks each cell and returns the totals. From these totals the test derives
// whether the game is lost or won, then compares that with the counters, the messages, the clock
// and whether the grid is open. The draws share one generator, so their order is part of what
// makes a run repeatable.
const QString perdu = QStringLiteral("THE OMBREL HAS YOU...");
const QString gagne = QStringLiteral("TU ES L'ELU !");

struct Parties : ::testing::Test, JeuFacticeAvec<GenerateurFixe> {
    // The seed is fixed, so one draw more or less anywhere changes the games that come after it.
    std::mt19937 hasard{20261213};

    // Both ends are included, and a must not be greater than b.
    int entre(int a, int b) { return std::uniform_int_distribution<int>(a, b)(hasard); }

    void nouvellePartie()
    {
        const int niveau = entre(0, 3);
        QAction* items[] = {fenetre.easy, fenetre.medium, fenetre.hard, fenetre.perso};
        // All four marks are set, not just the chosen one, so that none is left over from the game
        // before.
        for (int i = 0; i < 4; ++i)
            items[i]->setChecked(i == niveau);
        if (niveau == 3) {
            module.persolignes = std::int16_t(entre(1, 12));
            module.persocolonnes = std::int16_t(entre(1, 12));
            // A 2 x 3 board has 6 cells and draws 1 to 6 mines; a 4 x 5 board draws 0 to 20. Mines
            // may fill the whole board.
            const int cases = module.persolignes * module.persocolonnes;
            // 0 falls back to 10 mines, which must still fit.
            module.persomines = std::int16_t(entre(cases >= 10 ? 0 : 1, cases));
        }
        // Comes last, since initt reads the marks and the custom sizes set above.
        fenetre.initt();
    }

    struct Etat {
        std::int64_t montres = 0;  // counts and "@"
        int arobases = 0;
        int drapeaux = 0;          // "$" and the "X" they became
        int bonsDrapeaux = 0;
    };

    // Checks every cell against the board; returns what the grid shows.
    Etat verifieGrille()
    {
        Etat e;
        const Terrain& t = module.terrain;
        const Grille& g = *fenetre.grille;
        // UBound1 and UBound2 are the last valid indexes, not counts, hence the <=.
        for (int r = 0; r <= t.UBound1(); ++r)
            for (int c = 0; c <= t.UBound2(); ++c) {
                const QString& s = g.TextMatrix(r, c);
                const bool mine = t(r, c) == Terrain::mine;
                if (s.isEmpty() || s == u"#") {
                    // EXPECT rather than ASSERT: a fatal check returns without a value, which a
                    // function returning Etat cannot do.
                    EXPECT_TRUE(s.isEmpty() || mine) << "# on a cell without a mine";
                } else if (s == u"$") {
                    ++e.drapeaux;
                    // Adds 1 for a flag on a mine and 0 for a wrong one, which still counts in
                    // drapeaux.
                    e.bonsDrapeaux += mine;
                } else if (s == u"X") {
                    EXPECT_FALSE(mine) << "X on a mine";
                    ++e.drapeaux;
                } else if (s == u"@") {
                    // The mine that was hit counts among the shown cells too, because
                    // nbdecouvertes includes it.
                    EXPECT_TRUE(mine);
                    ++e.arobases;
                    ++e.montres;
                } else {
                    EXPECT_FALSE(mine) << "a count shown on a mine at " << r << "," << c;
                    // A cell with no mine around it must show "0"; an empty text is taken for a
                    // covered cell.
                    EXPECT_EQ(s, QString::number(t(r, c))) << "the count at " << r << "," << c;
                    ++e.montres;
                }
            }
        return e;
    }
};

} // namespace

TEST_F(Parties, RandomPressesKeepTheGameConsistent)
{
    fenetre.Form_Load();
    fenetre.show();
    int parties = 0;
    int pertes = 0;
    int victoires = 0;

    // A fixed number of games from fixed seeds: the same run every time,
    // however slow the build or busy the machine.
    while (parties < 1500) {
        nouvellePartie();
        ++parties;
        const std::int64_t cases = std::int64_t(fenetre.grille->Rows()) * fenetre.grille->Cols();
        bool finie = false;
        // A game that is still open after 200 presses is left there and the next one starts.
        for (int coup = 0; coup < 200 && !finie; ++coup) {
            // Mostly flags, so that games last and flag wins come too.
            const int de = entre(0, 19);
            // Out of 20 values, 0 to 5 press left (30 %), 6 to 16 right (55 %) and 17 to 19 middle
            // (15 %).
            const Qt::MouseButton bouton =
                de < 6 ? Qt::LeftButton : (de < 17 ? Qt::RightButton : Qt::MiddleButton);
            QWidget* vue = fenetre.grille->viewport();
            const QPoint p(entre(0, vue->width() - 1), entre(0, vue->height() - 1));
            // The list of message boxes grows over the whole run, so only the entries past this
            // count belong to the present press.
            const std::size_t boitesAvant = boite.appels.size();
            const Etat avant = verifieGrille();

            QTest::mousePress(vue, bouton, Qt::NoModifier, p);
            QTest::mouseRelease(vue, bouton, Qt::NoModifier, p);

            const Etat e = verifieGrille();
            std::vector<QString> messages;
            for (std::size_t i = boitesAvant; i < boite.appels.size(); ++i)
                messages.push_back(boite.appels[i].prompt);
            const bool aPerdu = e.arobases > 0;
            // On the easy board this is 81 - 10 = 71 cells shown. A loss is ruled out first, as
            // the mine that was hit also counts in montres.
            const bool gagneEnDecouvrant = !aPerdu && e.montres == cases - module.totalmines;
            // Both halves are needed: the counter reaches 0 with as many flags as mines, even when
            // some stand on the wrong cells.
            const bool gagneParDrapeaux = fenetre.nbmine->text() == u"0" && e.bonsDrapeaux == module.totalmines;

            ASSERT_EQ(fenetre.nbdecouvertes, e.montres) << "uncovered cells and the counter";
            ASSERT_EQ(fenetre.nbbonsdrapeaux, e.bonsDrapeaux);
            // The counter goes below zero when there are too many flags: 11 flags for 10 mines
            // show -1.
            ASSERT_EQ(fenetre.nbmine->text(), QString::number(module.totalmines - e.drapeaux));
            ASSERT_LE(e.arobases, 1);
            ASSERT_TRUE(minuterie.Enabled() || aPerdu || gagneEnDecouvrant || gagneParDrapeaux)
                << "every press starts the clock; only an end stops it";

            if (aPerdu) {
                // The mine appeared with this very press, since a lost game gets no further one.
                ASSERT_EQ(avant.arobases, 0);
                ASSERT_EQ(messages, std::vector<QString>{perdu});
            } else if (bouton == Qt::LeftButton) {
                ASSERT_EQ(!messages.empty(), gagneEnDecouvrant) << "a win shows exactly when it holds";
                if (gagneEnDecouvrant)
                    ASSERT_EQ(messages, std::vector<QString>{gagne});
            } else if (bouton == Qt::RightButton) {
                ASSERT_EQ(!messages.empty(), gagneParDrapeaux) << "a flag win shows exactly when it holds";
                if (gagneParDrapeaux) {
                    ASSERT_EQ(messages, std::vector<QString>{gagne});
                    ASSERT_FALSE(minuterie.Enabled()) << "the clock stops after the flag win";
                }
            } else {
                ASSERT_TRUE(messages.empty());
            }
            // A flag win is left out: the grid stays open and the game goes on, so one game can
            // add several wins to victoires.
            const bool fin = aPerdu || (bouton == Qt::LeftButton && gagneEnDecouvrant);
            ASSERT_EQ(fenetre.grille->isEnabled(), !fin) << "the grid closes exactly at a loss or a win by uncovering";
            pertes += aPerdu;
            victoires += !messages.empty() && messages.front() == gagne;
            finie = fin;
        }
    }
    std::printf("%d games, %d lost, %d won\n", parties, pertes, victoires);
    EXPECT_GT(parties, 50);
    // These floors keep the run from passing without having reached the branches for a loss and a
    // win.
    EXPECT_GT(pertes, 10) << "the random play reached losses";
    EXPECT_GT(victoires, 3) << "and wins";
}
