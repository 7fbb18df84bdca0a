// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
// The general helpers under the board and the platform: zeroed storage, the
// free memory, and the stand-in for a machine without room. Built and run
// for Windows as well, where the storage and the memory come from other
// calls.
#include "base/Memoire.h"
#include "base/PagesPretes.h"
#include "base/PlageCellules.h"
#include "base/RefusAllocation.h"
#include "base/Zeros.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <new>
#include <random>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif

TEST(Zeros, ArraysOfEverySizeComeZeroedAndTheirsToWrite)
{
    // Either side of the size past which storage comes from the system
    // itself rather than from the heap, and one large enough to be lazy.
    constexpr std::size_t seuil = std::size_t(256) << 10;
    for (const std::size_t n : {std::size_t(0), std::size_t(1), std::size_t(1000), seuil - 1, seuil,
                                seuil + 1, std::size_t(64) << 20}) {
        SCOPED_TRACE(n);
        Zeros<std::uint32_t> z = alloueZeros<std::uint32_t>(n);
        ASSERT_NE(z.get(), nullptr) << "even an empty array is somewhere";
        if (n == 0)
            continue;
        const std::size_t dernier = n - 1;
        // One value a page, and the last: all zero, and each one's own.
        for (std::size_t i = 0; i < dernier; i += 1024)
            ASSERT_EQ(z[i], 0u) << i;
        EXPECT_EQ(z[dernier], 0u);
        for (std::size_t i = 0; i < dernier; i += 1024)
            z[i] = std::uint32_t(i + 1);
        z[dernier] = 7;
        for (std::size_t i = 0; i < dernier; i += 1024)
            ASSERT_EQ(z[i], std::uint32_t(i + 1)) << i;
    }
}

TEST(Memoire, TheFreeMemoryIsKnownAndPlausible)
{
    const auto libre = memoire::disponible();
    ASSERT_TRUE(libre.has_value());
    EXPECT_GT(*libre, std::int64_t(16) << 20) << "a machine that runs the tests has more";
    EXPECT_LT(*libre, std::int64_t(1) << 50);
}

TEST(RefusAllocation, ARuleStandsForAMachineWithoutRoomWhileItLives)
{
    EXPECT_NO_THROW(alloueZeros<char>(5000));
    {
        RefusAllocation plein([](std::size_t octets) { return octets >= 1000; });
        EXPECT_NO_THROW(alloueZeros<char>(999));
        EXPECT_THROW(alloueZeros<char>(1000), std::bad_alloc);
        EXPECT_THROW(alloueZeros<char>(std::size_t(64) << 20), std::bad_alloc);
        {
            // An inner rule speaks alone, and the outer one is back after it.
            RefusAllocation toutes([](std::size_t) { return true; });
            EXPECT_THROW(alloueZeros<char>(1), std::bad_alloc);
        }
        EXPECT_NO_THROW(alloueZeros<char>(1));
        EXPECT_THROW(alloueZeros<char>(1000), std::bad_alloc);
    }
    EXPECT_NO_THROW(alloueZeros<char>(5000));
}

namespace {

// A control group's files in a folder of the test's own, as the kernel
// would show them under /sys/fs/cgroup.
struct GroupeFactice {
    std::filesystem::path racine =
        std::filesystem::temp_directory_path() / ("vod-cgroup-" + std::to_string(std::random_device{}()));
    void ecrit(const std::string& fichier, const std::string& texte)
    {
        const auto chemin = racine / fichier;
        std::filesystem::create_directories(chemin.parent_path());
        std::ofstream(chemin) << texte;
    }
    std::optional<std::int64_t> reste(const std::string& appartenance) const
    {
        std::istringstream texte(appartenance);
        return memoire::detail::resteDuGroupe(texte, racine.string());
    }
    ~GroupeFactice() { std::filesystem::remove_all(racine); }
};

} // namespace

TEST(Memoire, AControlGroupsLimitIsReadFromItsOwnFolderOrTheMountsRoot)
{
    GroupeFactice g;
    g.ecrit("user.slice/jeu.scope/memory.max", "1073741824\n");
    g.ecrit("user.slice/jeu.scope/memory.current", "268435456\n");
    EXPECT_EQ(g.reste("0::/user.slice/jeu.scope\n"), std::int64_t(768) << 20);
    EXPECT_EQ(g.reste("0::/ailleurs\n"), std::nullopt) << "no limit at the root either";

    // In a container only its own group is mounted, at the root.
    g.ecrit("memory.max", "2000\n");
    g.ecrit("memory.current", "3000\n");
    EXPECT_EQ(g.reste("0::/ailleurs\n"), 0) << "over its limit: nothing left, not less";

    // No limit of its own, "max": the mount's root is looked at next.
    g.ecrit("user.slice/libre.scope/memory.max", "max\n");
    g.ecrit("user.slice/libre.scope/memory.current", "4096\n");
    EXPECT_EQ(g.reste("0::/user.slice/libre.scope\n"), 0);

    // Version 1, its memory controller on a line of its own.
    g.ecrit("memory/jeu/memory.limit_in_bytes", "5000\n");
    g.ecrit("memory/jeu/memory.usage_in_bytes", "1000\n");
    EXPECT_EQ(g.reste("12:pids:/jeu\n4:memory:/jeu\n"), 4000);
    EXPECT_EQ(g.reste(""), std::nullopt);
}

TEST(Memoire, AnAddressSpaceLimitLeavesWhatIsNotMappedYet)
{
    EXPECT_EQ(memoire::detail::resteAdressage(std::nullopt, 123), std::nullopt);
    EXPECT_EQ(memoire::detail::resteAdressage(std::int64_t(4) << 30, std::int64_t(1) << 30),
              std::int64_t(3) << 30);
    EXPECT_EQ(memoire::detail::resteAdressage(1000, 5000), 0);
}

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

TEST(PlageCellules, RangesHoldTheirCornersJoinAndMeetAndEmptyOnesAddNothing)
{
    const PlageCellules rien;
    const PlageCellules a{2, 3, 5, 7}; // rows 2 to 5, columns 3 to 7
    EXPECT_TRUE(rien.vide());
    EXPECT_FALSE(a.vide());
    EXPECT_FALSE(PlageCellules::cellule(4, 4).vide());
    for (const auto& [ligne, colonne, dedans] :
         {std::tuple{2, 3, true}, {5, 7, true}, {2, 7, true}, {1, 3, false}, {6, 7, false}, {5, 8, false},
          {3, 2, false}}) {
        EXPECT_EQ(a.contient(ligne, colonne), dedans) << ligne << "," << colonne;
    }

    struct Cas {
        PlageCellules x, y, unie, inter;
    };
    const Cas table[] = {
        {a, rien, a, rien},
        {rien, a, a, rien},
        {a, PlageCellules::cellule(0, 10), {0, 3, 5, 10}, rien},
        {a, {4, 0, 9, 4}, {2, 0, 9, 7}, {4, 3, 5, 4}},
        {a, {3, 4, 4, 5}, a, {3, 4, 4, 5}},
    };
    for (const Cas& c : table) {
        EXPECT_EQ(c.x.unie(c.y), c.unie);
        const PlageCellules inter = c.x.inter(c.y);
        if (c.inter.vide()) {
            EXPECT_TRUE(inter.vide());
        } else {
            EXPECT_EQ(inter, c.inter);
        }
    }
}
