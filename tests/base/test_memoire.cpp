// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
// The free memory: what the kernel, a control group's limit and the address
// space limit leave. Built and run for Windows as well, where it comes from
// GlobalMemoryStatusEx.
#include "base/Memoire.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#ifndef _WIN32
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

TEST(Memoire, TheFreeMemoryIsKnownAndPlausible)
{
    const auto libre = memoire::disponible();
    ASSERT_TRUE(libre.has_value());
    EXPECT_GT(*libre, std::int64_t(16) << 20) << "a machine that runs the tests has more";
    EXPECT_LT(*libre, std::int64_t(1) << 50);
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

// Each case in a folder of its own, with only its own files: what one
// case wrote cannot make another pass.
TEST(Memoire, AControlGroupsLimitIsReadFromItsOwnFolderOrTheMountsRoot)
{
    using Fichiers = std::vector<std::pair<std::string, std::string>>;
    const struct {
        const char* nom;
        Fichiers fichiers;
        const char* appartenance;
        std::optional<std::int64_t> reste;
    } cas[] = {
        {"version 2, its own limit",
         {{"user.slice/jeu.scope/memory.max", "1073741824\n"},
          {"user.slice/jeu.scope/memory.current", "268435456\n"}},
         "0::/user.slice/jeu.scope\n",
         std::int64_t(768) << 20},
        {"version 2, no group folder nor root limit", {}, "0::/ailleurs\n", std::nullopt},
        // In a container only its own group is mounted, at the root.
        {"version 2, over the root's limit: nothing left, not less",
         {{"memory.max", "2000\n"}, {"memory.current", "3000\n"}},
         "0::/ailleurs\n",
         0},
        // No limit of its own, "max": the mount's root is looked at next.
        {"version 2, max, then the root",
         {{"user.slice/libre.scope/memory.max", "max\n"},
          {"user.slice/libre.scope/memory.current", "4096\n"},
          {"memory.max", "8192\n"},
          {"memory.current", "4096\n"}},
         "0::/user.slice/libre.scope\n",
         4096},
        {"version 2, max and no root limit",
         {{"user.slice/libre.scope/memory.max", "max\n"},
          {"user.slice/libre.scope/memory.current", "4096\n"}},
         "0::/user.slice/libre.scope\n",
         std::nullopt},
        // Version 1, its memory controller on a line of its own.
        {"version 1, a limit",
         {{"memory/jeu/memory.limit_in_bytes", "5000\n"}, {"memory/jeu/memory.usage_in_bytes", "1000\n"}},
         "12:pids:/jeu\n4:memory:/jeu\n",
         4000},
        {"no group at all", {}, "", std::nullopt},
        // Version 1 without a limit: the largest count of whole pages, of 4
        // KiB or of 64 KiB. No limit there either, and the root is next.
        {"version 1, no limit of 4 KiB pages",
         {{"memory/libre/memory.limit_in_bytes", "9223372036854771712\n"},
          {"memory/libre/memory.usage_in_bytes", "4096\n"}},
         "4:memory:/libre\n",
         std::nullopt},
        {"version 1, no limit of 64 KiB pages",
         {{"memory/libre/memory.limit_in_bytes", "9223372036854710272\n"},
          {"memory/libre/memory.usage_in_bytes", "4096\n"}},
         "4:memory:/libre\n",
         std::nullopt},
        {"version 1, no limit, then the root",
         {{"memory/libre/memory.limit_in_bytes", "9223372036854771712\n"},
          {"memory/libre/memory.usage_in_bytes", "4096\n"},
          {"memory/memory.limit_in_bytes", "8000\n"},
          {"memory/memory.usage_in_bytes", "3000\n"}},
         "4:memory:/libre\n",
         5000},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        GroupeFactice g;
        for (const auto& [fichier, texte] : c.fichiers)
            g.ecrit(fichier, texte);
        EXPECT_EQ(g.reste(c.appartenance), c.reste);
    }
}

TEST(Memoire, AnAddressSpaceLimitLeavesWhatIsNotMappedYet)
{
    EXPECT_EQ(memoire::detail::resteAdressage(std::nullopt, 123), std::nullopt);
    EXPECT_EQ(memoire::detail::resteAdressage(std::int64_t(4) << 30, std::int64_t(1) << 30), std::int64_t(3)
                                                                                                 << 30);
    EXPECT_EQ(memoire::detail::resteAdressage(1000, 5000), 0);
}

#ifndef _WIN32

TEST(Memoire, WhatIsLeftIsTheLeastOfTheMachinesAndTheGroupsWhateverTheGroupsVersion)
{
    constexpr std::int64_t mio = std::int64_t(1) << 20;
    struct Cas {
        const char* nom;
        const char* appartenance;
        std::vector<std::pair<std::string, std::string>> fichiers;
        std::optional<std::int64_t> groupe; // what the group leaves, if it limits
    };
    const Cas table[] = {
        {"version 2, a limit",
         "0::/jeu.scope\n",
         {{"jeu.scope/memory.max", "3145728\n"}, {"jeu.scope/memory.current", "1048576\n"}},
         2 * mio},
        {"version 1, a limit",
         "4:memory:/jeu\n",
         {{"memory/jeu/memory.limit_in_bytes", "5242880\n"},
          {"memory/jeu/memory.usage_in_bytes", "2097152\n"}},
         3 * mio},
        {"version 2, max",
         "0::/jeu.scope\n",
         {{"jeu.scope/memory.max", "max\n"}, {"jeu.scope/memory.current", "4096\n"}},
         std::nullopt},
        {"version 1, no limit",
         "4:memory:/jeu\n",
         {{"memory/jeu/memory.limit_in_bytes", "9223372036854771712\n"},
          {"memory/jeu/memory.usage_in_bytes", "4096\n"}},
         std::nullopt},
    };
    for (const Cas& c : table) {
        SCOPED_TRACE(c.nom);
        GroupeFactice g;
        for (const auto& [fichier, texte] : c.fichiers)
            g.ecrit(fichier, texte);
        std::istringstream appartenance(c.appartenance);
        const auto libre = memoire::detail::disponible(appartenance, g.racine.string());
        ASSERT_TRUE(libre.has_value());
        // A group's few MiB are less than any machine that runs the tests
        // has left: they are what is left.
        if (c.groupe) {
            EXPECT_EQ(*libre, *c.groupe);
        } else {
            EXPECT_GT(*libre, std::int64_t(16) << 20) << "what the machine has";
            EXPECT_LT(*libre, std::int64_t(1) << 50);
        }
    }
}

namespace {

// Puts back what a test changed in the process, as the test ends, however
// it ends: a failed assertion returns from the test at once.
struct Garde {
    std::function<void()> remet;
    ~Garde() { remet(); }
};

} // namespace

TEST(Memoire, AnAddressSpaceLimitCountsWhatIsMappedAlready)
{
    // A gigabyte reserved and never touched takes no memory, but counts
    // against the limit all the same.
    constexpr std::size_t reserve = std::size_t(1) << 30;
    void* p = mmap(nullptr, reserve, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    ASSERT_NE(p, MAP_FAILED);
    const Garde projection([&] { munmap(p, reserve); });
    std::int64_t pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    const std::int64_t mappes = pages * std::int64_t(sysconf(_SC_PAGESIZE));
    ASSERT_GT(mappes, std::int64_t(reserve));

    // Room for 64 MiB more.
    constexpr std::int64_t marge = std::int64_t(64) << 20;
    rlimit avant{};
    ASSERT_EQ(getrlimit(RLIMIT_AS, &avant), 0);
    rlimit serre = avant;
    serre.rlim_cur = rlim_t(mappes + marge);
    if (avant.rlim_max != RLIM_INFINITY && serre.rlim_cur > avant.rlim_max)
        GTEST_SKIP() << "the address space is limited to less already";
    ASSERT_EQ(setrlimit(RLIMIT_AS, &serre), 0);
    // The limit put back whatever happens below, before the mapping goes.
    const Garde limite([&] { setrlimit(RLIMIT_AS, &avant); });
    std::istringstream sansGroupe;
    const auto libre = memoire::detail::disponible(sansGroupe, "/");

    ASSERT_TRUE(libre.has_value());
    EXPECT_LE(*libre, marge) << "the limit less what is mapped, in bytes";
    EXPECT_GT(*libre, 0);
}

#endif
