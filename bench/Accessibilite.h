// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ecoute/Ecoute.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QWidget>

#include <benchmark/benchmark.h>

// Qt's accessibility on or off, for the benchmarks' "...Accessible" twins.
// Offscreen there is no bridge to a screen reader, and Qt then reports
// itself inactive whatever it is told, so the grid would never think anyone
// listens: while on, the grid's events go to a listener that reads each one
// as a bridge would (the object it is about found, and what a screen reader
// would say of it read), and the game's widgets take it for a screen reader
// that listens. What the grid tells its listeners is then paid for.
namespace accessibilite {

inline void litCommeUnPont(QAccessibleEvent* event)
{
    if (QAccessibleInterface* iface = event->accessibleInterface()) {
        benchmark::DoNotOptimize(iface->text(QAccessible::Name));
        benchmark::DoNotOptimize(iface->role());
        benchmark::DoNotOptimize(iface->state());
    }
}

// The grid given stands for the screen reader's first look at the board,
// which makes its table.
inline void active(bool oui, QWidget* grille = nullptr)
{
    static const QAccessible::UpdateHandler parDefaut = QAccessible::installUpdateHandler(nullptr);
    QAccessible::installUpdateHandler(oui ? litCommeUnPont : parDefaut);
    ecoute::remplaceAuditeur(oui ? litCommeUnPont : nullptr);
    if (oui && grille)
        QAccessible::queryAccessibleInterface(grille);
    // As a bridge that comes or goes tells Qt.
    QAccessible::setActive(oui);
}

} // namespace accessibilite
