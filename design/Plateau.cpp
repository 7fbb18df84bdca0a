// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "design/Plateau.h"

#include "platform/grille/Grille.h"

#include <algorithm>
#include <cmath>

std::int32_t plateau::caseAuTwips(float t)
{
    double d = t;
    if (!(d > 0)) // also NaN
        d = 0;
    // Below the 32-bit limit, so the cast is defined; the index tops out at 8000000.
    d = std::min(d, 2.0e9);
    // Rounding comes before the division: 249.5 becomes 250, cell 1, while 249.4 stays in cell 0.
    return static_cast<std::int32_t>(std::nearbyint(d)) / coteCase;
}

void plateau::dimensionnePourPartie(Grille& grille)
{
    for (int i = 0; i < grille.Rows(); ++i)
        grille.setRowHeight(i, coteCase);
    for (int j = 0; j < grille.Cols(); ++j)
        grille.setColWidth(j, coteCase);
    // Nine columns give 9 * 250 + 250 = 2500 twips.
    grille.setWidth(float(std::int32_t(grille.Cols()) * coteCase + coteCase));
    grille.setHeight(float(std::int32_t(grille.Rows()) * coteCase + coteCase));
}
