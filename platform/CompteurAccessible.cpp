// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CompteurAccessible.h"

#include "Compteur.h"

namespace {

QAccessibleInterface* fabrique(const QString& classe, QObject* objet)
{
    if (classe == QLatin1String("Compteur"))
        if (auto* compteur = qobject_cast<Compteur*>(objet))
            return new CompteurAccessible(compteur);
    return nullptr;
}

} // namespace

void CompteurAccessible::installe()
{
    // Qt keeps the first interface it makes for an object: this has to be
    // in place before anything asks about a counter.
    static const bool installee = [] {
        QAccessible::installFactory(fabrique);
        return true;
    }();
    Q_UNUSED(installee);
}

CompteurAccessible::CompteurAccessible(Compteur* compteur)
    : QAccessibleWidget(compteur, QAccessible::StaticText)
{
}

void* CompteurAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString CompteurAccessible::texteLu() const
{
    return static_cast<const Compteur*>(object())->text();
}
