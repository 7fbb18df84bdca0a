// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
// The keys that jump to the next covered cell, or to the next one beside a
// count, at their worst: a board where nothing is left to find, so that the
// search reads every cell and comes back to where it started. Beside them,
// what memory allows: one plain pass of memchr over the same bytes.
#include "base/Zeros.h"
#include "board/Reperes.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

constexpr std::uint8_t zero = 1;

// Every cell uncovered with no mine around: nothing covered to find.
struct Decouvert {
    std::size_t cases;
    Zeros<std::uint8_t> codes;
    AffichageCellules affichage;

    explicit Decouvert(int cote)
        : cases(std::size_t(cote) * std::size_t(cote))
        , codes(alloueZeros<std::uint8_t>(cases))
    {
        std::memset(codes.get(), zero, cases);
        affichage.codes = codes.get();
        for (int i = 0; i < 9; ++i)
            affichage.chiffres[std::size_t(i)] = std::uint8_t(zero + i);
        affichage.drapeau = 10;
        affichage.mineCachee = 11;
        affichage.drapeauFaux = 12;
    }
};

// One search forward from the middle of the board, timed, its cells counted.
void cherchePartout(benchmark::State& state, const Decouvert& plateau, int cote, reperes::Quoi quoi)
{
    for (auto _ : state) {
        auto trouvee = reperes::cherche(plateau.affichage, cote, cote, {cote / 2, cote / 2}, quoi,
                                        reperes::Sens::Suivante);
        benchmark::DoNotOptimize(trouvee);
    }
    state.counters["cases"] = double(plateau.cases);
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(plateau.cases));
}

void BM_RepereIntrouvable(benchmark::State& state)
{
    const int cote = int(state.range(0));
    const auto quoi = state.range(1) != 0 ? reperes::Quoi::Frontiere : reperes::Quoi::Couverte;
    const Decouvert plateau(cote);
    cherchePartout(state, plateau, cote, quoi);
}
BENCHMARK(BM_RepereIntrouvable)
    ->ArgNames({"cote", "frontiere"})
    ->Args({10000, 0})
    ->Args({10000, 1})
    ->Args({32767, 0})
    ->Args({32767, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The frontier's worst: every row holds a count, in column 0, walled off
// by flags in column 1 from the covered cells beyond, none of which touches
// a count.
void BM_FrontiereMuree(benchmark::State& state)
{
    const int cote = int(state.range(0));
    Decouvert plateau(cote);
    std::memset(plateau.codes.get(), AffichageCellules::couverte, plateau.cases);
    for (int row = 0; row < cote; ++row) {
        std::uint8_t* ligne = plateau.codes.get() + std::size_t(row) * std::size_t(cote);
        ligne[0] = plateau.affichage.chiffres[1];
        ligne[1] = plateau.affichage.drapeau;
    }
    cherchePartout(state, plateau, cote, reperes::Quoi::Frontiere);
}
BENCHMARK(BM_FrontiereMuree)->Arg(10000)->Arg(32767)->Unit(benchmark::kMillisecond)->UseRealTime();

// Harder still: a count in every fourth column of every row, each fenced
// by flags from the covered cells between: the counts themselves are many.
void BM_FrontiereTreillis(benchmark::State& state)
{
    const int cote = int(state.range(0));
    Decouvert plateau(cote);
    for (std::size_t i = 0; i < plateau.cases; ++i) {
        const std::size_t col = i % std::size_t(cote);
        plateau.codes.get()[i] = col % 4 == 0   ? plateau.affichage.chiffres[1]
                                 : col % 2 == 1 ? plateau.affichage.drapeau
                                                : AffichageCellules::couverte;
    }
    cherchePartout(state, plateau, cote, reperes::Quoi::Frontiere);
}
BENCHMARK(BM_FrontiereTreillis)->Arg(10000)->Arg(32767)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor: looking for a covered cell's 0 in the same bytes with memchr.
void BM_Memchr(benchmark::State& state)
{
    const int cote = int(state.range(0));
    const Decouvert plateau(cote);
    for (auto _ : state) {
        const void* trouve = std::memchr(plateau.codes.get(), AffichageCellules::couverte, plateau.cases);
        benchmark::DoNotOptimize(trouve);
    }
    state.counters["cases"] = double(plateau.cases);
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(plateau.cases));
}
BENCHMARK(BM_Memchr)->Arg(10000)->Arg(32767)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
