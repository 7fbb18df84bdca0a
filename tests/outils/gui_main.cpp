// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
// Test entry point for tests that need widgets: one QApplication for all,
// whose widgets a screen reader sees as the game's do.
#include "platform/accessibilite/Accessibles.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    accessibles::installe();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
