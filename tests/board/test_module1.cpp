// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
// The board model: sizes per level, mine placement and neighbour counts.
#include "board/GenerateurHorloge.h"
#include "board/Module1.h"
#include "tests/fakes/GenerateurRejoue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <ostream>
#include <set>
#include <stdexcept>

namespace {

struct Cas {
    const char* nom;
    std::int16_t niveau;
    std::int16_t lignes, colonnes, mines; // custom values
    int rowsAttendus, colsAttendus;
    std::int16_t minesAttendues;
};

// Named by its case: printing the raw bytes would read the padding.
void PrintTo(const Cas& cas, std::ostream* os)
{
    *os << cas.nom;
}

class Module1TailleNiveau : public ::testing::TestWithParam<Cas> {};

int compteMines(const Terrain& t)
{
    int n = 0;
    for (int r = 0; r <= t.UBound1(); ++r)
        for (int c = 0; c <= t.UBound2(); ++c)
            n += t(r, c) == Terrain::mine;
    return n;
}

// A new game's board for the level and the custom values a player chose,
// sized and not yet mined.
void dimensionne(Module1& m, std::int16_t niveau, std::int16_t lignes, std::int16_t colonnes,
                 std::int16_t mines)
{
    m.typeniveau = niveau;
    m.persolignes = lignes;
    m.persocolonnes = colonnes;
    m.persomines = mines;
    m.dimterrain(m.terrain, niveau);
}

// Every cell that is no mine holds the number of mines around it.
void verifieComptes(const Terrain& t)
{
    for (int r = 0; r <= t.UBound1(); ++r)
        for (int c = 0; c <= t.UBound2(); ++c) {
            if (t(r, c) == Terrain::mine)
                continue;
            int n = 0;
            for (int i = r - 1; i <= r + 1; ++i)
                for (int j = c - 1; j <= c + 1; ++j)
                    n += t.contient(i, j) && t(i, j) == Terrain::mine;
            ASSERT_EQ(t(r, c), n) << "cell (" << r << ", " << c << ")";
        }
}

} // namespace

TEST_P(Module1TailleNiveau, BuildsTheLevelsBoardWithItsMines)
{
    const Cas& cas = GetParam();
    GenerateurHorloge generateur(42);
    Module1 m(generateur);
    dimensionne(m, cas.niveau, cas.lignes, cas.colonnes, cas.mines);
    EXPECT_EQ(m.terrain.UBound1(), cas.rowsAttendus - 1);
    EXPECT_EQ(m.terrain.UBound2(), cas.colsAttendus - 1);

    m.posemines(m.terrain, m.totalmines);
    EXPECT_EQ(m.totalmines, cas.minesAttendues);
    EXPECT_EQ(compteMines(m.terrain), std::max<int>(cas.minesAttendues, 0));
    verifieComptes(m.terrain);
}

