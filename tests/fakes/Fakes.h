// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/services/Services.h"
#include "tests/fakes/GenerateurRejoue.h"

#include <QString>

#include <deque>
#include <functional>
#include <stdexcept>
#include <vector>

// Stand-ins for the runtime's services, so the game runs in a test without a
// screen and without a player.

// Records every box; answers from a queue, No when it is empty. A hook can
// look at the game while the box "waits".
class BoiteFactice final : public BoiteMessage {
public:
    struct Appel {
        QString prompt;
        int boutons;
        QString description;
    };
    int MsgBox(const QString& prompt, int boutons, const QString& description = {}) override
    {
        appels.push_back({prompt, boutons, description});
        if (pendant)
            pendant(prompt);
        if (boutons == vbOKOnly)
            return vbOK;
        if (reponses.empty())
            return vbNo;
        const int r = reponses.front();
        reponses.pop_front();
        return r;
    }
    std::vector<Appel> appels;
    std::deque<int> reponses;
    std::function<void(const QString&)> pendant;
};

// Runs a scenario against the dialog instead of waiting for a player.
class ModalFactice final : public AffichageModal {
public:
    void montreModal(QDialog& dialogue) override
    {
        ++ouvertures;
        if (scenario)
            scenario(dialogue);
    }
    std::function<void(QDialog&)> scenario;
    int ouvertures = 0;
};

class FinFactice final : public FinProgramme {
public:
    void End() override { ++fins; }
    int fins = 0;
};

// A timer that ticks when the test says so, and only while enabled.
class MinuterieFactice final : public Minuterie {
public:
    bool Enabled() const override { return m_actif; }
    void setEnabled(bool actif) override { m_actif = actif; }
    int Interval() const override { return m_intervalle; }
    void setInterval(int ms) override { m_intervalle = ms; }
    void surTimer(std::function<void()> gestionnaire) override { m_gestionnaire = std::move(gestionnaire); }
    // One tick, as the runtime would deliver it; false when disabled.
    bool tic()
    {
        if (!m_actif || !m_gestionnaire)
            return false;
        m_gestionnaire();
        return true;
    }

private:
    bool m_actif = false;
    int m_intervalle = 0;
    std::function<void()> m_gestionnaire;
};
