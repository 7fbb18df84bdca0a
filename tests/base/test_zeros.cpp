// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
// Zeroed storage for the large arrays, from the heap or from the system
// itself past a size; built and run for Windows as well, where it comes from
// VirtualAlloc.
#include "base/Zeros.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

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
