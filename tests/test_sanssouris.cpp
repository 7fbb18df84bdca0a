// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
// Playing without a mouse: what a screen reader finds in the window, and
// the keys on the board going through the same press as the mouse.
#include "PartieFixe.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

using SansSouris = PartieFixe;

// Reads the window through Qt's accessibility interfaces, as a screen reader does, and compares
// names and texts with what the controls show. A counter has two separate answers: its name says
// what it counts, its text interface gives the number. The interfaces belong to Qt and are not
// deleted here.
QAccessibleInterface* accessible(QWidget* w)
{
    return QAccessible::queryAccessibleInterface(w);
}

QString texteDe(QAccessibleInterface* iface)
{
    // A missing interface gives a readable placeholder instead of a crash, so the comparison fails
    // with a clear message.
    QAccessibleTextInterface* t = iface ? iface->textInterface() : nullptr;
    return t ? t->text(0, t->characterCount()) : QStringLiteral("(no text interface)");
}

} // namespace

TEST_F(SansSouris, ControlsAreNamedForWhatTheyDoAndCountersKeepTheirNumberAsText)
{
    plateau({"*..", "...", "..*"});
    EXPECT_EQ(accessible(fenetre.grille)->text(QAccessible::Name), "Plateau");
    EXPECT_EQ(accessible(fenetre.icon)->text(QAccessible::Name), "Nouvelle partie");
    EXPECT_EQ(fenetre.icon->text(), " ") << "the caption itself stays a blank";

    QAccessibleInterface* mines = accessible(fenetre.nbmine);
    QAccessibleInterface* temps = accessible(fenetre.timerr);
    EXPECT_EQ(mines->text(QAccessible::Name), "Mines restantes");
    EXPECT_EQ(temps->text(QAccessible::Name), "Temps");
    EXPECT_EQ(texteDe(mines), "2");
    EXPECT_EQ(texteDe(temps), "00");
    // Three flags against two mines, to take the counter below zero: 2 - 3 = -1.
    droit(1, 1);
    droit(1, 2);
    droit(2, 1);
    EXPECT_EQ(fenetre.nbmine->text(), "-1");
    EXPECT_EQ(texteDe(mines), "-1") << "the text follows the count";
    minuterie.tic();
    EXPECT_EQ(texteDe(temps), "01");
}

TEST_F(SansSouris, EveryFocusStopOfTheWindowIsNamed)
{
    fenetre.Form_Load();
    std::vector<QWidget*> arrets;
    QWidget* w = fenetre.grille;
    // The focus chain is a ring, so the walk ends when it is back at the grid. It also passes
    // through widgets that Tab skips, hence the filter.
    do {
        if (w->isVisibleTo(&fenetre) && (w->focusPolicy() & Qt::TabFocus))
            arrets.push_back(w);
        w = w->nextInFocusChain();
    } while (w != fenetre.grille);
    EXPECT_EQ(arrets, (std::vector<QWidget*>{fenetre.grille, fenetre.icon}));
    for (QWidget* arret : arrets)
        EXPECT_FALSE(accessible(arret)->text(QAccessible::Name).trimmed().isEmpty())
            << arret->objectName().toStdString();
}
