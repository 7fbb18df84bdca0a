// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
// Many games played with random presses of every button, checking after each
// press what must always hold between the board, the grid and the counters.
#include "board/Module1.h"
#include "platform/grille/Grille.h"
#include "tests/fakes/GenerateurFixe.h"
#include "tests/fakes/JeuFactice.h"
#include "tests/outils/Arbitre.h"
#include "window/TivD.h"

#include <QAction>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>
#include <random>

namespace {

struct PartiesAleatoires : ::testing::Test, JeuFacticeAvec<GenerateurFixe> {
    std::mt19937 hasard{20261213};

    int entre(int a, int b) { return std::uniform_int_distribution<int>(a, b)(hasard); }

    void nouvellePartie()
    {
        const int niveau = entre(0, 3);
        QAction* items[] = {fenetre.easy, fenetre.medium, fenetre.hard, fenetre.perso};
        for (int i = 0; i < 4; ++i)
            items[i]->setChecked(i == niveau);
        if (niveau == 3) {
            module.persolignes = std::int16_t(entre(1, 12));
            module.persocolonnes = std::int16_t(entre(1, 12));
            const int cases = module.persolignes * module.persocolonnes;
            // 0 falls back to 10 mines, which must still fit.
            module.persomines = std::int16_t(entre(cases >= 10 ? 0 : 1, cases));
        }
        fenetre.initt();
    }
};

} // namespace

TEST_F(PartiesAleatoires, RandomPressesKeepTheGameConsistent)
{
    fenetre.Form_Load();
    fenetre.show();
    Arbitre arbitre(*this);
    int parties = 0;
    int pertes = 0;
    int victoires = 0;

    // A fixed number of games from fixed seeds: the same run every time,
    // however slow the build or busy the machine.
    while (parties < 1500) {
        nouvellePartie();
        arbitre.nouvellePartie();
        ++parties;
        bool finie = false;
        for (int coup = 0; coup < 200 && !finie; ++coup) {
            // Mostly flags, so that games last and flag wins come too.
            const int de = entre(0, 19);
            const Qt::MouseButton bouton =
                de < 6 ? Qt::LeftButton : (de < 17 ? Qt::RightButton : Qt::MiddleButton);
            QWidget* vue = fenetre.grille->viewport();
            const QPoint p(entre(0, vue->width() - 1), entre(0, vue->height() - 1));
            const std::optional<Arbitre::Issue> issue = arbitre.presse(bouton, p);
            ASSERT_TRUE(issue) << "game " << parties << ", press " << coup;
            pertes += *issue == Arbitre::Issue::Perdue;
            victoires +=
                *issue == Arbitre::Issue::GagneeEnDecouvrant || *issue == Arbitre::Issue::GagneeParDrapeaux;
            finie = *issue == Arbitre::Issue::Perdue || *issue == Arbitre::Issue::GagneeEnDecouvrant;
        }
    }
    std::printf("%d games, %d lost, %d won\n", parties, pertes, victoires);
    EXPECT_GT(parties, 50);
    EXPECT_GT(pertes, 10) << "the random play reached losses";
    EXPECT_GT(victoires, 3) << "and wins";
}
