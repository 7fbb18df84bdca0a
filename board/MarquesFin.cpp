// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "MarquesFin.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::uint64_t uns = 0x0101010101010101u;
constexpr std::uint64_t hauts = 0x8080808080808080u;

// Whether any of the eight bytes is 0.
bool unOctetNul(std::uint64_t v)
{
    return ((v - uns) & ~v & hauts) != 0;
}

// Whether any of four 16-bit cells, read as one word, holds a mine (-1,
// every bit set).
bool uneMine(const std::int16_t* t)
{
    constexpr std::uint64_t uns16 = 0x0001000100010001u;
    constexpr std::uint64_t hauts16 = 0x8000800080008000u;
    std::uint64_t v;
    std::memcpy(&v, t, sizeof v);
    v = ~v;
    return ((v - uns16) & ~v & hauts16) != 0;
}

} // namespace

MarquesFin::Bilan MarquesFin::pose(const Terrain& terrain, VueCellules vue, const Respiration& respire)
{
    Bilan bilan;
    const int lignes = terrain.rows();
    const int colonnes = terrain.cols();
    const std::uint64_t drapeaux = uns * vue.drapeau;
    std::int64_t travail = 0;
    for (int i = 0; i < lignes; ++i) {
        const std::size_t base = std::size_t(i) * std::size_t(colonnes);
        std::uint8_t* v = vue.codes + base;
        const std::int16_t* t = terrain.data() + base;
        int j = 0;
        while (j < colonnes) {
            // Eight cells at a time past those that can change: neither
            // covered nor flagged.
            if (j + 8 <= colonnes) {
                std::uint64_t huit;
                std::memcpy(&huit, v + j, sizeof huit);
                if (!unOctetNul(huit) && !unOctetNul(huit ^ drapeaux)) {
                    j += 8;
                    continue;
                }
                // Eight covered cells, as a lost game mostly holds, change
                // only where a mine lies.
                if (huit == 0 && !uneMine(t + j) && !uneMine(t + j + 4)) {
                    j += 8;
                    continue;
                }
            }
            const std::uint8_t code = v[j];
            const bool mine = t[j] == Terrain::mine;
            std::uint8_t nouveau = code;
            if (code == vue.drapeau && !mine)
                nouveau = vue.drapeauFaux;
            else if (code == VueCellules::couverte && mine)
                nouveau = vue.mineCachee;
            if (nouveau != code) {
                v[j] = nouveau;
                ++bilan.changees;
                if (bilan.ligne1 < bilan.ligne0)
                    bilan.ligne0 = i;
                bilan.ligne1 = i;
                bilan.colonne0 = bilan.changees == 1 ? j : std::min(bilan.colonne0, j);
                bilan.colonne1 = std::max(bilan.colonne1, j);
            }
            ++j;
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
