// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
// Uncovering: one cell, the flood fill, the loss and the end-of-game marks.
#include "platform/ecoute/Ecoute.h"
#include "tests/outils/PartieFixe.h"

#include <QAccessible>
#include <QScopeGuard>
#include <QTimer>

#include <random>

namespace {

using Decouverte = PartieFixe;

const std::vector<std::string> neufSurNeufCoinMine = {
    ".........", ".........", ".........", ".........", ".........",
    ".........", ".........", ".........", "........*",
};

} // namespace

TEST_F(Decouverte, ZeroRegionOpensEverySafeCellAndEndsNextToItsStart)
{
    plateau(neufSurNeufCoinMine);
    fenetre.decouverte(0, 0);
    EXPECT_EQ(fenetre.nbdecouvertes, 80);
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) {
            const bool voisin = r >= 7 && c >= 7 && !(r == 8 && c == 8);
            const char* attendu = r == 8 && c == 8 ? "" : voisin ? "1" : "0";
            EXPECT_EQ(grille.TextMatrix(r, c), attendu) << r << "," << c;
        }
    // The last position the fill looked at: (0, 0)'s last neighbour.
    EXPECT_EQ(grille.Row(), 0);
    EXPECT_EQ(grille.Col(), 1);
    EXPECT_TRUE(boite.appels.empty());
}

TEST_F(Decouverte, CountIsUncoveredAlone)
{
    plateau({"*.*..", "..*..", "....."});
    fenetre.decouverte(0, 1);
    EXPECT_EQ(grille.TextMatrix(0, 1), "3");
    EXPECT_EQ(fenetre.nbdecouvertes, 1);
    EXPECT_EQ(comptees(), 1);
}

TEST_F(Decouverte, FlagsStopTheFillAndAreNotCounted)
{
    plateau({".......", ".......", "......*"});
    for (int r = 0; r < 3; ++r)
        ecrit(r, 3, "$");
    fenetre.decouverte(0, 0);
    EXPECT_EQ(fenetre.nbdecouvertes, 9);
    const std::vector<std::string> attendu = {"0|0|0|$|||", "0|0|0|$|||", "0|0|0|$|||"};
    EXPECT_EQ(textes(), attendu);
}

TEST_F(Decouverte, PositionsOffTheBoardTouchNothing)
{
    plateau({"....", "..*.", "...."});
    grille.setRow(1);
    grille.setCol(1);
    const std::int16_t positions[][2] = {{-1, 0},          {0, -1},        {3, 0}, {0, 4},
                                         {-32768, -32768}, {32767, 32767}, {3, 4}, {-1, 4}};
    for (const auto& p : positions) {
        fenetre.decouverte(p[0], p[1]);
        EXPECT_EQ(grille.Row(), 1) << p[0] << "," << p[1];
        EXPECT_EQ(grille.Col(), 1) << p[0] << "," << p[1];
    }
    EXPECT_EQ(fenetre.nbdecouvertes, 0);
    EXPECT_EQ(comptees(), 0);
}

TEST_F(Decouverte, LossShowsTheMineStopsTheClockThenMarksTheBoard)
{
    plateau({"*..*", "....", "*...", "...*"});
    gauche(1, 1); // a count of 2
    droit(0, 0);  // a flag on a mine
    droit(1, 3);  // a wrong flag
    ASSERT_TRUE(minuterie.Enabled());
    const std::int64_t avant = fenetre.nbdecouvertes;

    bool vu = false;
    boite.pendant = [&](const QString&) {
        vu = true;
        EXPECT_FALSE(minuterie.Enabled()) << "the clock stops before the box";
        EXPECT_EQ(grille.TextMatrix(0, 3), "@");
        EXPECT_EQ(grille.TextMatrix(2, 0), "") << "the marks come after the box";
        EXPECT_EQ(grille.TextMatrix(1, 3), "$");
        EXPECT_TRUE(grille.accepteLesPressions());
    };
    gauche(0, 3);
    EXPECT_TRUE(vu);
    EXPECT_EQ(messages(), std::vector<QString>{"THE OMBREL HAS YOU..."});
    EXPECT_EQ(fenetre.nbdecouvertes, avant + 1);
    const std::vector<std::string> attendu = {"$|||@", "|2||X", "#|||", "|||#"};
    EXPECT_EQ(textes(), attendu);
    EXPECT_FALSE(grille.accepteLesPressions());
    EXPECT_FALSE(minuterie.Enabled());
}

