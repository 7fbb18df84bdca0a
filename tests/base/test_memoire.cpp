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
#include <optional>
#include <random>
#include <sstream>
#include <string>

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
