// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/grille/TaillePartie.h"

#include "platform/ecran/Twips.h"
#include "platform/grille/Grille.h"

#include <cstdint>

// Takes the counts from the grid, so its rows and columns must be set first; with none, the
// control still measures one cell each way.
void dimensionnePourPartie(Grille& grille)
{
    for (int i = 0; i < grille.Rows(); ++i)
        grille.setRowHeight(i, twips::parCase);
    for (int j = 0; j < grille.Cols(); ++j)
        grille.setColWidth(j, twips::parCase);
    // 30 columns give 31 cell sides, multiplied from a 32-bit count.
    grille.setWidth(float(std::int32_t(grille.Cols()) * twips::parCase + twips::parCase));
    grille.setHeight(float(std::int32_t(grille.Rows()) * twips::parCase + twips::parCase));
}
