// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controles/MenusAuClavier.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

MenusAuClavier::MenusAuClavier(QMenuBar* barre)
    : QObject(barre)
    , m_barre(barre)
{
    qApp->installEventFilter(this);
}

MenusAuClavier::~MenusAuClavier()
{
    qApp->removeEventFilter(this);
}

bool MenusAuClavier::eventFilter(QObject* objet, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride: {
        // Sent the moment a key goes down, before any screen reader sees
        // it, to the window first and then along the widgets: counted once.
        const auto* touche = static_cast<QKeyEvent*>(event);
        if (touche->key() == Qt::Key_Alt && event->spontaneous() && objet->isWindowType())
            m_dernierAlt = ++m_ordre;
        break;
    }
    case QEvent::Show:
        if (qobject_cast<QMenu*>(objet))
            m_menuMontre = ++m_ordre;
        break;
    case QEvent::KeyPress: {
        const auto* touche = static_cast<QKeyEvent*>(event);
        // Handed on late: the window system's own keys are spontaneous.
        if (touche->key() == Qt::Key_Alt && !event->spontaneous() && objet->isWindowType()
            && qobject_cast<QMenu*>(QApplication::activePopupWidget()) && m_dernierAlt < m_menuMontre)
            return true;
        if (touche->matches(QKeySequence::Cancel))
            echapDuMenu(objet);
        break;
    }
    default:
        break;
    }
    return false;
}

void MenusAuClavier::echapDuMenu(QObject* objet)
{
    auto* menu = qobject_cast<QMenu*>(objet);
    if (!menu || !m_barre->actions().contains(menu->menuAction()))
        return;
    // The menu closes on Escape and leaves the bar holding the keys, its
    // title lit; the bar's own answer to a second Escape, once the menu is
    // gone, gives them back to where they were before the menu.
    QMetaObject::invokeMethod(
        this,
        [barre = QPointer<QMenuBar>(m_barre)] {
            if (!barre || !barre->hasFocus() || QApplication::activePopupWidget())
                return;
            QKeyEvent echap(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(barre, &echap);
        },
        Qt::QueuedConnection);
}
