// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QObject>
#include <QPointer>

#include "platform/accessibilite/ParolesGrille.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <unordered_map>

class Grille;

// The selection interface came with Qt 6.5; on older Qt the grid offers
// the table's own selection only.
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
using SelectionAccessible = QAccessibleSelectionInterface;
#else
struct SelectionAccessible {};
#endif

// Lets a screen reader read the grid as a table (a group with the table
// interface, so that its size is not said at every return): its size, and
// every cell's state, place and whether it is the keyboard position, which
// it follows. What it says and when is ParolesGrille's. The grid paints
// its cells itself, so without this it would be an empty, nameless box.
class GrilleAccessible : public QAccessibleWidget,
                         public SelectionAccessible,
                         public QAccessibleTableInterface {
public:
    explicit GrilleAccessible(Grille* grille);
    ~GrilleAccessible() override;

    // QAccessibleInterface
    void* interface_cast(QAccessible::InterfaceType type) override;
    // Read-only once the grid takes no more presses.
    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QRect rect() const override;
    QAccessibleInterface* focusChild() const override;

    // QAccessibleTableInterface
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent* event) override;

    // What the cells say beyond their state (ParolesGrille).
    const ParolesGrille& paroles() const { return m_paroles; }

#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    // QAccessibleSelectionInterface: the one selected cell is the keyboard
    // position, as in the table interface; a screen reader that selects a
    // cell moves the keyboard position there.
    int selectedItemCount() const override;
    QList<QAccessibleInterface*> selectedItems() const override;
    bool select(QAccessibleInterface* childItem) override;
    bool unselect(QAccessibleInterface*) override;
    bool selectAll() override;
    bool clear() override;
#endif

    Grille* grille() const;
    // A cell's place among the table's children, row by row, and its key
    // among the cells made.
    std::int64_t indice(int row, int col) const;
    // The next query makes the cell afresh, under another id: the screen
    // reader takes it for an object it has not met, and says it whole.
    void renouvelle(int row, int col);

private:
    void oublieCellules();
    void retire(QAccessible::Id id);
    void texteChange(int row, int col);
    int nombreDeCellules() const;

    // Cells are not objects of their own: each one's interface is made on
    // the first query, registered with Qt once and found again here by its
    // indice. A game with a billion cells meets only the few a screen
    // reader asks for.
    mutable std::unordered_map<std::int64_t, QAccessible::Id> m_cellules;
    // Cells made afresh, and the old board's cells, leave their old
    // interface here, nameless: a screen reader may still ask after the
    // cell it was on, and must find it, though gone from the table. Past
    // the last ones, the oldest go.
    std::deque<QAccessible::Id> m_retirees;
    static constexpr std::size_t retireesGardees = 64;
    // The key of the cell last made afresh for the screen reader.
    std::int64_t m_derniereEnvoyee = -1;

    // Receives the grid's signals; deleting it cuts every connection.
    std::unique_ptr<QObject> m_connexions;
    ParolesGrille m_paroles{*this};
};
