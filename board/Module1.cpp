// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/Module1.h"

#include "base/Zeros.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#if defined(_MSC_VER) && !defined(__clang__) && (defined(_M_X64) || defined(_M_IX86))
#include <xmmintrin.h>
#endif

namespace {

struct NiveauFixe {
    int rows;
    int cols;
    std::int16_t mines;
};

// Easy, intermediate and hard, in the order of their numbers; the hard
// board is taller than it is wide.
constexpr NiveauFixe niveauxFixes[] = {{9, 9, 10}, {16, 16, 40}, {26, 16, 99}};
constexpr NiveauFixe repli{9, 9, 10};

// A cell the dense placement has drawn to stay free of mines.
constexpr std::int16_t caseLibre = -2;

// 1 for a mine, 0 for a count, without a branch.
inline std::int16_t estMine(std::int16_t v)
{
    return std::int16_t(std::uint16_t(v) >> 15);
}

// floor(r * n), kept below n: with r just under 1, r * n can round up to n.
int tire(double r, int n)
{
    return std::min(static_cast<int>(r * n), n - 1);
}

// Asks for the cache line of a cell about to be written, where the compiler
// has a way to say so; elsewhere the placement is only slower.
inline void prechargePourEcrire(const void* p)
{
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(p, 1);
#elif defined(_MSC_VER) && (defined(_M_X64) || defined(_M_IX86))
    _mm_prefetch(static_cast<const char*>(p), _MM_HINT_T0);
#else
    (void)p;
#endif
}

} // namespace

Module1::Taille Module1::tailleNiveau(std::int16_t level) const
{
    if (level >= facile && level <= difficile)
        return {niveauxFixes[level].rows, niveauxFixes[level].cols};
    return taillePerso(persolignes, persocolonnes);
}

Module1::Taille Module1::taillePerso(std::int16_t lignes, std::int16_t colonnes)
{
    if (lignes == 0 || colonnes == 0)
        return {repli.rows, repli.cols};
    return {lignes, colonnes};
}

std::int16_t Module1::minesPerso(std::int16_t mines)
{
    return mines == 0 ? repli.mines : mines;
}

std::int16_t Module1::minesNiveau(std::int16_t level) const
{
    if (level >= facile && level <= difficile)
        return niveauxFixes[level].mines;
    return minesPerso(persomines);
}

void Module1::dimterrain(Terrain& board, std::int16_t level)
{
    m_generateur.Randomize();
    const Taille t = tailleNiveau(level);
    board = Terrain(t.rows, t.cols);
}

void Module1::posemines(Terrain& board, std::int16_t& mines)
{
    mines = minesNiveau(typeniveau);
    m_generateur.Randomize();
    disperseMines(board, mines);
}

void Module1::disperseMines(Terrain& board, std::int64_t mines)
{
    if (mines < 1)
        return;

    const std::int64_t cells = board.cellCount();
    if (mines > cells)
        throw std::invalid_argument(std::to_string(mines) + " mines do not fit on " + std::to_string(cells)
                                    + " cells");

    // A sparse board takes its mines one at a time, each counted into its
    // neighbours at once. A dense one would spend a coupon collector's time
    // finding the last free cells, so it draws the cells to keep free
    // instead (every set of mines stays equally likely) and counts the
    // neighbours in one pass, which also beats scattered updates once
    // mines are common.
    if (mines * 16 < cells) {
        for (std::int64_t i = 0; i < mines; ++i)
            placeUneMine(board);
        return;
    }
    if (mines * 2 <= cells) {
        marqueTirages(board, mines, Terrain::mine);
    } else {
        marqueTirages(board, cells - mines, caseLibre);
        std::int16_t* c = board.data();
        for (std::int64_t i = 0; i < cells; ++i)
            c[i] = c[i] == caseLibre ? 0 : Terrain::mine;
    }
    compteVoisins(board);
}

void Module1::placeUneMine(Terrain& board)
{
    const int R = board.UBound1() + 1;
    const int C = board.UBound2() + 1;
    int row;
    int col;
    do {
        row = tire(m_generateur.Rnd(), R);
        col = tire(m_generateur.Rnd(), C);
    } while (board(row, col) == Terrain::mine);

    board(row, col) = Terrain::mine;
    for (int r = row - 1; r <= row + 1; ++r)
        for (int c = col - 1; c <= col + 1; ++c)
            if ((r != row || c != col) && board.contient(r, c) && board(r, c) != Terrain::mine)
                ++board(r, c);
}

void Module1::marqueTirages(Terrain& board, std::int64_t combien, std::int16_t marque)
{
    const int R = board.UBound1() + 1;
    const int C = board.UBound2() + 1;
    // On a huge board each draw lands on memory far from the last one. The
    // next few cells are drawn ahead, in the same order, and fetched while
    // the earlier ones are placed; a drawn cell already taken is skipped,
    // exactly as drawing again would. Never more are drawn ahead than
    // marks remain, so the values drawn are the ones drawing one at a time
    // would use.
    struct Tirage {
        int row;
        int col;
    };
    constexpr int avance = 32;
    std::array<Tirage, avance> file;
    int tete = 0;
    int enFile = 0;
    std::int64_t reste = combien;
    while (reste > 0) {
        while (enFile < avance && enFile < reste) {
            const int row = tire(m_generateur.Rnd(), R);
            const int col = tire(m_generateur.Rnd(), C);
            prechargePourEcrire(&board(row, col));
            file[std::size_t((tete + enFile) % avance)] = {row, col};
            ++enFile;
        }
        const Tirage t = file[std::size_t(tete)];
        tete = (tete + 1) % avance;
        --enFile;
        if (board(t.row, t.col) == marque)
            continue;
        board(t.row, t.col) = marque;
        --reste;
    }
}

void Module1::compteVoisins(Terrain& board)
{
    // Row by row: the mines in each column of three rows, then the sums of
    // three such columns, less the cell itself. Plain loops over arrays that
    // the compiler turns into vector code; a mine stays -1 throughout, so
    // rows already counted still show where their mines are.
    const int R = board.rows();
    const int C = board.cols();
    const Zeros<std::int16_t> vide = alloueZeros<std::int16_t>(std::size_t(C));
    const Zeros<std::int16_t> colonnes = alloueZeros<std::int16_t>(std::size_t(C) + 2);
    std::int16_t* trois = colonnes.get() + 1;
    for (int r = 0; r < R; ++r) {
        const std::int16_t* haut = r > 0 ? &board(r - 1, 0) : vide.get();
        std::int16_t* ligne = &board(r, 0);
        const std::int16_t* bas = r + 1 < R ? &board(r + 1, 0) : vide.get();
        for (int c = 0; c < C; ++c)
            trois[c] = std::int16_t(estMine(haut[c]) + estMine(ligne[c]) + estMine(bas[c]));
        for (int c = 0; c < C; ++c) {
            const std::int16_t m = estMine(ligne[c]);
            const auto n = std::int16_t(trois[c - 1] + trois[c] + trois[c + 1] - m);
            // A mine keeps -1: every bit set.
            ligne[c] = std::int16_t(n | -m);
        }
    }
}
