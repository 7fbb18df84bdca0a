// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/Remplissage.h"

#include "board/HuitOctets.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

namespace {

// Runs kept waiting at most: under a megabyte, and on real boards the stack
// holds a handful.
constexpr std::size_t capaciteVoulue = std::size_t(1) << 16;
// What the fill still has when the machine cannot give it the above.
constexpr std::size_t capaciteSecours = 256;

// The first column from x on whose cell is not both covered and without a
// mined neighbour; eight cells at a time where the run is long, as it is
// on an empty board.
std::int32_t finDeZeros(const std::uint8_t* v, const std::int16_t* t, std::int32_t x, std::int32_t colonnes)
{
    while (x + 8 <= colonnes && (huitOctets(v + x) | huitOctets(t + x) | huitOctets(t + x + 4)) == 0)
        x += 8;
    while (x < colonnes && v[x] == AffichageCellules::couverte && t[x] == 0)
        ++x;
    return x;
}

// The same, going left: the first column at or before x that is not.
std::int32_t debutDeZeros(const std::uint8_t* v, const std::int16_t* t, std::int32_t x)
{
    while (x >= 8 && (huitOctets(v + x - 7) | huitOctets(t + x - 7) | huitOctets(t + x - 3)) == 0)
        x -= 8;
    while (x >= 0 && v[x] == AffichageCellules::couverte && t[x] == 0)
        --x;
    return x;
}

} // namespace

Remplissage::Remplissage(const Terrain& terrain, AffichageCellules affichage)
    : m_terrain(terrain)
    , m_affichage(affichage)
    , m_lignes(terrain.rows())
    , m_colonnes(terrain.cols())
    , m_limite(capaciteVoulue)
{
}

Remplissage::Bilan Remplissage::depuis(int row, int col, const Respiration& respire)
{
    Segment secours[capaciteSecours];
    std::unique_ptr<Segment[]> tas;
    try {
        tas.reset(new Segment[m_limite]);
        m_pile = tas.get();
        m_capacite = m_limite;
    } catch (const std::bad_alloc&) {
        m_pile = secours;
        m_capacite = std::min(m_limite, capaciteSecours);
    }
    m_hauteur = 0;
    m_attente0 = 0;
    m_attente1 = -1;
    m_bilan = {};
    m_bilan.zone = PlageCellules::cellule(row, col);
    m_travail = 0;
    m_respire = respire ? &respire : nullptr;

    ouvreSegment(row, col);
    for (;;) {
        while (m_hauteur > 0) {
            const Segment s = m_pile[--m_hauteur];
            examineVoisins(s);
            respireSiTemps();
        }
        if (m_attente1 < m_attente0)
            break;
        reprendAttente();
    }
    m_pile = nullptr;
    m_respire = nullptr;
    return m_bilan;
}

std::int32_t Remplissage::ouvreSegment(std::int32_t ligne, std::int32_t x)
{
    const std::size_t base = std::size_t(ligne) * std::size_t(m_colonnes);
    const std::int16_t* t = m_terrain.data() + base;
    std::uint8_t* v = m_affichage.codes + base;

    std::int32_t a = debutDeZeros(v, t, x - 1) + 1;
    std::int32_t b = finDeZeros(v, t, x + 1, m_colonnes) - 1;
    // With no room left on the stack the run is marked in the grid itself,
    // to be taken up again once the stack has emptied.
    const bool place = m_hauteur < m_capacite;
    std::memset(v + a, place ? m_affichage.chiffres[0] : m_affichage.enAttente, std::size_t(b - a + 1));
    if (place) {
        m_pile[m_hauteur++] = {ligne, a, b};
    } else {
        metEnAttente(ligne, ligne);
    }
    m_bilan.decouvertes += b - a + 1;
    const std::int32_t fin = b;
    // The cells just past the run touch it: uncovered with their counts,
    // unless they are flagged or already shown.
    if (a > 0 && v[a - 1] == AffichageCellules::couverte && t[a - 1] > 0) {
        --a;
        v[a] = m_affichage.chiffres[std::size_t(t[a])];
        ++m_bilan.decouvertes;
    }
    if (b + 1 < m_colonnes && v[b + 1] == AffichageCellules::couverte && t[b + 1] > 0) {
        ++b;
        v[b] = m_affichage.chiffres[std::size_t(t[b])];
        ++m_bilan.decouvertes;
    }
    etendZone(ligne, a, b);
    m_travail += b - a + 1;
    return fin;
}

