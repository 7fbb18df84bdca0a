// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
// A large grid's pages made resident behind the game's back while the
// player aims.
#include "base/PagesPretes.h"
#include "base/Zeros.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif

TEST(PagesPretes, WhatTheGameWritesMeanwhileIsKeptAndStoppingIsAlwaysPossible)
{
    constexpr std::size_t octets = std::size_t(96) << 20;
    Zeros<std::uint8_t> z = alloueZeros<std::uint8_t>(octets);
    PagesPretes pretes;
    // Written before, during and after: a press goes on while the pages
    // are readied.
    z[0] = 1;
    pretes.prepare(z.get(), octets);
    for (std::size_t i = 4096; i < octets; i += std::size_t(1) << 20)
        z[i] = std::uint8_t(i >> 20);
    pretes.attends();
    z[octets - 1] = 9;
    EXPECT_EQ(z[0], 1);
    for (std::size_t i = 4096; i < octets; i += std::size_t(1) << 20)
        ASSERT_EQ(z[i], std::uint8_t(i >> 20)) << i;
    EXPECT_EQ(z[octets - 1], 9);
    EXPECT_EQ(z[octets / 2 + 1], 0) << "untouched by the game, still zero";
#ifdef __linux__
    // Every page is there, written or not.
    const std::size_t page = std::size_t(sysconf(_SC_PAGESIZE));
    std::vector<unsigned char> presentes((octets + page - 1) / page);
    ASSERT_EQ(mincore(z.get(), octets, presentes.data()), 0);
    EXPECT_TRUE(std::all_of(presentes.begin(), presentes.end(), [](unsigned char p) { return p & 1; }));
#endif

    // Stopped at once, again and again, and given new storage: the
    // storage it was readying can go.
    for (int i = 0; i < 3; ++i) {
        Zeros<std::uint8_t> autre = alloueZeros<std::uint8_t>(octets);
        pretes.prepare(autre.get(), octets);
        pretes.arrete();
    }
    pretes.arrete();
}

#ifdef __linux__
TEST(PagesPretes, PagesTheGameNeverTouchedAreReadiedAfterAStopAsWell)
{
    // Nothing here writes or reads the storage: whatever is present came
    // from the readying alone.
    constexpr std::size_t octets = std::size_t(40) << 20;
    const std::size_t page = std::size_t(sysconf(_SC_PAGESIZE));
    const auto presentes = [&](const Zeros<std::uint8_t>& z) {
        std::vector<unsigned char> v((octets + page - 1) / page);
        EXPECT_EQ(mincore(z.get(), octets, v.data()), 0);
        return std::size_t(std::count_if(v.begin(), v.end(), [](unsigned char p) { return p & 1; }));
    };
    const std::size_t toutes = (octets + page - 1) / page;
    PagesPretes pretes;
    Zeros<std::uint8_t> premiere = alloueZeros<std::uint8_t>(octets);
    ASSERT_EQ(presentes(premiere), 0u) << "fresh storage has no page yet";
    pretes.prepare(premiere.get(), octets);
    pretes.attends();
    EXPECT_EQ(presentes(premiere), toutes);

    // A new game's storage, after the last one was stopped half way.
    Zeros<std::uint8_t> abandonnee = alloueZeros<std::uint8_t>(octets);
    pretes.prepare(abandonnee.get(), octets);
    pretes.arrete();
    Zeros<std::uint8_t> suivante = alloueZeros<std::uint8_t>(octets);
    ASSERT_EQ(presentes(suivante), 0u);
    pretes.prepare(suivante.get(), octets);
    pretes.attends();
    EXPECT_EQ(presentes(suivante), toutes);
}
#endif
