// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QAccessibleInterface>

#include <benchmark/benchmark.h>

// Qt's accessibility on or off, for the benchmarks' "...Accessible" twins.
// Offscreen there is no bridge to a screen reader, so while it is on every
// event is read here as a bridge would: the object it is about found, and
// what a screen reader would say of it read. What the grid tells its
// listeners is then paid for.
namespace accessibilite {

inline void litCommeUnPont(QAccessibleEvent* event)
{
    if (QAccessibleInterface* iface = event->accessibleInterface()) {
        benchmark::DoNotOptimize(iface->text(QAccessible::Name));
        benchmark::DoNotOptimize(iface->role());
        benchmark::DoNotOptimize(iface->state());
    }
}

inline void active(bool oui)
{
    static const QAccessible::UpdateHandler parDefaut = QAccessible::installUpdateHandler(nullptr);
    QAccessible::installUpdateHandler(oui ? litCommeUnPont : parDefaut);
    QAccessible::setActive(oui);
}

} // namespace accessibilite
