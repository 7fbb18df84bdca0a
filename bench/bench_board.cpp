// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
// Building boards: dimterrain then the mine placement, from the easy board
// to 10000 x 10000 cells with one mine in ten.
#include "bench/Processus.h"
#include "board/GenerateurHorloge.h"
#include "board/Module1.h"

#include <benchmark/benchmark.h>

namespace {

struct Cas {
    int rows;
    int cols;
    std::int64_t mines;
};

// Level 3 with the given size; the mines go through the placement directly,
// since a game's own count stops at 32767.
void BM_dimterrain_posemines(benchmark::State& state)
{
    const Cas cas{int(state.range(0)), int(state.range(1)), state.range(2)};
    GenerateurHorloge generateur(42);
    Module1 module(generateur);
    module.persolignes = std::int16_t(cas.rows);
    module.persocolonnes = std::int16_t(cas.cols);
    module.persomines = std::int16_t(std::min<std::int64_t>(cas.mines, 32767));
    module.typeniveau = Module1::perso;

    module.terrain = Terrain();
    const std::int64_t avant = processus::resident();
    processus::repartPic();
    for (auto _ : state) {
        module.dimterrain(module.terrain, module.typeniveau);
        if (cas.mines <= 32767)
            module.posemines(module.terrain, module.totalmines);
        else
            module.disperseMines(module.terrain, cas.mines);
        benchmark::DoNotOptimize(module.terrain.data());
    }
    const double cellules = double(cas.rows) * cas.cols;
    state.counters["cells"] = cellules;
    state.counters["rss_bytes_per_cell"] = double(processus::resident() - avant) / cellules;
    state.counters["peak_bytes_per_cell"] = double(processus::pic() - avant) / cellules;
}

} // namespace

BENCHMARK(BM_dimterrain_posemines)
    ->ArgNames({"rows", "cols", "mines"})
    ->Args({9, 9, 10})
    ->Args({1000, 1000, 100'000})
    ->Args({1000, 1000, 32767})
    ->Args({10000, 10000, 10'000'000})
    ->Args({10000, 10000, 32767})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK_MAIN();
