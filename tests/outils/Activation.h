// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Makes a widget's window the active one, as a player's click on it would,
// so that the keys and the focus go there. The widget is shown first: only
// a shown window can be activated by the platform, and the way that set a
// hidden one active by hand is gone from the newer Qt.
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

inline void activeFenetre(QWidget& w)
{
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w)) << "the window never became active";
}
