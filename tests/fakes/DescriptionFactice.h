// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/grille/DescriptionCellule.h"

#include <QString>

// A grid's cells described without the game's words, for the tests of the
// grid itself: a cell is named by its text and its whole place, whatever
// part of it the grid asks for, what a press changed after them, and no
// press is refused.
class DescriptionFactice final : public DescriptionCellule {
public:
    QString nom(int row, int col, const QString& texte, const QString& bilan, LieuDit) const override
    {
        QString nom = QStringLiteral("[%1] (%2, %3)").arg(texte).arg(row).arg(col);
        if (!bilan.isEmpty())
            nom += QStringLiteral(", ") + bilan;
        return nom;
    }
    QString nomPression(BoutonCellule bouton) const override
    {
        return bouton == BoutonCellule::Gauche ? QStringLiteral("gauche") : QStringLiteral("droit");
    }
};
