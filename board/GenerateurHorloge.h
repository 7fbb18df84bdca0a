// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "board/Generateur.h"

#include <cstdint>
#include <random>

// The game's generator: a 64-bit Mersenne twister reseeded from the clock.
class GenerateurHorloge final : public Generateur {
public:
    GenerateurHorloge() = default;
    // A fixed seed, for statistical tests and benchmarks that must repeat.
    explicit GenerateurHorloge(std::uint64_t graine)
        : m_moteur(graine)
    {
    }

    void Randomize() override;
    double Rnd() override;

private:
    std::mt19937_64 m_moteur{std::random_device{}()};
};
