// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/accessibilite/Accessibles.h"

#include "platform/accessibilite/CompteurAccessible.h"
#include "platform/accessibilite/GrilleAccessible.h"
#include "platform/accessibilite/SaisieAccessible.h"
#include "platform/controles/Compteur.h"
#include "platform/grille/Grille.h"

#include <QAccessible>
#include <QLineEdit>

namespace {

// Keyed on the exact class name: Qt asks for each class of an object's
// hierarchy in turn, its own first.
QAccessibleInterface* fabrique(const QString& classe, QObject* objet)
{
    if (classe == QLatin1String("Grille"))
        if (auto* grille = qobject_cast<Grille*>(objet))
            return new GrilleAccessible(grille);
    if (classe == QLatin1String("Compteur"))
        if (auto* compteur = qobject_cast<Compteur*>(objet))
            return new CompteurAccessible(compteur);
    if (classe == QLatin1String("QLineEdit"))
        if (auto* saisie = qobject_cast<QLineEdit*>(objet))
            return new SaisieAccessible(saisie);
    return nullptr;
}

} // namespace

void accessibles::installe()
{
    static const bool installee = [] {
        QAccessible::installFactory(fabrique);
        return true;
    }();
    Q_UNUSED(installee);
}
