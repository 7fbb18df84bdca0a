// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/Cellules.h"

#include <algorithm>

// Turns a cell's text into spoken French: a search of the sens table gives the state, then
// Description adds the bilan and the place. Description also names the two presses and gives the
// reason for refusing one.
QString cellules::mots(QStringView texte, bool gagnee)
{
    // Swapped before the search, so a won game reads "#" as "mine" and not "mine non trouvée".
    if (gagnee && texte == mineCachee)
        texte = mine;
    const auto trouve = std::find_if(sens.begin(), sens.end(),
                                     [&](const Sens& s) { return s.texte == texte; });
    return trouve != sens.end() ? trouve->mots.toString() : texte.toString();
}

QString cellules::Description::nom(int row, int col, const QString& texte,
                                  const QString& bilan) const
{
    QString nom = mots(texte, m_gagnee);
    if (!bilan.isEmpty())
        nom += QStringLiteral(", ") + bilan;
    // Rows and columns counted from 1, as a player counts them.
    if (m_coordonnees)
        nom += QStringLiteral(", ligne %1, colonne %2").arg(row + 1).arg(col + 1);
    return nom;
}

QString cellules::Description::nomPression(BoutonCellule bouton) const
{
    return bouton == BoutonCellule::Gauche ? QStringLiteral("Découvrir") : QStringLiteral("Drapeau");
}

QString cellules::Description::refus(BoutonCellule bouton, const QString& texte) const
{
    // Only a count is protected: an uncovered mine is no chiffre, so it gets the empty answer.
    if (bouton == BoutonCellule::Droit && chiffre(texte))
        return QStringLiteral("déjà découverte");
    return {};
}
