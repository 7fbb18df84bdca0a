// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/grille/Clavier.h"

#include <algorithm>

namespace clavier {

Effet effet(int touche, Qt::KeyboardModifiers modificateurs, Position depuis, Plateau plateau)
{
    if (plateau.rows <= 0 || plateau.cols <= 0)
        return {Geste::Aucun, depuis};
    // The keypad's arrows and Enter count as the others when they reach us.
    modificateurs &= ~Qt::KeypadModifier;
    const bool seule = modificateurs == Qt::NoModifier;
    const bool ctrl = modificateurs == Qt::ControlModifier;
    const bool shift = modificateurs == Qt::ShiftModifier;
    const int derniereLigne = plateau.rows - 1;
    const int derniereColonne = plateau.cols - 1;
    const auto va = [&](int row, int col) {
        return Effet{Geste::Deplace,
                     {std::clamp(row, 0, derniereLigne), std::clamp(col, 0, derniereColonne)}};
    };
    // A screenful taller than the board goes to its edge all the same; held
    // to the board's rows, it cannot carry the row past what an int holds.
    const int page = std::clamp(plateau.lignesParPage, 1, plateau.rows);
    const auto [r, c] = depuis;
    const auto demande = [&](Demande d) { return Effet{Geste::Demande, depuis, d}; };
    const auto lettre = [&](Demande d) { return seule || shift ? demande(d) : Effet{Geste::Aucun, depuis}; };

    switch (touche) {
    case Qt::Key_Up:
        return seule ? va(r - 1, c) : Effet{Geste::Aucun, depuis};
    case Qt::Key_Down:
        return seule ? va(r + 1, c) : Effet{Geste::Aucun, depuis};
    case Qt::Key_Left:
        return seule ? va(r, c - 1) : Effet{Geste::Aucun, depuis};
    case Qt::Key_Right:
        return seule ? va(r, c + 1) : Effet{Geste::Aucun, depuis};
    case Qt::Key_Home:
        return seule ? va(r, 0) : ctrl ? va(0, 0) : Effet{Geste::Aucun, depuis};
    case Qt::Key_End:
        return seule  ? va(r, derniereColonne)
               : ctrl ? va(derniereLigne, derniereColonne)
                      : Effet{Geste::Aucun, depuis};
    case Qt::Key_PageUp:
        return seule ? va(r - page, c) : Effet{Geste::Aucun, depuis};
    case Qt::Key_PageDown:
        return seule ? va(r + page, c) : Effet{Geste::Aucun, depuis};
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return {seule ? Geste::Decouvre : Geste::Aucun, va(r, c).position};
    // F for flag, the same key on AZERTY and QWERTY; and the keyboard's own
    // ways of asking for a right click.
    case Qt::Key_F:
        // Either case: a capital F, with Shift or Caps Lock, flags as well.
        return {seule || modificateurs == Qt::ShiftModifier ? Geste::Drapeau : Geste::Aucun,
                va(r, c).position};
    // Letters that read the board or look for a cell, on either keyboard
    // and in either case; Shift turns a search back. C for the counters.
    case Qt::Key_C:
        return lettre(Demande::Compteurs);
    case Qt::Key_V:
        return lettre(Demande::Voisins);
    case Qt::Key_L:
        return lettre(Demande::Ligne);
    case Qt::Key_P:
        return lettre(Demande::Coordonnees);
    case Qt::Key_S:
        return seule   ? demande(Demande::FrontiereSuivante)
               : shift ? demande(Demande::FrontierePrecedente)
                       : Effet{Geste::Aucun, depuis};
    case Qt::Key_N:
        return seule   ? demande(Demande::CouverteSuivante)
               : shift ? demande(Demande::CouvertePrecedente)
                       : Effet{Geste::Aucun, depuis};
    case Qt::Key_Menu:
        return {seule ? Geste::Drapeau : Geste::Aucun, va(r, c).position};
    case Qt::Key_F10:
        return {modificateurs == Qt::ShiftModifier ? Geste::Drapeau : Geste::Aucun, va(r, c).position};
    default:
        return {Geste::Aucun, depuis};
    }
}

} // namespace clavier