TEST_F(Decouverte, LossOnTheLastMoveButOneIsALossAlone)
{
    // Uncovering the mine would bring the count to the win target.
    plateau({".*."});
    gauche(0, 0);
    ASSERT_TRUE(boite.appels.empty());
    gauche(0, 1);
    EXPECT_EQ(fenetre.nbdecouvertes, 2);
    EXPECT_EQ(messages(), std::vector<QString>{"THE OMBREL HAS YOU..."});
    EXPECT_FALSE(grille.accepteLesPressions());
}

TEST_F(Decouverte, EndOfGameMarksFollowEachCellsState)
{
    plateau({"*.*.", "*..."});
    ecrit(0, 0, "$"); // flag on a mine: stays
    ecrit(0, 1, "$"); // wrong flag: X
    ecrit(0, 3, "1"); // count: stays
    ecrit(1, 0, "@"); // the uncovered mine: stays
    ecrit(1, 1, "X"); // already marked: stays
    fenetre.affichgrille();
    const std::vector<std::string> attendu = {"$|X|#|1", "@|X||"};
    EXPECT_EQ(textes(), attendu);
    EXPECT_FALSE(grille.accepteLesPressions());
    // Going over every cell leaves the write position on the last one.
    EXPECT_EQ(grille.Row(), 1);
    EXPECT_EQ(grille.Col(), 3);
}

// The fill as the recursive procedure goes, on plain data: the fill of the
// window, with its own stack, must leave exactly the same cells, count and
// write position.
namespace {

struct Reference {
    const Terrain& terrain;
    std::vector<std::vector<QString>> textes;
    int row;
    int col;
    std::int64_t nb = 0;

    void decouverte(int r, int c)
    {
        if (r < 0 || r > terrain.UBound1() || c < 0 || c > terrain.UBound2())
            return;
        row = r;
        col = c;
        if (!textes[r][c].isEmpty())
            return;
        textes[r][c] = QString::number(terrain(r, c));
        ++nb;
        if (terrain(r, c) != 0)
            return;
        decouverte(r + 1, c);
        decouverte(r + 1, c + 1);
        decouverte(r + 1, c - 1);
        decouverte(r - 1, c);
        decouverte(r - 1, c + 1);
        decouverte(r - 1, c - 1);
        decouverte(r, c - 1);
        decouverte(r, c + 1);
    }
};

} // namespace

TEST_F(Decouverte, FillMatchesTheRecursiveOrderOnRandomBoards)
{
    std::mt19937 alea(20261213);
    for (int essai = 0; essai < 400; ++essai) {
        const int rows = std::uniform_int_distribution(1, 14)(alea);
        const int cols = std::uniform_int_distribution(1, 14)(alea);
        const double densiteMines = std::uniform_real_distribution(0.0, 0.2)(alea);
        const double densiteDrapeaux = std::uniform_real_distribution(0.0, 0.15)(alea);
        std::bernoulli_distribution mine(densiteMines);
        std::bernoulli_distribution drapeau(densiteDrapeaux);
        std::vector<std::string> lignes(rows, std::string(cols, '.'));
        for (auto& l : lignes)
            for (char& ch : l)
                ch = mine(alea) ? '*' : '.';
        plateau(lignes);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                if (drapeau(alea))
                    ecrit(r, c, "$");

        // Any start off a mine, sometimes one off the board.
        int r0;
        int c0;
        do {
            r0 = std::uniform_int_distribution(-1, rows)(alea);
            c0 = std::uniform_int_distribution(-1, cols)(alea);
        } while (module.terrain.contient(r0, c0) && module.terrain(r0, c0) == Terrain::mine);
        grille.setRow(std::uniform_int_distribution(0, rows - 1)(alea));
        grille.setCol(std::uniform_int_distribution(0, cols - 1)(alea));

        Reference ref{module.terrain, {}, grille.Row(), grille.Col()};
        ref.textes.assign(rows, std::vector<QString>(cols));
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                ref.textes[r][c] = grille.TextMatrix(r, c);
        ref.decouverte(r0, c0);

        fenetre.decouverte(std::int16_t(r0), std::int16_t(c0));
        SCOPED_TRACE(testing::Message()
                     << "try " << essai << ": " << rows << "x" << cols << " from " << r0 << "," << c0);
        ASSERT_EQ(fenetre.nbdecouvertes, ref.nb);
        ASSERT_EQ(grille.Row(), ref.row);
        ASSERT_EQ(grille.Col(), ref.col);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                ASSERT_EQ(grille.TextMatrix(r, c), ref.textes[r][c]) << r << "," << c;
    }
    EXPECT_TRUE(boite.appels.empty());
}

