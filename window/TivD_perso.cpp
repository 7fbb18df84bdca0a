// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
// The custom level: its command opens the dialog, then starts the game.
#include "window/TivD.h"

#include "dialog/Formperso.h"
#include "platform/services/Conversions.h"

#include <QAction>
#include <QLabel>

#include <memory>

void TivD::perso_Click()
{
    // The mark, the clock and the custom values the player confirms come
    // back as they were if the board they ask for cannot be built.
    const Reprise avant = retiens();
    marqueNiveau(Module1::perso);
    timerr->setText(conversions::entierEnTexte(0));
    Timerdem.setEnabled(false);

    // Built afresh at each opening, so it always opens on its defaults, and
    // never shown again once closed. Centred on this window, its parent.
    // The one closed last is kept, hidden, until the next opening: a screen
    // reader holds on to the dialog and the box it was in for a while, and
    // a dialog destroyed at once would answer each of its questions with an
    // error.
    m_persoFerme.reset();
    auto dialogue = std::make_unique<Formperso>(m_module, m_services.boite, this, m_services.memoireLibre);
    m_services.modal.montreModal(*dialogue);
    m_persoFerme = std::move(dialogue);
    demarre(avant);
}
