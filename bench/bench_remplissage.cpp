// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
// The fill and the end-of-game marks alone, on plain storage: a board
// without mines opened by one press, and beside it what memory itself
// allows: fresh zeroed storage of the same bytes written once.
#include "base/Zeros.h"
#include "bench/MemoireFraiche.h"
#include "bench/Processus.h"
#include "board/MarquesFin.h"
#include "board/Remplissage.h"
#include "board/Terrain.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

// A board without mines whose cells are all in memory, as after placing
// mines all over it: untouched, the first read of each page would cost
// more than the fill.
Terrain terrainEnMemoire(int cote)
{
    Terrain terrain(cote, cote);
    std::memset(terrain.data(), 0, std::size_t(terrain.cellCount()) * sizeof(std::int16_t));
    return terrain;
}

AffichageCellules affichageDe(std::uint8_t* codes)
{
    AffichageCellules affichage;
    affichage.codes = codes;
    for (int i = 0; i < 9; ++i)
        affichage.chiffres[std::size_t(i)] = std::uint8_t(1 + i);
    affichage.drapeau = 10;
    affichage.mineCachee = 11;
    affichage.drapeauFaux = 12;
    affichage.enAttente = 254;
    return affichage;
}

// The whole board in one press, the grid's codes covered again between
// presses in the same pages: the fill's own work, without page faults.
void BM_RemplissageSeul(benchmark::State& state)
{
    const int cote = int(state.range(0));
    const Terrain terrain = terrainEnMemoire(cote);
    const std::size_t cases = std::size_t(cote) * std::size_t(cote);
    Zeros<std::uint8_t> codes = alloueZeros<std::uint8_t>(cases);
    for (auto _ : state) {
        state.PauseTiming();
        std::memset(codes.get(), 0, cases);
        state.ResumeTiming();
        auto bilan = Remplissage(terrain, affichageDe(codes.get())).depuis(cote / 2, 0);
        benchmark::DoNotOptimize(bilan);
    }
    state.counters["cases"] = double(cases);
}
BENCHMARK(BM_RemplissageSeul)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same with the grid's codes fresh from the kernel each time, as after
// a new game: the pages are zeroed as the fill first writes them.
void BM_RemplissageCodesFrais(benchmark::State& state)
{
    const int cote = int(state.range(0));
    const Terrain terrain = terrainEnMemoire(cote);
    const std::size_t cases = std::size_t(cote) * std::size_t(cote);
    for (auto _ : state) {
        state.PauseTiming();
        Zeros<std::uint8_t> codes = alloueZeros<std::uint8_t>(cases);
        state.ResumeTiming();
        auto bilan = Remplissage(terrain, affichageDe(codes.get())).depuis(cote / 2, 0);
        benchmark::DoNotOptimize(bilan);
        state.PauseTiming();
        codes.reset();
        state.ResumeTiming();
    }
    state.counters["cases"] = double(cases);
}
BENCHMARK(BM_RemplissageCodesFrais)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor: fresh zeroed storage of `octets` bytes a cell, written once.
void BM_MemoireFraiche(benchmark::State& state)
{
    const std::size_t cases = std::size_t(state.range(0)) * std::size_t(state.range(0));
    memoireFraiche(state, cases * std::size_t(state.range(1)));
    state.counters["cases"] = double(cases);
}
BENCHMARK(BM_MemoireFraiche)
    ->ArgNames({"cote", "octets_par_case"})
    ->Args({1000, 1})
    ->Args({1000, 3})
    ->Args({10000, 1})
    ->Args({10000, 3})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The end-of-game marks over a whole board: `couvert` 1 for a game lost at
// once (every cell to look at), 0 for one won after a whole-board fill.
void BM_MarquesFin(benchmark::State& state)
{
    const int cote = int(state.range(0));
    const bool couvert = state.range(1) != 0;
    Terrain terrain = terrainEnMemoire(cote);
    terrain(cote / 2, cote / 2) = Terrain::mine;
    const std::size_t cases = std::size_t(cote) * std::size_t(cote);
    Zeros<std::uint8_t> codes = alloueZeros<std::uint8_t>(cases);
    for (auto _ : state) {
        state.PauseTiming();
        std::memset(codes.get(), couvert ? 0 : 1, cases);
        state.ResumeTiming();
        benchmark::DoNotOptimize(MarquesFin::pose(terrain, affichageDe(codes.get())));
    }
    state.counters["cases"] = double(cases);
}
BENCHMARK(BM_MarquesFin)
    ->ArgNames({"cote", "couvert"})
    ->Args({10000, 0})
    ->Args({10000, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

BENCHMARK_MAIN();
