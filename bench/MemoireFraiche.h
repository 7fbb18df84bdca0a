// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Zeros.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>

// The floor under any work that fills fresh storage: as many bytes taken
// zeroed from the system and written once. A fill that writes each byte it
// touches once cannot go faster than this on the same machine and run.
inline void memoireFraiche(benchmark::State& state, std::size_t octets)
{
    for (auto _ : state) {
        Zeros<std::uint8_t> tampon = alloueZeros<std::uint8_t>(octets);
        std::memset(tampon.get(), 1, octets);
        benchmark::DoNotOptimize(tampon.get());
        state.PauseTiming();
        tampon.reset();
        state.ResumeTiming();
    }
}
