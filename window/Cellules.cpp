// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/Cellules.h"

#include <algorithm>

QString cellules::mots(QStringView texte)
{
    const auto trouve = std::find_if(sens.begin(), sens.end(),
                                     [&](const Sens& s) { return s.texte == texte; });
    return trouve != sens.end() ? trouve->mots.toString() : texte.toString();
}

namespace {

class DescriptionDuJeu final : public DescriptionCellule {
public:
    QString nom(int row, int col, const QString& texte) const override
    {
        // Rows and columns counted from 1, as a player counts them.
        return QStringLiteral("Ligne %1, colonne %2, %3")
            .arg(row + 1)
            .arg(col + 1)
            .arg(cellules::mots(texte));
    }

    QString nomPression(Grille::Bouton bouton) const override
    {
        return bouton == Grille::Bouton::Gauche ? QStringLiteral("Découvrir")
                                                : QStringLiteral("Drapeau");
    }
};

} // namespace

const DescriptionCellule& cellules::description()
{
    // Lives as long as the program, longer than any grid that points to it.
    static const DescriptionDuJeu description;
    return description;
}
