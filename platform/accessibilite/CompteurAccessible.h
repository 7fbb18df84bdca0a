// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/accessibilite/TexteLu.h"

#include <QAccessibleWidget>

class Compteur;

// A counter as a screen reader sees it: named for what it counts and the
// number ("Mines restantes : 10"), which a screen reader says when Tab
// reaches it. Qt's own label gives one or the other: its accessible name
// hides its text. Its text, through the text interface, is the same words:
// Orca 48 reads a label's text before its name, and would say the bare
// "10"; and Qt 6.8 tells of every change of a label's text, which its
// bridge refuses, with a warning each time, for a label without one.
class CompteurAccessible : public QAccessibleWidget, public TexteLu {
public:
    explicit CompteurAccessible(Compteur* compteur);

    QString text(QAccessible::Text t) const override;
    // The text interface's own text(start, end) stays in view beside it.
    using TexteLu::text;
    void* interface_cast(QAccessible::InterfaceType type) override;
    QString texteLu() const override;
};
