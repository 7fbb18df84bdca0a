// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
// Test entry point for tests that need widgets: one QApplication for all,
// whose widgets a screen reader sees as the game's do.
#include "platform/accessibilite/Accessibles.h"

#include <QApplication>
#include <QFont>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
#ifdef Q_OS_WIN
    // Offscreen, Qt for Windows reads the fonts of one folder and knows no
    // other name for them: Arial is Liberation Sans, as fontconfig makes it
    // on Linux and wine's font replacements for the game on a desktop.
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
#endif
    accessibles::installe();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
