// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/accessibilite/FeuilleAccessible.h"

#include <QAccessible>
#include <QPointer>

class Grille;

// One cell of the grid as a screen reader sees it: its name from the
// grid's description (its place and state in words), its place on screen,
// whether it is the keyboard position, and the two presses. Cells are not
// objects of their own, so the grid's table interface makes these on
// demand and owns them.
//
// A cell is an item of the board, not a table cell, for the screen reader:
// Orca reads a table cell's text rather than its name (the symbol, not its
// meaning), and at its default settings the whole row at every move up or
// down. An item is read by its name, one cell per move. It offers no text
// interface: Orca 48 reads an item's text before its name, and would say
// "1." where the player needs "1, ligne 3, colonne 3".
class CelluleAccessible : public FeuilleAccessible,
                          public QAccessibleTableCellInterface,
                          public QAccessibleActionInterface {
public:
    CelluleAccessible(Grille* grille, int row, int col);

    // QAccessibleInterface, besides what every leaf answers
    bool isValid() const override;
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleTableCellInterface: the selected cell is the keyboard
    // position, where the player is.
    bool isSelected() const override;
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_col; }
    int rowIndex() const override { return m_row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

    // QAccessibleActionInterface
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    Grille* grille() const { return m_grille; }

    // The grid has made another interface for this cell, or replaced the
    // board: this one no longer says anything of it, so a screen reader
    // that was on it takes the new one for another object. It stays valid,
    // nameless and hidden, for a screen reader that still asks after it.
    void retire() { m_retiree = true; }
    bool retiree() const { return m_retiree; }

private:
    // Whether it is a cell of the grid as it stands.
    bool surLaGrille() const;

    QPointer<Grille> m_grille;
    int m_row;
    int m_col;
    bool m_retiree = false;
};
