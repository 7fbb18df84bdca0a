// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/services/Services.h"

#include <QPointer>

#include <deque>

class QMessageBox;
class QWidget;

// Message boxes shown with QMessageBox, titled with the application title.
//
// Each message has a box of its own, made afresh: a screen reader keeps
// what it learnt of a box, for a while, under the box's identity, and a box
// shown again was read from that. Orca 48 on a busy desktop said the text
// of the message before, or the title alone. The last boxes closed are kept,
// hidden, a few at most: Orca holds on to the boxes and buttons it was last
// on and asks after them at its next events, and a box destroyed at once
// would answer each question with an error, hundreds in a session.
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
    QWidget* m_parent;
    // The last boxes closed, the oldest first. Owned by their parent window
    // once it has one, by this otherwise.
    std::deque<QPointer<QMessageBox>> m_fermees;
};
