// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/accessibilite/FeuilleAccessible.h"

#include <QAccessible>
#include <QPointer>
#include <QWidget>

// A message for a screen reader on its own, apart from any cell: a
// notification, the last child of the widget that owns it, that shows each
// time it has something new to say. Qt 6.4 has no announcement event, and
// Orca speaks a notification as it shows, wherever the focus is.
class SignalementAccessible : public FeuilleAccessible {
public:
    explicit SignalementAccessible(QWidget* proprietaire);

    // What it says the next time it shows.
    void setMessage(const QString& message) { m_message = message; }

    bool isValid() const override { return !m_proprietaire.isNull(); }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

private:
    QPointer<QWidget> m_proprietaire;
    QString m_message;
};
