// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controles/Compteur.h"

#include "platform/ecoute/Ecoute.h"

#include <QAccessible>

#include <utility>

Compteur::Compteur(QWidget* parent)
    : QLabel(parent)
{
    setFocusPolicy(Qt::TabFocus);
}

void Compteur::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (text() == m_texteDit)
        return;
    m_texteDit = text();
    // A screen reader says the focused object again whenever its name
    // changes: a player who stays on the clock would hear every second.
    // It is told of the new name once the focus has left.
    if (hasFocus())
        m_nomEnRetard = true;
    else
        nomChange();
}

void Compteur::focusOutEvent(QFocusEvent* event)
{
    QLabel::focusOutEvent(event);
    if (std::exchange(m_nomEnRetard, false))
        nomChange();
}

void Compteur::nomChange()
{
    if (ecoute::quelquUnEcoute()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        ecoute::envoie(&event);
    }
}
