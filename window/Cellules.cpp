// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/Cellules.h"

#include "window/Paroles.h"

#include <algorithm>

// Turns what a cell shows into what a screen reader says, and words the answers to presses. The
// text is looked up in the sens table, then nom adds the news and the place, each only if there is
// one. The won state and the coordinates setting kept by Description change the words and the
// place.
QString cellules::mots(QStringView texte, bool gagnee)
{
    if (gagnee && texte == mineCachee)
        texte = mine;
    const auto trouve =
        std::find_if(sens.begin(), sens.end(), [&](const Sens& s) { return s.texte == texte; });
    return trouve != sens.end() ? trouve->mots.toString() : texte.toString();
}

QString cellules::Description::nom(int row, int col, const QString& texte, const QString& bilan,
                                   LieuDit lieu) const
{
    QString nom = mots(texte, m_gagnee);
    if (!bilan.isEmpty())
        nom += QStringLiteral(", ") + bilan;
    // A step along a row or a column says the number it reached alone: the
    // player knows which of the two the arrow moved along.
    const QString place = lieu.pas && lieu.ligne != lieu.colonne
                              ? QString::number(lieu.ligne ? row + 1 : col + 1)
                              : paroles::lieu(row, col, lieu.ligne, lieu.colonne);
    if (!place.isEmpty())
        nom += QStringLiteral(", ") + place;
    return nom;
}

LieuDit cellules::Description::lieuDit(LieuDit lieu) const
{
    // With neither axis asked for, nom falls through to paroles::lieu, which gives an empty text,
    // so no place is said.
    if (!m_coordonnees && lieu.pas)
        return {false, false, true};
    return lieu;
}

QString cellules::Description::nomPression(BoutonCellule bouton) const
{
    return bouton == BoutonCellule::Gauche ? QStringLiteral("Découvrir") : QStringLiteral("Drapeau");
}

QString cellules::Description::refus(BoutonCellule bouton, const QString& texte, bool ouverte) const
{
    // Tested first, so that a finished board refuses both buttons whatever the cell shows. An
    // empty answer means no refusal.
    if (!ouverte)
        return paroles::partieTerminee();
    if (bouton == BoutonCellule::Droit && chiffre(texte))
        return paroles::dejaDecouverte();
    return {};
}
