// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

class Compteur;

// A counter as a screen reader sees it: named for what it counts and the
// number ("Mines restantes : 10"), which a screen reader says when Tab
// reaches it. Qt's own label gives one or the other: its accessible name
// hides its text. It offers no text interface, since Orca 48 reads a
// label's text before its name and the player would hear the bare "10".
class CompteurAccessible : public QAccessibleWidget {
public:
    explicit CompteurAccessible(Compteur* compteur);

    QString text(QAccessible::Text t) const override;
};
