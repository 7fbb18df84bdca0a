// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/services/Services.h"

#include <QPointer>

class QMessageBox;
class QWidget;

// Message boxes shown with QMessageBox, titled with the application title.
//
// One box for OK alone and one for Yes and No, each made the first time it
// is needed and kept, hidden, between messages, with its buttons: a screen
// reader holds on to the last box and button it was on, and asks after
// them at its next events. A box destroyed would answer each question with
// an error, hundreds in a session.
class QtBoiteMessage final : public BoiteMessage {
public:
    explicit QtBoiteMessage(QWidget* parent = nullptr)
        : m_parent(parent)
    {
    }
    ~QtBoiteMessage() override;
    QtBoiteMessage(const QtBoiteMessage&) = delete;
    QtBoiteMessage& operator=(const QtBoiteMessage&) = delete;

    // The window the boxes show over, from the next box made.
    void setParent(QWidget* parent) { m_parent = parent; }
    int MsgBox(const QString& prompt, int boutons, const QString& description = {}) override;

private:
    QMessageBox& boite(int boutons);

    QWidget* m_parent;
    // Owned by their parent window once it has one, by this otherwise.
    QPointer<QMessageBox> m_ok;
    QPointer<QMessageBox> m_ouiNon;
};
