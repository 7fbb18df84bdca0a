// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/accessibilite/CompteurAccessible.h"

#include "platform/controles/Compteur.h"

// Builds one phrase from the label's name and its number in text(), and texteLu() hands on that
// same phrase.
CompteurAccessible::CompteurAccessible(Compteur* compteur)
    : QAccessibleWidget(compteur, QAccessible::StaticText)
{
}

QString CompteurAccessible::text(QAccessible::Text t) const
{
    const QString texte = QAccessibleWidget::text(t);
    const QString nombre = static_cast<const Compteur*>(object())->text();
    // Without both parts the name stays bare, with no stray separator: an empty number leaves
    // "Mines restantes".
    if (t != QAccessible::Name || texte.isEmpty() || nombre.isEmpty())
        return texte;
    return texte + QStringLiteral(" : ") + nombre;
}

void* CompteurAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The caller gets a void*, so the cast must first pick the text interface's own base.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString CompteurAccessible::texteLu() const
{
    return text(QAccessible::Name);
}
