// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
// What the platform can throw at the window from outside: presses far off
// the board or at impossible positions, events while a message box waits,
// a new game asked for from inside that wait, and odd window sizes.
#include "design/Plateau.h"
#include "platform/ecran/Twips.h"
#include "tests/outils/PartieFixe.h"
#include "window/Cellules.h"

#include <QApplication>

#include <cmath>
#include <limits>

namespace {

// Drives the window's handlers with presses, clicks and resizes that ordinary play would not
// produce, then recounts the grid to see that the counters still match it. Tests lay a known board
// with plateau() and press through grille_MouseDown, where x selects the column and y the row. To
// act while a message box is open, they store a callback in boite.pendant, which runs in the
// middle of the handler that raised the message. What that handler does after the box closes must
// then respect any game or press that came in between.
struct Robustesse : PartieFixe {
    // The counters agree with what the grid shows.
    void verifieCoherence()
    {
        std::int64_t montres = 0;
        int bons = 0;
        int drapeaux = 0;
        for (int r = 0; r < grille.Rows(); ++r)
            for (int c = 0; c < grille.Cols(); ++c) {
                const QString& t = grille.TextMatrix(r, c);
                const bool mine = module.terrain(r, c) == Terrain::mine;
                // Right and wrong flags both lower the mine counter, but a flag adds to
                // nbbonsdrapeaux only when it stands on a mine and is not shown as wrong.
                if (t == cellules::drapeau || t == cellules::drapeauFaux) {
                    ++drapeaux;
                    bons += mine && t == cellules::drapeau;
                } else if (!t.isEmpty() && t != cellules::mineCachee) {
                    // Hidden-mine marks are left out because they are not cells the player
                    // uncovered.
                    ++montres;
                }
            }
        EXPECT_EQ(fenetre.nbdecouvertes, montres);
        EXPECT_EQ(fenetre.nbbonsdrapeaux, bons);
        // The difference is not clamped at zero: with 2 mines and 3 flags the label must read -1.
        EXPECT_EQ(fenetre.nbmine->text(), QString::number(module.totalmines - drapeaux));
    }
};

} // namespace

TEST_F(Robustesse, PressesAtImpossiblePositionsActOnAnEdgeCell)
{
    plateau({"....", "....", "...*"});
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Cas {
        float x, y;
        int row, col;
    };
    // Values below the board or NaN land on the first row or column, values past it on the last.
    // 3e9 does not fit a 32-bit int, and converting such a float, an infinity or a NaN to int is
    // undefined in C++, so the range has to be settled before any conversion.
    const Cas table[] = {
        {-1.0f, -1.0f, 0, 0}, {-1e30f, 125, 0, 0}, {nan, nan, 0, 0},   {-inf, 300, 1, 0},
        {1e30f, 1e30f, 2, 3}, {inf, -inf, 0, 3},   {3e9f, 3e9f, 2, 3}, {125, 1e9f, 2, 0},
    };
    for (const Cas& c : table) {
        fenetre.grille_MouseDown(boutonDroit, 0, c.x, c.y);
        EXPECT_EQ(grille.TextMatrix(c.row, c.col), cellules::drapeau) << c.x << ", " << c.y;
        // The second right press takes the flag off again, so cases that share a cell, such as the
        // three on (0, 0), start alike. At (2, 3) the flag covers the sole mine and wins, yet the
        // board must still accept this press.
        fenetre.grille_MouseDown(boutonDroit, 0, c.x, c.y);
        EXPECT_EQ(grille.TextMatrix(c.row, c.col), "");
        fenetre.grille_MouseDown(4, 7, c.x, c.y);
        fenetre.grille_MouseDown(0, 0, c.x, c.y);
        fenetre.grille_MouseDown(-3, 0, c.x, c.y);
    }
    verifieCoherence();
    fenetre.grille_MouseDown(boutonGauche, 0, -50, nan);
    EXPECT_EQ(grille.TextMatrix(0, 0), "0");
    verifieCoherence();
}