void Remplissage::etendZone(std::int32_t ligne, std::int32_t debut, std::int32_t fin)
{
    m_bilan.zone = m_bilan.zone.unie({ligne, debut, ligne, fin});
}

void Remplissage::examineVoisins(const Segment& s)
{
    const std::int32_t x0 = std::max(s.debut - 1, 0);
    const std::int32_t x1 = std::min(s.fin + 1, m_colonnes - 1);
    for (const std::int32_t ligne : {s.ligne - 1, s.ligne + 1}) {
        if (ligne < 0 || ligne >= m_lignes)
            continue;
        const std::size_t base = std::size_t(ligne) * std::size_t(m_colonnes);
        const std::int16_t* t = m_terrain.data() + base;
        std::uint8_t* v = m_affichage.codes + base;
        std::int32_t x = x0;
        while (x <= x1) {
            // Cells already shown are most of what a fill looks at twice.
            const void* p = std::memchr(v + x, AffichageCellules::couverte, std::size_t(x1 - x + 1));
            if (!p)
                break;
            x = std::int32_t(static_cast<const std::uint8_t*>(p) - v);
            if (t[x] == 0) {
                x = ouvreSegment(ligne, x) + 1;
                continue;
            }
            // A cell next to a cell without mined neighbours holds no mine.
            if (t[x] > 0) {
                v[x] = m_affichage.chiffres[std::size_t(t[x])];
                ++m_bilan.decouvertes;
                etendZone(ligne, x, x);
            }
            ++x;
        }
        m_travail += x1 - x0 + 1;
    }
}

void Remplissage::metEnAttente(std::int32_t ligne0, std::int32_t ligne1)
{
    const bool aucune = m_attente1 < m_attente0;
    m_attente0 = aucune ? ligne0 : std::min(m_attente0, ligne0);
    m_attente1 = aucune ? ligne1 : std::max(m_attente1, ligne1);
}

void Remplissage::reprendAttente()
{
    const std::int32_t r0 = m_attente0;
    const std::int32_t r1 = m_attente1;
    m_attente0 = 0;
    m_attente1 = -1;
    for (std::int32_t ligne = r0; ligne <= r1; ++ligne) {
        std::uint8_t* v = m_affichage.codes + std::size_t(ligne) * std::size_t(m_colonnes);
        std::int32_t x = 0;
        while (x < m_colonnes) {
            const void* p = std::memchr(v + x, m_affichage.enAttente, std::size_t(m_colonnes - x));
            if (!p)
                break;
            if (m_hauteur == m_capacite) {
                // The rest waits for the next pass.
                metEnAttente(ligne, r1);
                return;
            }
            x = std::int32_t(static_cast<const std::uint8_t*>(p) - v);
            std::int32_t b = x;
            while (b + 1 < m_colonnes && v[b + 1] == m_affichage.enAttente)
                ++b;
            std::memset(v + x, m_affichage.chiffres[0], std::size_t(b - x + 1));
            m_pile[m_hauteur++] = {ligne, x, b};
            x = b + 1;
        }
        m_travail += m_colonnes;
    }
}

void Remplissage::respireSiTemps()
{
    if (m_travail < travailEntreRespirations)
        return;
    m_travail = 0;
    if (m_respire)
        (*m_respire)(m_bilan.decouvertes);
}
