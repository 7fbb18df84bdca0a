// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
// The levels' marks, the three fixed levels and quitting.
#include "window/TivD.h"

#include <QAction>

const std::array<TivD::Marque, 4> TivD::s_marques = {{
    {&TivD::easy, Module1::facile, {&TivD::perso, &TivD::medium, &TivD::hard}},
    {&TivD::medium, Module1::intermediaire, {&TivD::easy, &TivD::hard, &TivD::perso}},
    {&TivD::hard, Module1::difficile, {&TivD::easy, &TivD::perso, &TivD::medium}},
    {&TivD::perso, Module1::perso, {&TivD::easy, &TivD::medium, &TivD::hard}},
}};

void TivD::marqueNiveau(std::int16_t niveau)
{
    for (const Marque& m : s_marques) {
        if (m.niveau != niveau)
            continue;
        for (ItemNiveau autre : m.effacees)
            (this->*autre)->setChecked(false);
        (this->*m.item)->setChecked(true);
        m_module.typeniveau = niveau;
    }
}

void TivD::changeNiveau(std::int16_t niveau)
{
    const Reprise avant = retiens();
    marqueNiveau(niveau);
    demarre(avant);
}

void TivD::easy_Click()
{
    changeNiveau(Module1::facile);
}

void TivD::medium_Click()
{
    changeNiveau(Module1::intermediaire);
}

void TivD::hard_Click()
{
    changeNiveau(Module1::difficile);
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
