// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/services/QtFinProgramme.h"

#include <QApplication>
#include <QWidget>

void QtFinProgramme::End()
{
    // Closing every window first stops timers and input at once, even when
    // End is reached from inside a nested event loop.
    QApplication::closeAllWindows();
    QCoreApplication::exit(0);
}
