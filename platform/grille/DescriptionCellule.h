// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/grille/BoutonCellule.h"

#include <QString>

// Which part of a cell's place its name says: for the cell under the keys,
// what changed since the last cell a screen reader was told of, and
// whether it is one step from it; for any other cell, its row and column.
struct LieuDit {
    bool ligne = true;
    bool colonne = true;
    bool pas = false;
    bool operator==(const LieuDit&) const = default;
};

// How a screen reader hears one cell of a grid. The grid knows where a cell
// is and the text it shows; what that text means, and what the two presses
// are called, belong to whoever fills the grid, who hands the grid this.
class DescriptionCellule {
public:
    virtual ~DescriptionCellule() = default;
    // The cell's name: its text in words, what the last press there changed
    // beyond the cell ("12 découvertes, lignes 2 à 5") when there is
    // something, and as much of its place as `lieu` asks for.
    virtual QString nom(int row, int col, const QString& texte, const QString& bilan, LieuDit lieu) const = 0;
    // The part of the place a cell under the keys says, when a move has
    // changed what `lieu` gives: all of it unless the owner says less.
    virtual LieuDit lieuDit(LieuDit lieu) const { return lieu; }
    // The name of a press on a cell, as a screen reader's action.
    virtual QString nomPression(BoutonCellule bouton) const = 0;
    // Why a press by a key or a screen reader's action is refused on a cell
    // showing this text, on a grid that takes presses or no longer does, in
    // words; empty when it is taken. The mouse's presses are never refused
    // here.
    virtual QString refus(BoutonCellule /*bouton*/, const QString& /*texte*/, bool /*ouverte*/) const
    {
        return {};
    }
};
