// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
// Starting a game: the load event, the new-game commands and initt.
#include "TivD.h"

#include "Conversions.h"
#include "Grille.h"

#include <QAction>
#include <QLabel>

#include <new>

void TivD::Form_Load()
{
    initt();
}

void TivD::nvelle_Click()
{
    initt();
}

void TivD::icon_Click()
{
    initt();
}

void TivD::initt()
{
    // What a board too large for this machine must leave as it was: the
    // game in progress goes on.
    const bool horloge = Timerdem.Enabled();
    const QString temps = timerr->text();
    const auto decouvertes = nbdecouvertes;
    const auto drapeaux = nbbonsdrapeaux;
    const auto mines = m_module.totalmines;
    const auto niveau = m_module.typeniveau;
    const bool active = grille->isEnabled();

    Timerdem.setEnabled(false);
    timerr->setText(QStringLiteral("00"));
    nbdecouvertes = 0;
    m_module.totalmines = 0;
    nbbonsdrapeaux = 0;
    grille->setEnabled(true);

    // Independent tests: with several marks the last one in this order wins,
    // with none the level stays as it was.
    if (easy->isChecked())
        m_module.typeniveau = 0;
    if (medium->isChecked())
        m_module.typeniveau = 1;
    if (hard->isChecked())
        m_module.typeniveau = 2;
    if (perso->isChecked())
        m_module.typeniveau = 3;

    try {
        m_module.dimterrain(m_module.terrain, m_module.typeniveau);
    } catch (const std::bad_alloc&) {
        nbdecouvertes = decouvertes;
        nbbonsdrapeaux = drapeaux;
        m_module.totalmines = mines;
        m_module.typeniveau = niveau;
        grille->setEnabled(active);
        timerr->setText(temps);
        Timerdem.setEnabled(horloge);
        m_services.boite.MsgBox(QStringLiteral("Pas assez de memoire pour ce plateau : "
                                               "la partie en cours continue."),
                                BoiteMessage::vbOKOnly);
        return;
    }
    // From here on the game in progress is gone: a message of its still
    // waiting must not end this one.
    ++m_partie;
    m_module.posemines(m_module.terrain, m_module.totalmines);
    nbmine->setText(conversions::entierEnTexte(m_module.totalmines));

    const Terrain& terrain = m_module.terrain;
    grille->setRows(terrain.UBound1() + 1);
    grille->setCols(terrain.UBound2() + 1);
    grille->Clear();
    for (int i = 0; i <= terrain.UBound1(); ++i)
        grille->setRowHeight(i, 250);
    for (int j = 0; j <= terrain.UBound2(); ++j)
        grille->setColWidth(j, 250);
    grille->setWidth(float(std::int32_t(grille->Cols()) * 250 + 250));
    grille->setHeight(float(std::int32_t(grille->Rows()) * 250 + 250));

    setHeight(grille->Height() + 3000.0f);
    setWidth(grille->Width() + 3400.0f);
}
