// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "board/Generateur.h"

#include <cstdint>
#include <random>

// A generator with a fixed stream: reseeding from the clock is skipped, so a
// run can be repeated exactly.
class GenerateurFixe final : public Generateur {
public:
    explicit GenerateurFixe(std::uint64_t graine = 1)
        : m_moteur(graine)
    {
    }
    void Randomize() override {}
    double Rnd() override { return double(m_moteur() >> 11) * 0x1.0p-53; }

private:
    std::mt19937_64 m_moteur;
};
