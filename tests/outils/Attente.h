// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Waiting for what a test expects instead of for a while, as Qt Test's
// QTRY_VERIFY and QTRY_COMPARE do: the events are processed until the
// condition holds, five seconds at most, then it is checked as usual, so a
// late window passes as soon as it is ready and a wrong one still fails
// with its values.
#include <QTest>

#include <gtest/gtest.h>

#define ATTEND_QUE(condition)                                                                                \
    do {                                                                                                     \
        static_cast<void>(QTest::qWaitFor([&] { return bool(condition); }, 5000));                           \
        EXPECT_TRUE(condition) << "still false after five seconds";                                          \
    } while (false)

#define ATTEND_EQ(valeur, attendu)                                                                           \
    do {                                                                                                     \
        static_cast<void>(QTest::qWaitFor([&] { return (valeur) == (attendu); }, 5000));                     \
        EXPECT_EQ(valeur, attendu) << "still different after five seconds";                                  \
    } while (false)