TEST_F(Decouverte, LongFillLetsTheClockTickAndTheWindowRepaint)
{
    // A fill of a million cells and more must not freeze the window: timers
    // and repaints get their turn while it runs.
    plateau(std::vector<std::string>(1200, std::string(1200, '.')));
    // Any time is long enough here, so the board can stay small.
    fenetre.setRespiration(std::chrono::milliseconds(0));
    std::int64_t ouvertesAuTic = -1;
    QTimer::singleShot(0, [&] { ouvertesAuTic = fenetre.nbdecouvertes; });
    fenetre.decouverte(0, 0);
    EXPECT_EQ(fenetre.nbdecouvertes, 1200 * 1200);
    EXPECT_GT(ouvertesAuTic, 0) << "the timer came during the fill";
    EXPECT_LT(ouvertesAuTic, 1200 * 1200);
}

namespace {

// What a screen reader would have been told, while one listens.
std::vector<std::pair<QAccessible::Event, int>> entendus;

void entend(QAccessibleEvent* event)
{
    int genre = -1;
    if (event->type() == QAccessible::TableModelChanged)
        genre = static_cast<QAccessibleTableModelChangeEvent*>(event)->modelChangeType();
    entendus.emplace_back(event->type(), genre);
}

} // namespace

TEST_F(Decouverte, AScreenReaderHearsAFillOnceAndAPressOnACountAsOneCell)
{
    // As on a desktop where a screen reader listens; no longer once the
    // test ends, even on a failed assertion, so that no later test hears it.
    ecoute::remplaceAuditeur(entend);
    QAccessible::setActive(true);
    const auto sourd = qScopeGuard([] {
        QAccessible::setActive(false);
        ecoute::remplaceAuditeur(nullptr);
    });
    plateau(std::vector<std::string>(200, std::string(199, '.') + "*"));
    // The reader has met cells all over the board.
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&grille);
    for (int r = 0; r < 200; r += 7)
        for (int c = 0; c < 200; c += 7)
            table->tableInterface()->cellAt(r, c);
    QAccessibleInterface* rencontree = table->tableInterface()->cellAt(196, 196);
    const QString avant = rencontree->text(QAccessible::Name);
    entendus.clear();

    fenetre.decouverte(0, 0);
    QCoreApplication::processEvents();
    const auto nombre = [](QAccessible::Event type) {
        return std::count_if(entendus.begin(), entendus.end(),
                             [&](const auto& e) { return e.first == type; });
    };
    EXPECT_EQ(nombre(QAccessible::NameChanged), 0) << "no event per cell";
    ASSERT_EQ(nombre(QAccessible::TableModelChanged), 1);
    EXPECT_EQ(entendus.front().second, QAccessibleTableModelChangeEvent::DataChanged);
    // The cells it had met are still there, and say what they show now.
    EXPECT_EQ(table->tableInterface()->cellAt(196, 196), rencontree);
    EXPECT_NE(rencontree->text(QAccessible::Name), avant);

    // A single count on a fresh board: that cell alone.
    plateau({"..*", "...", "..."});
    table->tableInterface()->cellAt(0, 1);
    entendus.clear();
    fenetre.decouverte(0, 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(nombre(QAccessible::TableModelChanged), 0);
    EXPECT_GE(nombre(QAccessible::NameChanged), 1);
}
