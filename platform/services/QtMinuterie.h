// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/services/Services.h"

#include <QTimer>

// A Minuterie over QTimer.
class QtMinuterie final : public Minuterie {
public:
    QtMinuterie();
    // Asked of the timer itself, so no second flag can disagree with it.
    bool Enabled() const override { return m_timer.isActive(); }
    void setEnabled(bool actif) override;
    int Interval() const override { return m_timer.interval(); }
    void setInterval(int ms) override;
    void surTimer(std::function<void()> gestionnaire) override;

private:
    QTimer m_timer;
    // May be empty, and a timeout then does nothing. A new handler replaces the last one.
    std::function<void()> m_gestionnaire;
};