TEST_F(Robustesse, NewGameFromInsideTheLossMessageIsNotMarkedByTheOldOne)
{
    plateau({"*..", "...", "..."});
    // The callback clears itself first, so a further message would not start yet another game.
    boite.pendant = [this](const QString&) {
        boite.pendant = nullptr;
        fenetre.icon_Click();
    };
    fenetre.grille_MouseDown(boutonGauche, 0, milieu, milieu);
    ASSERT_EQ(boite.appels.size(), 1u);
    EXPECT_TRUE(grille.accepteLesPressions()) << "the new game stays open to the mouse";
    EXPECT_EQ(fenetre.timerr->text(), "00");
    // Marks left here would mean that the loss handler went on to reveal the old game's mines on
    // the new board.
    for (int r = 0; r < grille.Rows(); ++r)
        for (int c = 0; c < grille.Cols(); ++c)
            EXPECT_EQ(grille.TextMatrix(r, c), "") << "the new board is fully covered";
    verifieCoherence();
}

TEST_F(Robustesse, NewGameFromInsideTheWinMessageIsNotMarkedByTheOldOne)
{
    plateau({"*.", ".."});
    fenetre.grille_MouseDown(boutonGauche, 0, plateau::coteCase + milieu, milieu);
    fenetre.grille_MouseDown(boutonGauche, 0, milieu, plateau::coteCase + milieu);
    boite.pendant = [this](const QString&) {
        boite.pendant = nullptr;
        fenetre.nvelle_Click();
    };
    // The third and last mine-free cell, (1, 1), completes the win and opens the message.
    fenetre.grille_MouseDown(boutonGauche, 0, plateau::coteCase + milieu, plateau::coteCase + milieu);
    ASSERT_EQ(boite.appels.size(), 1u);
    EXPECT_EQ(boite.appels[0].prompt, "TU ES L'ELU !");
    EXPECT_TRUE(grille.accepteLesPressions());
    for (int r = 0; r < grille.Rows(); ++r)
        for (int c = 0; c < grille.Cols(); ++c)
            EXPECT_EQ(grille.TextMatrix(r, c), "");
    verifieCoherence();
}

TEST_F(Robustesse, NewGameStartedFromInsideTheFlagWinKeepsItsRunningClock)
{
    plateau({"*.", ".."});
    boite.pendant = [this](const QString&) {
        boite.pendant = nullptr;
        fenetre.icon_Click();
        fenetre.grille_MouseDown(4, 0, 0, 0); // the first press of the new game
    };
    fenetre.grille_MouseDown(boutonDroit, 0, milieu, milieu);
    ASSERT_EQ(boite.appels.size(), 1u);
    // A flag win stops the clock, so the outer handler must notice that the clock now belongs to
    // another game.
    EXPECT_TRUE(minuterie.Enabled()) << "the old game's win does not stop the new game's clock";
    verifieCoherence();
}

TEST_F(Robustesse, PressesAndTicksWhileAMessageWaits)
{
    // The flag win's message shows with the clock still running; whatever
    // arrives meanwhile leaves the counters in step with the grid.
    plateau({"*..", "...", "..*"});
    fenetre.grille_MouseDown(boutonDroit, 0, milieu, milieu);
    boite.pendant = [this](const QString&) {
        boite.pendant = nullptr;
        minuterie.tic();
        fenetre.grille_MouseDown(boutonGauche, 0, plateau::coteCase + milieu, milieu);
        fenetre.grille_MouseDown(boutonDroit, 0, plateau::coteCase + milieu, plateau::coteCase + milieu);
        fenetre.grille_MouseDown(4, 0, 0, 0);
    };
    // Both coordinates fall in cell (2, 2), the second mine, so this flag wins and runs the
    // callback before the call returns.
    fenetre.grille_MouseDown(boutonDroit, 0, 500 + milieu, 500 + milieu);
    EXPECT_EQ(fenetre.timerr->text(), "01");
    verifieCoherence();
}

TEST_F(Robustesse, TinyAndHugeWindowSizesKeepTheGame)
{
    plateau({"...", ".*.", "..."});
    fenetre.show();
    // Four sizes give four right presses on (0, 0): flag on, off, on, off. The even count leaves
    // the cell unflagged for the left press below.
    for (const QSize taille : {QSize(1, 1), QSize(0, 0), QSize(4000, 3000), QSize(393, 367)}) {
        fenetre.resize(taille);
        QApplication::processEvents();
        fenetre.grille_MouseDown(boutonDroit, 0, milieu, milieu);
    }
    EXPECT_EQ(fenetre.Width(), 3 * plateau::coteCase + 3650.0f)
        << "resizing by hand leaves the game's size alone";
    EXPECT_EQ(grille.pos(), QPoint(0, 120)) << "nothing moves";
    fenetre.grille_MouseDown(boutonGauche, 0, milieu, milieu);
    EXPECT_EQ(grille.TextMatrix(0, 0), "1");
    verifieCoherence();
}
