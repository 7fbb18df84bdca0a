// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/services/QtMinuterie.h"

QtMinuterie::QtMinuterie()
{
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
        if (m_gestionnaire)
            m_gestionnaire();
    });
}

void QtMinuterie::setEnabled(bool actif)
{
    // Enabling a running timer keeps its period going rather than
    // restarting it.
    if (actif && !m_timer.isActive())
        m_timer.start();
    else if (!actif)
        m_timer.stop();
}

void QtMinuterie::setInterval(int ms)
{
    // QTimer restarts a running timer on every setInterval; the clock writes
    // the same interval at every tick, which must not shift its period.
    if (ms != m_timer.interval())
        m_timer.setInterval(ms);
}

void QtMinuterie::surTimer(std::function<void()> gestionnaire)
{
    m_gestionnaire = std::move(gestionnaire);
}
