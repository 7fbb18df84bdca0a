// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
// The flood fill and the end-of-game marks on plain data, checked against
// the fill that goes cell by cell: the same cells, the same count, and the
// same last cell looked at, on random boards and on shapes built to trip a
// fill that takes shortcuts.
#include "base/RefusAllocation.h"
#include "board/DerniereCellule.h"
#include "board/MarquesFin.h"
#include "board/Remplissage.h"
#include "board/Terrain.h"
#include "tests/outils/RemplissageReference.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace reference;

// Presses (r, c) on a copy going cell by cell and on the state itself with
// the fill, and checks they agree. The cell must be covered and without
// mined neighbours. With `pile` the fill keeps that few runs waiting.
void compare(Etat& e, int r, int c, std::size_t pile = 0)
{
    ASSERT_EQ(e.code(r, c), 0);
    ASSERT_EQ(e.terrain(r, c), 0);
    Etat attendu(e.rows(), e.cols());
    std::copy(e.terrain.data(), e.terrain.data() + e.terrain.cellCount(), attendu.terrain.data());
    attendu.codes = e.codes;
    ParCase ref{attendu};
    ref.decouverte(r, c);

    const std::string avant = dessin(e);
    const DerniereCellule::Position derniere = DerniereCellule(e.terrain, e.codes.data()).depuis(r, c);
    Remplissage fill(e.terrain, affichageDe(e.codes));
    if (pile)
        fill.limitePile(pile);
    const Remplissage::Bilan bilan = fill.depuis(r, c);

    SCOPED_TRACE(testing::Message() << "press at " << r << "," << c << " on\n" << avant);
    EXPECT_EQ(bilan.decouvertes, ref.decouvertes);
    EXPECT_EQ(derniere.row, ref.row);
    EXPECT_EQ(derniere.col, ref.col);
    ASSERT_EQ(e.codes, attendu.codes) << "after:\n" << dessin(e) << "expected:\n" << dessin(attendu);
    // The zone said to have changed holds every cell that did.
    for (int i = 0; i < e.rows(); ++i)
        for (int j = 0; j < e.cols(); ++j)
            if (attendu.code(i, j) != 0
                && avant[std::size_t(i) * std::size_t(e.cols() + 1) + std::size_t(j)] == '.') {
                ASSERT_TRUE(bilan.zone.contient(i, j)) << i << "," << j;
            }
}

// A random board with flags, and cells already shown by earlier presses,
// some of them flagged and unflagged since (a shown "0" next to a covered
// cell: the fill must not go through it).
Etat etatAuHasard(std::mt19937& alea, int rows, int cols)
{
    Etat e(rows, cols);
    const double mines = std::uniform_real_distribution(0.0, 0.22)(alea);
    const double drapeaux = std::uniform_real_distribution(0.0, 0.12)(alea);
    std::bernoulli_distribution mine(mines);
    std::bernoulli_distribution flag(drapeaux);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            if (mine(alea))
                e.poseMine(r, c);
    e.compte();
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            if (flag(alea))
                e.code(r, c) = drapeau;
    const int presses = std::uniform_int_distribution(0, 2)(alea);
    for (int p = 0; p < presses; ++p) {
        const int r = std::uniform_int_distribution(0, rows - 1)(alea);
        const int c = std::uniform_int_distribution(0, cols - 1)(alea);
        if (e.terrain(r, c) != Terrain::mine)
            ParCase{e}.decouverte(r, c);
    }
    std::bernoulli_distribution recouvre(0.1);
    for (auto& v : e.codes)
        if (v >= 1 && v <= 9 && recouvre(alea))
            v = 0;
    return e;
}

// An empty board with walls of flags drawn as text: '$' a flag, '*' a mine,
// anything else a cell without one.
Etat etatDessine(const std::vector<std::string>& lignes)
{
    Etat e(int(lignes.size()), int(lignes.front().size()));
    for (int r = 0; r < e.rows(); ++r)
        for (int c = 0; c < e.cols(); ++c)
            if (lignes[std::size_t(r)][std::size_t(c)] == '*')
                e.poseMine(r, c);
    e.compte();
    for (int r = 0; r < e.rows(); ++r)
        for (int c = 0; c < e.cols(); ++c)
            if (lignes[std::size_t(r)][std::size_t(c)] == '$')
                e.code(r, c) = drapeau;
    return e;
}

