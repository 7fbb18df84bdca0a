// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

// A label that shows a number. Given an accessible name, a screen reader
// hears what it counts and the number ("Mines restantes : 10"). Tab
// reaches it, so that a player who cannot see it can hear it; a click
// leaves it alone.
//
// Its text is QLabel's own, set however the caller likes. A label with an
// accessible name tells a screen reader nothing when its text changes, and
// QLabel::setText is no virtual to hook: the counter looks at its text
// each time it is drawn, which follows every change, and tells of a new
// number then.
class Compteur : public QLabel {
    Q_OBJECT

public:
    explicit Compteur(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void nomChange();
    // The text a screen reader was last told of.
    QString m_texteDit;
    // The name changed while the counter had the focus, and a screen
    // reader is still to hear of it.
    bool m_nomEnRetard = false;
};
