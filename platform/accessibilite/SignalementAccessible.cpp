// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/accessibilite/SignalementAccessible.h"

#include <QWindow>

// Answers a screen reader's questions about the message from the owning widget. It is held in a
// QPointer, so once it is destroyed the window and parent become null and the rectangle empty,
// with no dangling pointer read.
SignalementAccessible::SignalementAccessible(QWidget* proprietaire)
    : m_proprietaire(proprietaire)
{
}

QWindow* SignalementAccessible::window() const
{
    return m_proprietaire ? m_proprietaire->window()->windowHandle() : nullptr;
}

QAccessibleInterface* SignalementAccessible::parent() const
{
    return m_proprietaire ? QAccessible::queryAccessibleInterface(m_proprietaire) : nullptr;
}

QString SignalementAccessible::text(QAccessible::Text t) const
{
    return t == QAccessible::Name ? m_message : QString();
}

QRect SignalementAccessible::rect() const
{
    if (!m_proprietaire)
        return {};
    // Accessible rectangles are in screen coordinates, hence the mapping of the corner.
    return QRect(m_proprietaire->mapToGlobal(QPoint(0, 0)), m_proprietaire->size());
}