// A corridor one cell wide, winding inwards between walls of flags.
std::vector<std::string> spirale(int cote)
{
    std::vector<std::string> l(std::size_t(cote), std::string(std::size_t(cote), '$'));
    int haut = 0, bas = cote - 1, gauche = 0, droite = cote - 1;
    int r = 0, c = 0;
    l[0][0] = '.';
    const auto creuse = [&](int dr, int dc, int jusqua) {
        bool bouge = false;
        while ((dr ? r : c) != jusqua) {
            r += dr;
            c += dc;
            l[std::size_t(r)][std::size_t(c)] = '.';
            bouge = true;
        }
        return bouge;
    };
    for (;;) {
        if (c >= droite || !creuse(0, 1, droite))
            break;
        haut += 2;
        if (r >= bas || !creuse(1, 0, bas))
            break;
        droite -= 2;
        if (c <= gauche || !creuse(0, -1, gauche))
            break;
        bas -= 2;
        if (r <= haut || !creuse(-1, 0, haut))
            break;
        gauche += 2;
    }
    return l;
}

// A long corridor with a dead end of one cell beside every other cell of it.
std::vector<std::string> peigne(int longueur)
{
    std::vector<std::string> l(5, std::string(std::size_t(longueur), '$'));
    for (int c = 0; c < longueur; ++c) {
        l[2][std::size_t(c)] = '.';
        if (c % 2 == 0)
            l[c % 4 == 0 ? 1 : 3][std::size_t(c)] = '.';
    }
    return l;
}

} // namespace

TEST(Remplissage, MatchesTheCellByCellFillOnRandomBoards)
{
    std::mt19937 alea(20261213);
    for (int essai = 0; essai < 3000; ++essai) {
        const int rows = std::uniform_int_distribution(1, essai % 10 == 0 ? 60 : 16)(alea);
        const int cols = std::uniform_int_distribution(1, essai % 10 == 0 ? 60 : 16)(alea);
        Etat e = etatAuHasard(alea, rows, cols);
        std::vector<std::pair<int, int>> departs;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                if (e.code(r, c) == 0 && e.terrain(r, c) == 0)
                    departs.emplace_back(r, c);
        if (departs.empty())
            continue;
        const auto [r, c] = departs[std::uniform_int_distribution<std::size_t>(0, departs.size() - 1)(alea)];
        SCOPED_TRACE(testing::Message() << "try " << essai);
        compare(e, r, c);
        if (HasFatalFailure())
            return;
    }
}

TEST(Remplissage, AFullStackMarksRunsInTheGridAndComesBackForThem)
{
    std::mt19937 alea(7);
    for (int essai = 0; essai < 600; ++essai) {
        Etat e = etatAuHasard(alea, std::uniform_int_distribution(1, 40)(alea),
                              std::uniform_int_distribution(1, 40)(alea));
        for (int r = 0; r < e.rows(); ++r)
            for (int c = 0; c < e.cols(); ++c)
                if (e.code(r, c) == 0 && e.terrain(r, c) == 0) {
                    SCOPED_TRACE(testing::Message() << "try " << essai);
                    compare(e, r, c, std::size_t(1 + essai % 3));
                    if (HasFatalFailure())
                        return;
                    r = e.rows();
                    break;
                }
    }
}

struct Forme {
    const char* nom;
    std::vector<std::string> dessin;
};

void PrintTo(const Forme& forme, std::ostream* os)
{
    *os << forme.nom;
}

class RemplissageForme : public ::testing::TestWithParam<Forme> {};

TEST_P(RemplissageForme, EveryStartGivesTheCellByCellResult)
{
    const Forme& forme = GetParam();
    const Etat modele = etatDessine(forme.dessin);
    for (int r = 0; r < modele.rows(); ++r)
        for (int c = 0; c < modele.cols(); ++c) {
            Etat e = etatDessine(forme.dessin);
            if (e.code(r, c) != 0 || e.terrain(r, c) != 0)
                continue;
            compare(e, r, c);
            if (HasFatalFailure())
                return;
            Etat f = etatDessine(forme.dessin);
            compare(f, r, c, 1);
            if (HasFatalFailure())
                return;
        }
}

INSTANTIATE_TEST_SUITE_P(
    Formes, RemplissageForme,
    ::testing::Values(
        Forme{"OneRow", {"..$......$$...*.."}},
        Forme{"OneColumn", {".", ".", "$", ".", ".", ".", "*", ".", "."}}, Forme{"OneCell", {"."}},
        Forme{"Empty", std::vector<std::string>(7, std::string(9, '.'))},
        Forme{"RingAroundAHole",
              {".........", ".........", "...$$$...", "...$$$...", "...$$$...", ".........", "........."}},
        Forme{"RingAroundAMine",
              {".......", ".......", ".......", "...*...", ".......", ".......", "......."}},
        Forme{"FlagsCutTheRegionInTwo", {"...$....", "...$....", "...$....", "...$....", "...$...."}},
        Forme{"WallWithOneGap", {"...$....", "...$....", "........", "...$....", "...$...."}},
        Forme{"DiagonalGap", {"...$....", "...$....", "....$...", "....$...", "....$..."}},
        Forme{"Spiral", spirale(13)}, Forme{"Comb", peigne(30)},
        Forme{"Pockets", {"$.$.$.$.$.", "..........", "$.$.$.$.$.", "..........", "$.$.$.$.$."}},
        Forme{"Stairs",
              {"..$$$$$$", "$..$$$$$", "$$..$$$$", "$$$..$$$", "$$$$..$$", "$$$$$..$", "$$$$$$.."}}),
    [](const ::testing::TestParamInfo<Forme>& info) { return std::string(info.param.nom); });

