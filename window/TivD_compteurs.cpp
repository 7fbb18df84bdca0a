// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
// The counters by ear: what they show, said when the player asks.
#include "TivD.h"

#include "Conversions.h"
#include "Grille.h"
#include "Paroles.h"

void TivD::grille_DemandeCompteurs()
{
    const double mines = conversions::texteEnNombre(nbmine->text()).value_or(0);
    const double temps = conversions::texteEnNombre(timerr->text()).value_or(0);
    grille->signale(paroles::minesRestantes(mines) + QStringLiteral(", ")
                    + paroles::secondes(temps));
}
