// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
// The cells a player by ear jumps to: the next covered cell, and the next
// covered cell beside an uncovered count, either way and round the board.
#include "board/Reperes.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace reperes {
void PrintTo(const Case& c, std::ostream* os)
{
    *os << "(" << c.row << ", " << c.col << ")";
}
} // namespace reperes

namespace {

using reperes::Case;
using reperes::Quoi;
using reperes::Sens;

// A board drawn as text: '.' covered, '0'-'8' a count, 'F' a flag, '#' a
// mine shown at the end. Codes as the game gives them: covered is 0, and
// each other state has a code of its own.
struct Plateau {
    std::vector<std::uint8_t> codes;
    AffichageCellules affichage;
    int rows;
    int cols;

    explicit Plateau(const std::vector<std::string>& lignes)
        : rows(int(lignes.size()))
        , cols(int(lignes.front().size()))
    {
        for (int i = 0; i < 9; ++i)
            affichage.chiffres[std::size_t(i)] = std::uint8_t(10 + i);
        affichage.drapeau = 30;
        affichage.mineCachee = 31;
        for (const std::string& ligne : lignes)
            for (char c : ligne)
                codes.push_back(c == '.'   ? AffichageCellules::couverte
                                : c == 'F' ? affichage.drapeau
                                : c == '#' ? affichage.mineCachee
                                           : std::uint8_t(10 + (c - '0')));
        affichage.codes = codes.data();
    }

