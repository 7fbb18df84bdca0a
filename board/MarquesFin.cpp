// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/MarquesFin.h"

#include "board/HuitOctets.h"

#include <cstring>

namespace {

// Whether any of four 16-bit cells, read as one word, holds a mine (-1,
// every bit set).
bool uneMine(const std::int16_t* t)
{
    constexpr std::uint64_t uns16 = 0x0001000100010001u;
    constexpr std::uint64_t hauts16 = 0x8000800080008000u;
    const std::uint64_t v = ~huitOctets(t);
    return ((v - uns16) & ~v & hauts16) != 0;
}

} // namespace

MarquesFin::Bilan MarquesFin::pose(const Terrain& terrain, AffichageCellules affichage,
                                   const Respiration& respire)
{
    Bilan bilan;
    const int lignes = terrain.rows();
    const int colonnes = terrain.cols();
    const auto change = [&](int i, int j, std::uint8_t* v, std::uint8_t code) {
        v[j] = code;
        ++bilan.changees;
        bilan.zone = bilan.zone.unie(PlageCellules::cellule(i, j));
    };
    std::int64_t travail = 0;
    for (int i = 0; i < lignes; ++i) {
        const std::size_t base = std::size_t(i) * std::size_t(colonnes);
        std::uint8_t* v = affichage.codes + base;
        const std::int16_t* t = terrain.data() + base;
        // Only flags and covered cells can change: the library's search for
        // a byte passes over the rest of the row many cells at a time.
        const auto prochain = [&](std::uint8_t code, int j) {
            const void* p = std::memchr(v + j, code, std::size_t(colonnes - j));
            return p ? int(static_cast<const std::uint8_t*>(p) - v) : colonnes;
        };
        int drapeau = prochain(affichage.drapeau, 0);
        int couverte = prochain(AffichageCellules::couverte, 0);
        while (drapeau < colonnes || couverte < colonnes) {
            if (drapeau < couverte) {
                if (t[drapeau] != Terrain::mine)
                    change(i, drapeau, v, affichage.drapeauFaux);
                drapeau = prochain(affichage.drapeau, drapeau + 1);
                continue;
            }
            // A run of covered cells, as a lost game mostly holds: eight at
            // a time where no mine lies under them.
            int j = couverte;
            while (j < colonnes && v[j] == AffichageCellules::couverte) {
                if (j + 8 <= colonnes && !uneMine(t + j) && !uneMine(t + j + 4) && huitOctets(v + j) == 0) {
                    j += 8;
                    continue;
                }
                if (t[j] == Terrain::mine)
                    change(i, j, v, affichage.mineCachee);
                ++j;
            }
            couverte = j < colonnes ? prochain(AffichageCellules::couverte, j) : colonnes;
        }
        travail += colonnes;
        if (travail >= casesEntreRespirations) {
            travail = 0;
            if (respire)
                respire();
        }
    }
    return bilan;
}
