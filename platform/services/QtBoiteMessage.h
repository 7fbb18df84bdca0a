// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/services/Services.h"

class QWidget;

// Message boxes shown with QMessageBox, titled with the application title.
class QtBoiteMessage final : public BoiteMessage {
public:
    explicit QtBoiteMessage(QWidget* parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget* parent) { m_parent = parent; }
    int MsgBox(const QString& prompt, int boutons, const QString& description = {}) override;

private:
    QWidget* m_parent;
};
