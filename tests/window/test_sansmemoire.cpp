// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
// A new game on a machine without room for it. Every command that starts a
// game is refused at each of its requests for large storage in turn: each
// time the game in progress must stay exactly as it was, and the player is
// told once.
#include "base/RefusAllocation.h"
#include "design/Plateau.h"
#include "dialog/CoutPartie.h"
#include "dialog/Formperso.h"
#include "platform/ecran/Twips.h"
#include "platform/grille/Grille.h"
#include "tests/fakes/GenerateurFixe.h"
#include "tests/fakes/JeuFactice.h"
#include "window/TivD.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <ostream>
#include <vector>

namespace {

const QString refus = QStringLiteral("Pas assez de mémoire pour ce plateau : la partie en cours continue.");

// Everything of a game that the player, or the next handler, can see.
struct Etat {
    std::array<bool, 4> marques;
    std::int16_t typeniveau, totalmines, persolignes, persocolonnes, persomines;
    const std::int16_t* plateau;
    std::int64_t cases;
    QString nbmine, timerr;
    bool horloge;
    std::int64_t nbdecouvertes;
    std::int16_t nbbonsdrapeaux;
    bool grilleActive;
    int rows, cols, row, col;
    std::vector<QString> textes;
    float grilleLargeur, grilleHauteur, largeur, hauteur;

    bool operator==(const Etat&) const = default;
};

void PrintTo(const Etat& e, std::ostream* os)
{
    *os << "marks " << e.marques[0] << e.marques[1] << e.marques[2] << e.marques[3] << ", level "
        << e.typeniveau << ", custom " << e.persolignes << "x" << e.persocolonnes << "/" << e.persomines
        << ", " << e.cases << " cells, mines " << e.totalmines << ", nbmine \"" << e.nbmine.toStdString()
        << "\", clock \"" << e.timerr.toStdString() << "\" " << (e.horloge ? "running" : "stopped")
        << ", uncovered " << e.nbdecouvertes << ", flags " << e.nbbonsdrapeaux << ", grid " << e.rows << "x"
        << e.cols << (e.grilleActive ? "" : " disabled") << " at " << e.row << "," << e.col << ", window "
        << e.largeur << "x" << e.hauteur;
}

struct SansMemoire : ::testing::Test, JeuFacticeAvec<GenerateurFixe> {
    Grille& grille = *fenetre.grille;

    Etat etat() const
    {
        Etat e{{fenetre.easy->isChecked(), fenetre.medium->isChecked(), fenetre.hard->isChecked(),
                fenetre.perso->isChecked()},
               module.typeniveau,
               module.totalmines,
               module.persolignes,
               module.persocolonnes,
               module.persomines,
               module.terrain.data(),
               module.terrain.cellCount(),
               fenetre.nbmine->text(),
               fenetre.timerr->text(),
               minuterie.Enabled(),
               fenetre.nbdecouvertes,
               fenetre.nbbonsdrapeaux,
               grille.accepteLesPressions(),
               grille.Rows(),
               grille.Cols(),
               grille.Row(),
               grille.Col(),
               {},
               grille.Width(),
               grille.Height(),
               fenetre.Width(),
               fenetre.Height()};
        for (int r = 0; r < grille.Rows(); ++r)
            for (int c = 0; c < grille.Cols(); ++c)
                e.textes.push_back(grille.TextMatrix(r, c));
        return e;
    }

