// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CompteurAccessible.h"

#include "Compteur.h"

CompteurAccessible::CompteurAccessible(Compteur* compteur)
    : QAccessibleWidget(compteur, QAccessible::StaticText)
{
}

void* CompteurAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // Text requests get this object's own text interface; other types go to the base class, so
    // what it offers stays reachable.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString CompteurAccessible::texteLu() const
{
    // Read from the label at each call, so no copy can go stale.
    return static_cast<const Compteur*>(object())->text();
}
