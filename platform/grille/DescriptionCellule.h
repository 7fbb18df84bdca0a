// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/grille/BoutonCellule.h"

#include <QString>

// How a screen reader hears one cell of a grid. The grid knows where a cell
// is and the text it shows; what that text means, and what the two presses
// are called, belong to whoever fills the grid, who hands the grid this.
class DescriptionCellule {
public:
    virtual ~DescriptionCellule() = default;
    // The cell's name: its place and its text in words, with what the last
    // press there changed beyond the cell ("12 cases découvertes") when
    // there is something.
    virtual QString nom(int row, int col, const QString& texte, const QString& bilan) const = 0;
    // The name of a press on a cell, as a screen reader's action.
    virtual QString nomPression(BoutonCellule bouton) const = 0;
    // Why a press by a key or a screen reader's action is refused on a cell
    // showing this text, in words; empty when it is taken. The mouse's
    // presses are never refused here.
    virtual QString refus(BoutonCellule /*bouton*/, const QString& /*texte*/) const { return {}; }
};
