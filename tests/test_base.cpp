// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
// The general helpers under the board and the platform: zeroed storage, the
// free memory, and the stand-in for a machine without room. Built and run
// for Windows as well, where the storage and the memory come from other
// calls.
#include "Memoire.h"
#include "RefusAllocation.h"
#include "Zeros.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <new>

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
