// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>

// A rectangle of cells: rows ligne0 to ligne1 and columns colonne0 to
// colonne1, both ends in. What a fill or the end of a game wrote, what the
// grid repaints and tells a screen reader of, what a view shows. Empty when
// an end comes before its start, as it does by default.
struct PlageCellules {
    int ligne0 = 0;
    int colonne0 = 0;
    int ligne1 = -1;
    int colonne1 = -1;

    static constexpr PlageCellules cellule(int ligne, int colonne)
    {
        return {ligne, colonne, ligne, colonne};
    }

    constexpr bool vide() const { return ligne1 < ligne0 || colonne1 < colonne0; }
    constexpr bool contient(int ligne, int colonne) const
    {
        return ligne >= ligne0 && ligne <= ligne1 && colonne >= colonne0 && colonne <= colonne1;
    }

    // The smallest range that holds both; an empty one adds nothing.
    constexpr PlageCellules unie(const PlageCellules& autre) const
    {
        if (autre.vide())
            return *this;
        if (vide())
            return autre;
        return {std::min(ligne0, autre.ligne0), std::min(colonne0, autre.colonne0),
                std::max(ligne1, autre.ligne1), std::max(colonne1, autre.colonne1)};
    }
    // The cells in both; empty when they do not meet.
    constexpr PlageCellules inter(const PlageCellules& autre) const
    {
        return {std::max(ligne0, autre.ligne0), std::max(colonne0, autre.colonne0),
                std::min(ligne1, autre.ligne1), std::min(colonne1, autre.colonne1)};
    }

    bool operator==(const PlageCellules&) const = default;
};
