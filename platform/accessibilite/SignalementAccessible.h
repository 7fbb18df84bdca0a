// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QPointer>
#include <QWidget>

// A message for a screen reader on its own, apart from any cell: a
// notification, the last child of the widget that owns it, that shows each
// time it has something new to say. Qt 6.4 has no announcement event, and
// Orca speaks a notification as it shows, wherever the focus is.
class SignalementAccessible : public QAccessibleInterface {
public:
    explicit SignalementAccessible(QWidget* proprietaire);

    // What it says the next time it shows.
    void setMessage(const QString& message) { m_message = message; }

    bool isValid() const override { return !m_proprietaire.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

private:
    QPointer<QWidget> m_proprietaire;
    QString m_message;
};
