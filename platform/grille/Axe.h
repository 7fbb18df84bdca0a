// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ecran/Twips.h"

#include <cstdint>
#include <optional>
#include <vector>

// The rows (or the columns) of a grid: each one's size in twips, and where
// each starts, both in twips and as a pixel edge. Drawing, presses and
// scrolling all take their edges from here.
class Axe {
public:
    explicit Axe(int tailleParDefaut)
        : m_parDefaut(tailleParDefaut)
    {
    }

    // Kept apart from the sizes: the grid asks it at every cell it reads.
    int nombre() const { return m_nombre; }
    // Keeps the sizes that stay; new entries take the default size.
    void redimensionne(int n);
    // Room for n entries made ahead, so that resizing up to n allocates
    // nothing and cannot fail. Throws std::bad_alloc, the entries as they
    // were.
    void reserve(int n);

    int taille(int i) const { return m_tailles[std::size_t(i)]; }
    void fixeTaille(int i, int twips);

    // Where entry i starts, in twips from the first one; debut(nombre()) is
    // the end of the last one.
    std::int64_t debut(int i) const;
    std::int64_t total() const { return debut(nombre()); }
    int bordPixel(int i) const { return twips::bord(debut(i)); }

    // The entry that covers a position in twips, if any.
    std::optional<int> indexAuTwips(std::int64_t t) const;
    // The entry drawn at a whole pixel from the first one's edge, if any.
    std::optional<int> indexAuPixel(int px) const { return indexAuTwips(std::int64_t(px) * twips::parPixel); }

    // The same on a screen of `ratio` device pixels to the pixel: each
    // edge falls on a whole device pixel, so every line is as wide as the
    // others and cells differ by a device pixel at most.
    int bordAppareil(int i, double ratio) const
    {
        return static_cast<int>(twips::bordAppareil(debut(i), ratio));
    }
    std::optional<int> indexAuPixelAppareil(int d, double ratio) const
    {
        return indexAuTwips(twips::auPixelAppareil(d, ratio));
    }

private:
    void calculeDebuts() const;

    int m_parDefaut;
    int m_nombre = 0;
    std::vector<std::int32_t> m_tailles;
    // Running sums, rebuilt on the first query after a change, so setting
    // every row's height one by one stays linear.
    mutable std::vector<std::int64_t> m_debuts{0};
    mutable bool m_aJour = true;
};