    // The first cell holding a mine, or not.
    std::optional<std::pair<int, int>> uneCase(bool mine) const
    {
        for (int r = 0; r <= module.terrain.UBound1(); ++r)
            for (int c = 0; c <= module.terrain.UBound2(); ++c)
                if ((module.terrain(r, c) == Terrain::mine) == mine)
                    return std::pair(r, c);
        return std::nullopt;
    }
    void presse(int bouton, std::pair<int, int> cellule)
    {
        fenetre.grille_MouseDown(bouton, 0, float(cellule.second * plateau::coteCase + plateau::coteCase / 2),
                                 float(cellule.first * plateau::coteCase + plateau::coteCase / 2));
    }
};

// The games a command may find in progress.
struct EnCours {
    const char* nom;
    std::function<void(SansMemoire&)> prepare;
};

const EnCours enCours[] = {
    {"intermediate level in play, its clock running",
     [](SansMemoire& j) {
         j.fenetre.Form_Load();
         j.fenetre.medium->trigger();
         j.presse(1, *j.uneCase(false));
         j.presse(2, *j.uneCase(true));
         j.minuterie.tic();
         j.minuterie.tic();
     }},
    {"custom level lost, its clock stopped",
     [](SansMemoire& j) {
         j.fenetre.Form_Load();
         j.module.persolignes = 6;
         j.module.persocolonnes = 8;
         j.module.persomines = 5;
         j.modal.scenario = [](QDialog& d) { d.close(); };
         j.fenetre.perso->trigger();
         j.presse(2, *j.uneCase(false));
         j.minuterie.tic();
         j.presse(1, *j.uneCase(true));
     }},
};

// The commands that start a game.
struct Commande {
    const char* nom;
    std::function<void(SansMemoire&)> lance;
};

void confirmePerso(QDialog& d)
{
    auto& f = dynamic_cast<Formperso&>(d);
    f.nbl->setText(QStringLiteral("20"));
    f.nbc->setText(QStringLiteral("30"));
    f.m->setText(QStringLiteral("50"));
    f.confirm->click();
}

const Commande commandes[] = {
    {"load", [](SansMemoire& j) { j.fenetre.Form_Load(); }},
    {"&Nouvelle partie", [](SansMemoire& j) { j.fenetre.nvelle->trigger(); }},
    {"new-game button", [](SansMemoire& j) { j.fenetre.icon->click(); }},
    {"&Facile", [](SansMemoire& j) { j.fenetre.easy->trigger(); }},
    {"&Intermediaire", [](SansMemoire& j) { j.fenetre.medium->trigger(); }},
    {"&Difficile", [](SansMemoire& j) { j.fenetre.hard->trigger(); }},
    {"&Perso, 20 x 30 confirmed",
     [](SansMemoire& j) {
         j.modal.scenario = confirmePerso;
         j.fenetre.perso->trigger();
     }},
    {"&Perso, closed by its frame",
     [](SansMemoire& j) {
         j.modal.scenario = [](QDialog& d) { d.close(); };
         j.fenetre.perso->trigger();
     }},
};

} // namespace

TEST_F(SansMemoire, EveryCommandRefusedAtEachRequestLeavesTheGameInProgressAsItWas)
{
    for (const EnCours& depart : enCours) {
        for (const Commande& commande : commandes) {
            SCOPED_TRACE(std::string(commande.nom) + " over the " + depart.nom);
            depart.prepare(*this);
            boite.appels.clear();

            // The k-th request for large storage fails, for k = 1, 2, ...
            // until the command asks for fewer and its game starts.
            std::vector<std::size_t> refusees;
            for (std::size_t k = 1;; ++k) {
                ASSERT_LT(k, 100u);
                const Etat avant = etat();
                std::size_t demandes = 0;
                std::optional<std::size_t> refusee;
                boite.pendant = [&](const QString&) {
                    EXPECT_EQ(etat(), avant) << "the game is back before the player is told";
                };
                {
                    RefusAllocation rationne([&](std::size_t octets) {
                        if (++demandes != k)
                            return false;
                        refusee = octets;
                        return true;
                    });
                    commande.lance(*this);
                }
                boite.pendant = nullptr;
                if (!refusee) {
                    EXPECT_TRUE(boite.appels.empty());
                    EXPECT_EQ(fenetre.timerr->text(), "00") << "with room, the new game starts";
                    break;
                }
                SCOPED_TRACE("request " + std::to_string(k) + " of " + std::to_string(*refusee) + " bytes");
                EXPECT_EQ(etat(), avant);
                ASSERT_EQ(boite.appels.size(), 1u);
                EXPECT_EQ(boite.appels[0].prompt, refus);
                EXPECT_EQ(boite.appels[0].boutons, BoiteMessage::vbOKOnly);
                boite.appels.clear();
                refusees.push_back(*refusee);
            }
            // Among the refusals, the new board's and the new grid's.
            const std::int64_t cases = module.terrain.cellCount();
            for (const std::int64_t octets : {cases * Terrain::octetsParCase, cases * Grille::octetsParCase})
                EXPECT_NE(std::find(refusees.begin(), refusees.end(), std::size_t(octets)), refusees.end())
                    << octets << " bytes for " << cases << " cells";
        }
    }
}

