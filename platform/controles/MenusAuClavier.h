// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <cstdint>

class QMenuBar;

// The menus from the keyboard, with a screen reader as without one.
//
// With a screen reader on Linux, Qt hands each key to the reader first and
// gives it to the widget only once the reader has answered, while a menu's
// access key acts at once. Right after a message box closes the reader is
// slow to answer: the Alt of Alt+P then reaches the menu that Alt+P has
// already opened, and a menu closes on Alt. An Alt that went down before
// the open menu showed is kept from it, as it would have been without a
// screen reader; an Alt pressed while the menu is open still closes it.
//
// Escape out of a menu of the bar gives the keys back where they were, the
// board most often, rather than leaving them on the menu bar, where the
// arrows would say nothing of the game.
class MenusAuClavier : public QObject {
public:
    // Watches the application's events for the bar's sake; owned by it.
    explicit MenusAuClavier(QMenuBar* barre);
    ~MenusAuClavier() override;

protected:
    bool eventFilter(QObject* objet, QEvent* event) override;

private:
    void echapDuMenu(QObject* objet);

    QMenuBar* m_barre;
    // When, in the order of these events, the last Alt went down as the
    // window system told of it, and when the last menu showed.
    std::uint64_t m_ordre = 0;
    std::uint64_t m_dernierAlt = 0;
    std::uint64_t m_menuMontre = 0;
};
