// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controles/Compteur.h"

#include "platform/accessibilite/Accessibles.h"

#include <QAccessible>

Compteur::Compteur(QWidget* parent)
    : QLabel(parent)
{
    accessibles::installe();
    setFocusPolicy(Qt::TabFocus);
}

void Compteur::setText(const QString& texte)
{
    QLabel::setText(texte);
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}
