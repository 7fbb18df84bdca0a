// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
// The counters by ear: what they show, said when the player asks.
#include "window/TivD.h"

#include "platform/grille/Grille.h"
#include "platform/services/Conversions.h"
#include "window/Paroles.h"

void TivD::grille_DemandeCompteurs()
{
    const double mines = conversions::texteEnNombre(nbmine->text()).value_or(0);
    const double temps = conversions::texteEnNombre(timerr->text()).value_or(0);
    grille->repond(paroles::minesRestantes(mines) + QStringLiteral(", ") + paroles::secondes(temps));
}
