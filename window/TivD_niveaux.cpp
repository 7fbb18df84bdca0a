// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
// The three fixed levels and quitting.
#include "window/TivD.h"

#include <QAction>

void TivD::easy_Click()
{
    const Reprise avant = retiens();
    perso->setChecked(false);
    medium->setChecked(false);
    hard->setChecked(false);
    easy->setChecked(true);
    m_module.typeniveau = Module1::facile;
    demarre(avant);
}

void TivD::medium_Click()
{
    const Reprise avant = retiens();
    easy->setChecked(false);
    hard->setChecked(false);
    perso->setChecked(false);
    medium->setChecked(true);
    m_module.typeniveau = Module1::intermediaire;
    demarre(avant);
}

void TivD::hard_Click()
{
    const Reprise avant = retiens();
    easy->setChecked(false);
    perso->setChecked(false);
    medium->setChecked(false);
    hard->setChecked(true);
    m_module.typeniveau = Module1::difficile;
    demarre(avant);
}

void TivD::quit_Click()
{
    // Only this command asks; closing the window by its frame ends the
    // program straight away.
    if (m_services.boite.MsgBox(QStringLiteral("Veux tu prendre la pillule bleue ?"), BoiteMessage::vbYesNo,
                                QStringLiteral("Quitter le jeu ?"))
        == BoiteMessage::vbYes)
        m_services.fin.End();
}