    std::optional<Case> cherche(Case depuis, Quoi quoi, Sens sens) const
    {
        return reperes::cherche(affichage, rows, cols, depuis, quoi, sens);
    }
};

constexpr auto avant = Sens::Suivante;
constexpr auto arriere = Sens::Precedente;
constexpr auto couverte = Quoi::Couverte;
constexpr auto frontiere = Quoi::Frontiere;

TEST(Reperes, TheNextCellOfEachKindEitherWayAndRoundTheBoard)
{
    // The frontier, in reading order: (0, 4), (1, 3), (2, 0), (2, 3) and
    // (3, 0) to (3, 3); (2, 4) and (3, 4) are covered but touch no count,
    // and (1, 4) is flagged.
    const Plateau p({"0001.", "012.F", ".12..", "....."});
    const struct {
        Case depuis;
        Quoi quoi;
        Sens sens;
        std::optional<Case> attendue;
    } cas[] = {
        {{0, 0}, couverte, avant, Case{0, 4}},
        {{0, 4}, couverte, avant, Case{1, 3}},
        {{1, 3}, couverte, avant, Case{2, 0}} /* the flag is passed over */,
        {{0, 0}, couverte, arriere, Case{3, 4}} /* round the board */,
        {{3, 4}, couverte, avant, Case{0, 4}} /* round the other way */,
        {{2, 0}, couverte, arriere, Case{1, 3}},
        {{2, 3}, couverte, avant, Case{2, 4}},
        {{2, 3}, frontiere, avant, Case{3, 0}} /* (2, 4) touches no count */,
        {{0, 0}, frontiere, avant, Case{0, 4}},
        {{0, 4}, frontiere, avant, Case{1, 3}},
        {{1, 3}, frontiere, avant, Case{2, 0}} /* the flag is passed over */,
        {{2, 0}, frontiere, avant, Case{2, 3}},
        {{3, 3}, frontiere, avant, Case{0, 4}} /* round the board */,
        {{0, 4}, frontiere, arriere, Case{3, 3}} /* round backwards */,
        {{3, 0}, frontiere, arriere, Case{2, 3}},
    };
    for (const auto& c : cas)
        EXPECT_EQ(p.cherche(c.depuis, c.quoi, c.sens), c.attendue)
            << "from (" << c.depuis.row << ", " << c.depuis.col << ") kind " << int(c.quoi) << " way "
            << int(c.sens);
}

TEST(Reperes, TheCellSearchedFromIsNeverTheAnswer)
{
    const Plateau seule({"1.", "11"});
    EXPECT_EQ(seule.cherche({0, 1}, couverte, avant), std::nullopt);
    EXPECT_EQ(seule.cherche({0, 1}, frontiere, arriere), std::nullopt);
    EXPECT_EQ(seule.cherche({1, 1}, frontiere, arriere), (Case{0, 1}));

    const Plateau decouvert({"01", "1#"});
    EXPECT_EQ(decouvert.cherche({0, 0}, couverte, avant), std::nullopt) << "a mine shown is no covered cell";
    const Plateau neuf({"...", "..."});
    EXPECT_EQ(neuf.cherche({0, 0}, frontiere, avant), std::nullopt) << "no count yet, no frontier";
    EXPECT_EQ(neuf.cherche({1, 2}, couverte, avant), (Case{0, 0}));
    EXPECT_EQ(neuf.cherche({5, 0}, couverte, avant), std::nullopt) << "from outside the board";
}

// A wide board, to pass over cells eight at a time and stop in the middle
// of a word: the only frontier cells lie far apart on one row, and
// elsewhere in rows full of counts or full of covered cells.
TEST(Reperes, WideRowsAreSearchedWholeWhateverTheirWidth)
{
    for (const int cols : {7, 8, 9, 63, 64, 65, 1000}) {
        std::vector<std::string> lignes(5, std::string(std::size_t(cols), '.'));
        lignes[4] = std::string(std::size_t(cols), '1');
        lignes[1][std::size_t(cols - 1)] = '2';
        const Plateau p(lignes);
        EXPECT_EQ(p.cherche({0, 0}, frontiere, avant), (Case{0, cols - 2})) << cols;
        EXPECT_EQ(p.cherche({0, cols - 2}, frontiere, avant), (Case{0, cols - 1})) << cols;
        EXPECT_EQ(p.cherche({0, cols - 1}, frontiere, avant), (Case{1, cols - 2})) << cols;
        EXPECT_EQ(p.cherche({2, cols - 1}, frontiere, avant), (Case{3, 0})) << cols;
        EXPECT_EQ(p.cherche({3, 0}, frontiere, arriere), (Case{2, cols - 1})) << cols;
        EXPECT_EQ(p.cherche({3, cols - 1}, couverte, avant), (Case{0, 0})) << cols;
    }
}

// Flags between the counts and the covered cells: every row holds a count,
// and the only covered cells beside one are far apart.
TEST(Reperes, CountsWalledOffByFlagsAreNoFrontier)
{
    const Plateau p({"1F......", "1F......", "1F....1.", "1F......", "1F......"});
    EXPECT_EQ(p.cherche({0, 0}, frontiere, avant), (Case{1, 5}));
    EXPECT_EQ(p.cherche({1, 7}, frontiere, avant), (Case{2, 5}));
    EXPECT_EQ(p.cherche({3, 7}, frontiere, avant), (Case{1, 5})) << "round the board";
    EXPECT_EQ(p.cherche({1, 5}, frontiere, arriere), (Case{3, 7})) << "round backwards";
    EXPECT_EQ(p.cherche({2, 7}, frontiere, arriere), (Case{2, 5}));
}

// Every answer on many small boards of every kind, beside the plainest
// search there is: cell after cell in reading order, from the next one.
TEST(Reperes, AnswersAsCellAfterCellWouldOnAnyBoard)
{
    const char etats[] = {'.', '.', '.', '1', '0', 'F', '#'};
    std::uint32_t graine = 12345;
    const auto hasard = [&](std::uint32_t n) {
        graine = graine * 1103515245u + 12345u;
        return (graine >> 16) % n;
    };
    for (int essai = 0; essai < 300; ++essai) {
        const int rows = 1 + int(hasard(5));
        const int cols = 1 + int(hasard(19));
        std::vector<std::string> lignes(std::size_t(rows), std::string(std::size_t(cols), '.'));
        // Boards from nearly all covered to nearly all uncovered.
        const std::uint32_t part = 1 + hasard(6);
        for (auto& ligne : lignes)
            for (char& c : ligne)
                c = hasard(7) < part ? etats[3 + hasard(4)] : '.';
        const Plateau p(lignes);
        const auto est = [&](int r, int c, Quoi quoi) {
            if (lignes[std::size_t(r)][std::size_t(c)] != '.')
                return false;
            if (quoi == couverte)
                return true;
            for (int i = r - 1; i <= r + 1; ++i)
                for (int j = c - 1; j <= c + 1; ++j)
                    if (i >= 0 && i < rows && j >= 0 && j < cols
                        && std::isdigit(lignes[std::size_t(i)][std::size_t(j)]))
                        return true;
            return false;
        };
        const int cases = rows * cols;
        for (int depuis = 0; depuis < cases; ++depuis)
            for (const Quoi quoi : {couverte, frontiere})
                for (const Sens sens : {avant, arriere}) {
                    std::optional<Case> attendue;
                    for (int k = 1; k < cases && !attendue; ++k) {
                        const int n = sens == avant ? (depuis + k) % cases : (depuis - k + cases) % cases;
                        if (est(n / cols, n % cols, quoi))
                            attendue = Case{n / cols, n % cols};
                    }
                    ASSERT_EQ(p.cherche({depuis / cols, depuis % cols}, quoi, sens), attendue)
                        << "from (" << depuis / cols << ", " << depuis % cols << ") kind " << int(quoi)
                        << " way " << int(sens) << " on\n"
                        << [&] {
                               std::string s;
                               for (const auto& l : lignes)
                                   s += l + "\n";
                               return s;
                           }();
                }
    }
}

} // namespace
