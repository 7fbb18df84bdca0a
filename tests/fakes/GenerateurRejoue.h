// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "board/Generateur.h"

#include <cstddef>
#include <stdexcept>
#include <vector>

// Replays chosen values; reseeding is only counted.
class GenerateurRejoue final : public Generateur {
public:
    GenerateurRejoue() = default;
    explicit GenerateurRejoue(std::vector<double> valeurs)
        : m_valeurs(std::move(valeurs))
    {
    }
    // Appends behind what is queued and leaves the read position alone, so a test can add draws
    // midway.
    void ajoute(std::vector<double> valeurs)
    {
        m_valeurs.insert(m_valeurs.end(), valeurs.begin(), valeurs.end());
    }
    void Randomize() override { ++reseeds; }
    double Rnd() override
    {
        // An exhausted queue throws before m_prochain moves, so a later ajoute lets the replay
        // resume.
        if (m_prochain >= m_valeurs.size())
            throw std::logic_error("the generator ran out of replayed values");
        return m_valeurs[m_prochain++];
    }
    // Successful draws only: after two, this is 2 and m_valeurs[2] comes next.
    std::size_t tires() const { return m_prochain; }
    int reseeds = 0;

private:
    std::vector<double> m_valeurs;
    std::size_t m_prochain = 0;
};