INSTANTIATE_TEST_SUITE_P(
    Niveaux, Module1TailleNiveau,
    ::testing::Values(Cas{"facile", Module1::facile, 0, 0, 0, 9, 9, 10},
                      Cas{"intermediaire", Module1::intermediaire, 0, 0, 0, 16, 16, 40},
                      Cas{"difficile_plus_haut_que_large", Module1::difficile, 0, 0, 0, 26, 16, 99},
                      Cas{"fixe_ignore_perso", Module1::intermediaire, 5, 5, 5, 16, 16, 40},
                      Cas{"perso", Module1::perso, 20, 30, 50, 20, 30, 50},
                      Cas{"perso_lignes_0_repli_9x9", Module1::perso, 0, 20, 30, 9, 9, 30},
                      Cas{"perso_colonnes_0_repli_9x9", Module1::perso, 20, 0, 0, 9, 9, 10},
                      Cas{"perso_mines_0_repli_10", Module1::perso, 20, 30, 0, 20, 30, 10},
                      Cas{"perso_jamais_fixe", Module1::perso, 0, 0, 0, 9, 9, 10},
                      Cas{"perso_plein", Module1::perso, 5, 7, 35, 5, 7, 35},
                      Cas{"perso_presque_plein", Module1::perso, 5, 7, 34, 5, 7, 34},
                      Cas{"perso_une_case_une_mine", Module1::perso, 1, 1, 1, 1, 1, 1},
                      Cas{"perso_une_ligne", Module1::perso, 1, 40, 3, 1, 40, 3},
                      Cas{"perso_mines_negatives", Module1::perso, 4, 4, -3, 4, 4, -3},
                      Cas{"perso_dense_moitie", Module1::perso, 10, 10, 50, 10, 10, 50},
                      Cas{"perso_moyen", Module1::perso, 30, 30, 100, 30, 30, 100}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST(Module1Posemines, ReplaysRowThenColumnAndCountsNeighbours)
{
    // One mine in the bottom-right corner of the easy board, drawn as row
    // 8 then column 8.
    GenerateurRejoue gen;
    Module1 m(gen);
    dimensionne(m, Module1::perso, 9, 9, 1);
    gen.ajoute({8.5 / 9, 8.5 / 9});
    m.posemines(m.terrain, m.totalmines);
    EXPECT_EQ(m.terrain(8, 8), -1);
    EXPECT_EQ(m.terrain(7, 7), 1);
    EXPECT_EQ(m.terrain(7, 8), 1);
    EXPECT_EQ(m.terrain(8, 7), 1);
    EXPECT_EQ(m.terrain(6, 6), 0);
    EXPECT_EQ(m.terrain(0, 0), 0);
    EXPECT_EQ(gen.reseeds, 2) << "dimterrain and posemines each reseed";
}

TEST(Module1Posemines, RedrawsBothCoordinatesOnAMineAndKeepsNeighbouringMines)
{
    // Draws on 3 x 9 cells: (0,0); then (0,0) again, a mine, so row and
    // column are both drawn anew: (1,1).
    GenerateurRejoue gen({0.0, 0.0, 0.0, 0.0, 0.5, 1.5 / 9});
    Module1 m(gen);
    dimensionne(m, Module1::perso, 3, 9, 2);
    m.posemines(m.terrain, m.totalmines);
    EXPECT_EQ(gen.tires(), 6u);
    EXPECT_EQ(m.terrain(0, 0), -1);
    EXPECT_EQ(m.terrain(1, 1), -1);
    EXPECT_EQ(m.terrain(0, 1), 2) << "a cell that touches both mines";
    EXPECT_EQ(m.terrain(1, 0), 2);
    EXPECT_EQ(m.terrain(2, 2), 1);
    EXPECT_EQ(m.terrain(0, 2), 1);
}

TEST(Module1Posemines, ValueJustBelowOneStaysOnTheBoard)
{
    GenerateurRejoue gen({0.99999999999999989, 0.99999999999999989});
    Module1 m(gen);
    dimensionne(m, Module1::perso, 32767, 3, 1);
    m.posemines(m.terrain, m.totalmines);
    EXPECT_EQ(m.terrain(32766, 2), -1);
}

TEST(Module1Posemines, NegativeCountPlacesNothingAndDrawsNothing)
{
    GenerateurRejoue gen;
    Module1 m(gen);
    dimensionne(m, Module1::perso, 4, 4, -7);
    m.posemines(m.terrain, m.totalmines);
    EXPECT_EQ(m.totalmines, -7);
    EXPECT_EQ(gen.tires(), 0u);
    EXPECT_EQ(compteMines(m.terrain), 0);
}

TEST(Module1Dimterrain, NewBoardKeepsNothingOfTheOldOne)
{
    GenerateurHorloge gen(7);
    Module1 m(gen);
    dimensionne(m, Module1::perso, 6, 6, 36);
    m.posemines(m.terrain, m.totalmines);
    ASSERT_EQ(compteMines(m.terrain), 36);
    m.dimterrain(m.terrain, Module1::perso);
    EXPECT_EQ(compteMines(m.terrain), 0);
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c)
            EXPECT_EQ(m.terrain(r, c), 0);
}

TEST(Module1Preconditions, RefuseWhatCannotBeBuiltAndKeepTheBoard)
{
    GenerateurHorloge gen(1);
    Module1 m(gen);
    m.dimterrain(m.terrain, Module1::facile);
    m.posemines(m.terrain, m.totalmines);
    const Terrain* avant = &m.terrain;
    const std::int16_t coin = m.terrain(0, 0);

    m.persolignes = -5;
    m.persocolonnes = 9;
    EXPECT_THROW(m.dimterrain(m.terrain, Module1::perso), std::invalid_argument);
    EXPECT_EQ(m.terrain.UBound1(), 8) << "the old board stays";
    EXPECT_EQ(&m.terrain, avant);
    EXPECT_EQ(m.terrain(0, 0), coin);

    dimensionne(m, Module1::perso, 3, 3, 10);
    EXPECT_THROW(m.posemines(m.terrain, m.totalmines), std::invalid_argument);
    EXPECT_EQ(compteMines(m.terrain), 0) << "nothing placed before the refusal";
}

// Every set of k mines among n cells must be as likely as any other, on the
// sparse path (one mine at a time), the middle one (marks then counting) and
// the dense one (drawing the cells kept free).
class Module1Uniformite : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(Module1Uniformite, EverySetOfMinesIsEquallyLikely)
{
    const auto [cellules, mines] = GetParam();
    GenerateurHorloge gen(20261213);
    // Randomize would reseed from the clock; a fixed stream keeps the test
    // repeatable, so reseeding is skipped here.
    struct SansReseed final : Generateur {
        GenerateurHorloge& g;
        explicit SansReseed(GenerateurHorloge& g)
            : g(g)
        {
        }
        void Randomize() override {}
        double Rnd() override { return g.Rnd(); }
    } fixe(gen);
    Module1 m(fixe);

    std::map<std::uint64_t, int> vus;
    const int tirages = 30000;
    for (int i = 0; i < tirages; ++i) {
        dimensionne(m, Module1::perso, 1, std::int16_t(cellules), std::int16_t(mines));
        m.posemines(m.terrain, m.totalmines);
        std::uint64_t masque = 0;
        for (int c = 0; c < cellules; ++c)
            if (m.terrain(0, c) == Terrain::mine)
                masque |= std::uint64_t(1) << c;
        ++vus[masque];
    }
    // n choose k subsets, each expected tirages / subsets times.
    double sousEnsembles = 1;
    for (int i = 0; i < mines; ++i)
        sousEnsembles = sousEnsembles * (cellules - i) / (i + 1);
    ASSERT_EQ(vus.size(), std::size_t(sousEnsembles));
    const double attendu = tirages / sousEnsembles;
    double khi2 = 0;
    for (const auto& [masque, n] : vus)
        khi2 += (n - attendu) * (n - attendu) / attendu;
    // Six standard deviations above the mean of the chi-square law: a fault
    // shows, chance does not.
    const double ddl = sousEnsembles - 1;
    EXPECT_LT(khi2, ddl + 6 * std::sqrt(2 * ddl));
}

INSTANTIATE_TEST_SUITE_P(Chemins, Module1Uniformite,
                         ::testing::Values(std::pair{34, 2}, // sparse, one at a time
                                           std::pair{8, 2},  // marks, then one counting pass
                                           std::pair{8, 4},  // half the cells
                                           std::pair{8, 6},  // dense: free cells drawn
                                           std::pair{6, 5}));

// Counting runs row by row over whole boards: every shape, including single
// rows and columns, and every way of placing, must count every neighbour.
TEST(Module1DisperseMines, EveryShapeAndDensityGetsItsMinesAndCounts)
{
    struct Forme {
        int rows, cols;
        std::int64_t mines;
    };
    const Forme formes[] = {
        {1, 1, 1},    {1, 17, 9},    {17, 1, 9},    {2, 2, 3},      {3, 5, 2},      {3, 5, 13},
        {37, 53, 90}, {37, 53, 200}, {37, 53, 980}, {37, 53, 1900}, {64, 65, 4160},
    };
    GenerateurHorloge gen(7);
    Module1 m(gen);
    for (const Forme& f : formes) {
        SCOPED_TRACE(std::to_string(f.rows) + " x " + std::to_string(f.cols) + ", " + std::to_string(f.mines)
                     + " mines");
        m.terrain = Terrain(f.rows, f.cols);
        m.disperseMines(m.terrain, f.mines);
        EXPECT_EQ(compteMines(m.terrain), f.mines);
        verifieComptes(m.terrain);
    }
}
