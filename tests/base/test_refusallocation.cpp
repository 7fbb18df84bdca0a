// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
// The stand-in for a machine without room, which the tests of the window and
// the dialog use to refuse the storage of a board.
#include "base/RefusAllocation.h"
#include "base/Zeros.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <new>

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
