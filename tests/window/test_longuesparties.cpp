// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
// Long games to their end: a player who plays well, on every level and on
// custom boards up to 200 x 200, over a million presses, every press checked
// against the whole grid. Games are won by uncovering and by flags, and the
// states deep into a game are reached: large fills, flags over counts, cells
// covered again, a flag win played on.
#include "tests/fakes/GenerateurFixe.h"
#include "tests/fakes/JeuFactice.h"
#include "tests/outils/Arbitre.h"
#include "tests/outils/BonJoueur.h"

#include <QAction>
#include <QCoreApplication>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>

namespace {

struct LonguesParties : ::testing::Test, JeuFacticeAvec<GenerateurFixe> {
    Arbitre arbitre{*this};

    struct Bilan {
        int parties = 0;
        int enDecouvrant = 0;
        int parDrapeaux = 0;
        int perdues = 0;
        int devinettes = 0;
    };
    Bilan parNiveau[4];

    // A level, and for the custom level a size and a share of mines: mostly
    // small and middling boards, some of the largest, a few every cell a mine.
    void choisitPartie(std::mt19937_64& h)
    {
        const auto entre = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(h); };
        const int de = entre(0, 99);
        const int niveau = de < 25 ? 0 : de < 45 ? 1 : de < 60 ? 2 : 3;
        QAction* items[] = {fenetre.easy, fenetre.medium, fenetre.hard, fenetre.perso};
        for (int i = 0; i < 4; ++i)
            items[i]->setChecked(i == niveau);
        if (niveau != 3)
            return;
        const auto cote = [&] {
            return entre(0, 9) == 0
                       ? 200
                       : int(std::lround(std::exp(std::uniform_real_distribution<>(0, std::log(200.0))(h))));
        };
        const int rows = cote();
        const int cols = cote();
        const int cases = rows * cols;
        int mines = std::max(1, int(std::lround(cases * std::uniform_real_distribution<>(0.01, 0.2)(h))));
        if (entre(0, 29) == 0)
            mines = std::min(cases, 32767);
        else if (cases >= 10 && entre(0, 19) == 0)
            mines = 0; // the fall-back of 10
        module.persolignes = std::int16_t(rows);
        module.persocolonnes = std::int16_t(cols);
        module.persomines = std::int16_t(mines);
    }

    // One game from its seed, played to its end. False when a check failed.
    bool partie(std::uint64_t graine)
    {
        std::mt19937_64 h(graine);
        generateur = GenerateurFixe(graine);
        choisitPartie(h);
        fenetre.initt();
        arbitre.nouvellePartie();
        Bilan& bilan = parNiveau[module.typeniveau];
        ++bilan.parties;

        BonJoueur joueur(*fenetre.grille, h,
                         std::uniform_int_distribution<int>(0, 9)(h) < 6 ? BonJoueur::Drapeaux::Poses
                                                                         : BonJoueur::Drapeaux::Jamais);
        Grille& g = *fenetre.grille;
        const std::int64_t plafond = 4 * std::int64_t(g.Rows()) * g.Cols() + 100;
        bool parDrapeaux = false;
        for (std::int64_t coup = 0; coup < plafond; ++coup) {
            const BonJoueur::Coup c = joueur.coup();
            g.montreCellule(c.row, c.col);
            const QPoint p = g.cellRect(c.row, c.col).center();
            const std::optional<Arbitre::Issue> issue = arbitre.presse(c.bouton, p);
            if (!issue) {
                ADD_FAILURE() << "game " << graine << ", press " << coup << " on " << c.row << "," << c.col
                              << " (replay it alone with VOD_GRAINE=" << graine << ")";
                return false;
            }
            if (std::uniform_int_distribution<int>(0, 49)(h) == 0)
                arbitre.tic();
            if ((arbitre.presses() & 1023) == 0)
                QCoreApplication::processEvents();
            switch (*issue) {
            case Arbitre::Issue::EnCours:
                joueur.regarde(c);
                break;
            case Arbitre::Issue::GagneeParDrapeaux:
                // The board stays open: played on to its end.
                bilan.parDrapeaux += !parDrapeaux;
                parDrapeaux = true;
                joueur.regarde(c);
                break;
            case Arbitre::Issue::GagneeEnDecouvrant:
                ++bilan.enDecouvrant;
                bilan.devinettes += joueur.devinettes();
                return true;
            case Arbitre::Issue::Perdue:
                ++bilan.perdues;
                bilan.devinettes += joueur.devinettes();
                return true;
            }
        }
        ADD_FAILURE() << "game " << graine << " did not end within " << plafond << " presses";
        return false;
    }
};

} // namespace

TEST_F(LonguesParties, AGoodPlayerKeepsTheGameConsistentToTheEnd)
{
    fenetre.Form_Load();
    fenetre.show();

    // A sanitized build runs several times slower: it plays a part.
#if defined(__SANITIZE_ADDRESS__)
    const std::int64_t presses = 150'000;
#else
    const std::int64_t presses = 1'000'000;
#endif
    std::uint64_t graine = 1;
    std::uint64_t derniere = ~std::uint64_t(0);
    if (const char* g = std::getenv("VOD_GRAINE"))
        graine = derniere = std::strtoull(g, nullptr, 10);
    for (; arbitre.presses() < presses && graine <= derniere; ++graine)
        if (!partie(graine))
            return;

    Bilan total;
    const char* noms[] = {"easy", "intermediate", "hard", "custom"};
    for (int n = 0; n < 4; ++n) {
        const Bilan& b = parNiveau[n];
        std::printf("  %-12s %5d games: %5d won by uncovering, %5d won by flags, %5d lost, %6d guesses\n",
                    noms[n], b.parties, b.enDecouvrant, b.parDrapeaux, b.perdues, b.devinettes);
        total.parties += b.parties;
        total.enDecouvrant += b.enDecouvrant;
        total.parDrapeaux += b.parDrapeaux;
        total.perdues += b.perdues;
    }
    std::printf("%lld presses, %d games: %d won by uncovering, %d won by flags, %d lost\n",
                static_cast<long long>(arbitre.presses()), total.parties, total.enDecouvrant,
                total.parDrapeaux, total.perdues);
    if (derniere == ~std::uint64_t(0)) {
        EXPECT_GE(arbitre.presses(), presses);
        for (int n = 0; n < 4; ++n) {
            EXPECT_GT(parNiveau[n].enDecouvrant, 0) << noms[n] << ": games won by uncovering";
            EXPECT_GT(parNiveau[n].parDrapeaux, 0) << noms[n] << ": games won by flags";
        }
    }
}
