// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/GenerateurHorloge.h"

#include <chrono>

void GenerateurHorloge::Randomize()
{
    const auto maintenant = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    m_moteur.seed(static_cast<std::uint64_t>(maintenant));
}

double GenerateurHorloge::Rnd()
{
    // The top 53 bits make a double that is exactly uniform on [0, 1) and
    // never 1.0 (a distribution object may round up to 1.0).
    return double(m_moteur() >> 11) * 0x1.0p-53;
}
