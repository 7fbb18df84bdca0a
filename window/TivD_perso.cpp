// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
// The custom level: its command opens the dialog, then starts the game.
#include "window/TivD.h"

#include "platform/services/Conversions.h"
#include "dialog/Formperso.h"

#include <QAction>
#include <QLabel>

void TivD::perso_Click()
{
    // The mark, the clock and the custom values the player confirms come
    // back as they were if the board they ask for cannot be built.
    const Reprise avant = retiens();
    marqueNiveau(Module1::perso);
    timerr->setText(conversions::entierEnTexte(0));
    Timerdem.setEnabled(false);

    // Built afresh at each opening and gone once it closes, so it always
    // opens on its defaults. Centred on this window, its parent.
    {
        Formperso dialogue(m_module, m_services.boite, this, m_services.memoireLibre);
        m_services.modal.montreModal(dialogue);
    }
    demarre(avant);
}