TEST(Remplissage, LongShapesStayQuick)
{
    // A winding corridor and a comb whose every step cuts off a dead end:
    // a search that went over the whole rest at each step would take hours.
    Etat tournant = etatDessine(spirale(301));
    compare(tournant, 0, 0);
    Etat enPeigne = etatDessine(peigne(20001));
    compare(enPeigne, 2, 0);
}

TEST(Remplissage, WithoutRoomToFindTheLastCellTheFillStillOpensTheSameCells)
{
    // On a winding corridor the last cell needs the search and its marks;
    // a machine without room refuses them, and the press must still open
    // exactly the same cells rather than end the program.
    Etat e = etatDessine(spirale(31));
    Etat attendu = etatDessine(spirale(31));
    ParCase ref{attendu};
    ref.decouverte(0, 0);
    std::size_t refusees = 0;
    const RefusAllocation sansPlace([&](std::size_t) { return ++refusees, true; });

    DerniereCellule::Position derniere{-1, -1};
    ASSERT_NO_THROW(derniere = DerniereCellule(e.terrain, e.codes.data()).depuis(0, 0));
    EXPECT_GT(refusees, 0u) << "the search asked for no room: this tests nothing";
    EXPECT_TRUE(e.terrain.contient(derniere.row, derniere.col));
    const Remplissage::Bilan bilan = Remplissage(e.terrain, affichageDe(e.codes)).depuis(0, 0);
    EXPECT_EQ(bilan.decouvertes, ref.decouvertes);
    EXPECT_EQ(e.codes, attendu.codes);
}

TEST(Remplissage, ALongFillBreathesAndTellsHowFarItGot)
{
    Etat e(1500, 1500);
    const DerniereCellule::Position derniere = DerniereCellule(e.terrain, e.codes.data()).depuis(700, 3);
    EXPECT_EQ(derniere.row, 700);
    EXPECT_EQ(derniere.col, 4);

    std::vector<std::int64_t> souffles;
    const Remplissage::Respiration respire = [&](std::int64_t n) { souffles.push_back(n); };
    const Remplissage::Bilan bilan = Remplissage(e.terrain, affichageDe(e.codes)).depuis(700, 3, respire);
    EXPECT_EQ(bilan.decouvertes, 1500 * 1500);
    ASSERT_FALSE(souffles.empty());
    EXPECT_TRUE(std::is_sorted(souffles.begin(), souffles.end()));
    EXPECT_GT(souffles.front(), 0);
    EXPECT_LT(souffles.back(), 1500 * 1500);
}

TEST(RemplissageMarquesFin, MarksCoveredMinesAndWrongFlagsOnlyAndSaysWhereItMarked)
{
    // The area the marks are said to lie in is what the grid repaints and
    // tells a screen reader of: it must hold every mark, and no more rows
    // and columns than they span.
    std::mt19937 alea(11);
    for (int essai = 0; essai < 500; ++essai) {
        Etat e = etatAuHasard(alea, std::uniform_int_distribution(1, 40)(alea),
                              std::uniform_int_distribution(1, 40)(alea));
        // Flags on some mines, the uncovered mine somewhere.
        for (int r = 0; r < e.rows(); ++r)
            for (int c = 0; c < e.cols(); ++c)
                if (e.terrain(r, c) == Terrain::mine && e.code(r, c) == 0 && alea() % 3 == 0)
                    e.code(r, c) = alea() % 5 ? drapeau : mineMontree;
        // Counted cell by cell, not by the range's own union, which the
        // marks use.
        const MarquesAttendues attendu = marquesFin(e);
        const MarquesFin::Bilan bilan = MarquesFin::pose(e.terrain, affichageDe(e.codes));
        ASSERT_EQ(e.codes, attendu.codes) << "try " << essai;
        ASSERT_EQ(bilan.changees, attendu.changees);
        if (attendu.changees > 0) {
            ASSERT_EQ(bilan.zone, attendu.zone) << "try " << essai;
        }
    }
}
