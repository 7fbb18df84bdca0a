// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

// A label that shows a number. Given an accessible name, a screen reader
// hears what it counts and the number ("Mines restantes : 10"). Tab
// reaches it, so that a player who cannot see it can hear it; a click
// leaves it alone.
class Compteur : public QLabel {
    Q_OBJECT

public:
    explicit Compteur(QWidget* parent = nullptr);

    // QLabel's, and a screen reader told that the name changed with it:
    // every caller holds a Compteur.
    void setText(const QString& texte);

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    void nomChange();
    // The name changed while the counter had the focus, and a screen
    // reader is still to hear of it.
    bool m_nomEnRetard = false;
};