TEST_F(SansMemoire, EveryCommandAsksWhatIsLeftAndIsRefusedBeforeItBuildsAnything)
{
    // On Linux a board past what is left may well be handed out, and the
    // system end the program once it is written: the game must not try.
    for (const EnCours& depart : enCours) {
        for (const Commande& commande : commandes) {
            SCOPED_TRACE(std::string(commande.nom) + " over the " + depart.nom);
            depart.prepare(*this);
            boite.appels.clear();
            const Etat avant = etat();
            std::size_t demandes = 0;
            memoireLibre = 0;
            {
                RefusAllocation compte([&](std::size_t) {
                    ++demandes;
                    return false;
                });
                commande.lance(*this);
            }
            memoireLibre.reset();
            EXPECT_EQ(etat(), avant);
            EXPECT_EQ(demandes, 0u) << "nothing asked of the machine";
            ASSERT_FALSE(boite.appels.empty());
            EXPECT_EQ(boite.appels.back().prompt, refus) << "the player is told the game goes on";
        }
    }
}

TEST_F(SansMemoire, ABoardThatJustFitsStartsAndOneByteLessIsRefused)
{
    // Boards longer than wide and wider than long: a count of the cells
    // that took one side twice would ask too much of one, too little of
    // the other.
    struct Cas {
        const char* nom;
        std::function<void(SansMemoire&)> lance;
        int rows, cols;
    };
    const Cas table[] = {
        {"&Intermediaire", [](SansMemoire& j) { j.fenetre.medium->trigger(); }, 16, 16},
        {"&Difficile", [](SansMemoire& j) { j.fenetre.hard->trigger(); }, 26, 16},
        {"&Perso of 6 x 20, closed by its frame",
         [](SansMemoire& j) {
             j.module.persolignes = 6;
             j.module.persocolonnes = 20;
             j.module.persomines = 5;
             j.modal.scenario = [](QDialog& d) { d.close(); };
             j.fenetre.perso->trigger();
         },
         6, 20},
    };
    fenetre.Form_Load();
    for (const Cas& c : table) {
        SCOPED_TRACE(c.nom);
        memoireLibre.reset();
        fenetre.easy->trigger();
        boite.appels.clear();
        const std::int64_t besoin = std::int64_t(c.rows) * c.cols * octetsParCasePartie;
        memoireLibre = besoin - 1;
        c.lance(*this);
        EXPECT_EQ(module.terrain.cellCount(), 81) << "refused, the easy game goes on";
        ASSERT_EQ(boite.appels.size(), 1u);
        EXPECT_EQ(boite.appels[0].prompt, refus);
        memoireLibre = besoin;
        c.lance(*this);
        EXPECT_EQ(module.terrain.rows(), c.rows);
        EXPECT_EQ(module.terrain.cols(), c.cols);
        EXPECT_EQ(boite.appels.size(), 1u);
    }
}

TEST_F(SansMemoire, APressAfterTheFirstBoardWasRefusedStillStartsTheClock)
{
    // No room for even the first board: the grid is still the design's two
    // by two, over no board. A press there has no cell to act on, but any
    // press starts the clock.
    memoireLibre = 0;
    fenetre.Form_Load();
    ASSERT_EQ(module.terrain.cellCount(), 0);
    memoireLibre.reset();
    minuterie.setEnabled(false);
    presse(2, {0, 0});
    EXPECT_TRUE(minuterie.Enabled());
}

TEST_F(SansMemoire, AGameEndingWhileANewOneIsRefusedStillEnds)
{
    fenetre.Form_Load();
    // The loss message waits; the player asks for a new game meanwhile, and
    // the machine has no room for it: the lost game is still the one its
    // message ends.
    boite.pendant = [this](const QString&) {
        boite.pendant = nullptr;
        RefusAllocation rationne([](std::size_t) { return true; });
        fenetre.nvelle->trigger();
    };
    presse(1, *uneCase(true));
    ASSERT_EQ(boite.appels.size(), 2u);
    EXPECT_EQ(boite.appels[0].prompt, "THE OMBREL HAS YOU...");
    EXPECT_EQ(boite.appels[1].prompt, refus);
    EXPECT_FALSE(grille.accepteLesPressions()) << "the lost game has ended";
    const auto [r, c] = *uneCase(true);
    EXPECT_TRUE(grille.TextMatrix(r, c) == "#" || grille.TextMatrix(r, c) == "@");
}

TEST_F(SansMemoire, InittItselfTellsNoOne)
{
    fenetre.Form_Load();
    const Etat avant = etat();
    RefusAllocation rationne([](std::size_t) { return true; });
    EXPECT_EQ(fenetre.initt(), TivD::Depart::Refusee);
    EXPECT_EQ(etat(), avant);
    EXPECT_TRUE(boite.appels.empty());
}
