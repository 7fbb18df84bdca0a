// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QObject>
#include <QPointer>

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

class Grille;
class SignalementAccessible;

// From Qt 6.8 a screen reader can be told something to say without the
// focus moving (an announcement); before, a message on its own is a
// notification shown for the occasion.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#define VOD_ANNONCES_QT 1
#endif

// Lets a screen reader read the grid as a table (a group with the table
// interface, so that its size is not said at every return): its size, and
// every cell's state, place and whether it is the keyboard position, which
// it follows; hears the cell again after each press there with what the
// press changed, and says the messages the grid is given. The grid paints
// its cells itself, so without this it would be an empty, nameless box.
class GrilleAccessible : public QAccessibleWidget,
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
                         public QAccessibleSelectionInterface,
#endif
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

#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    // QAccessibleSelectionInterface: the one selected cell is the keyboard
    // position, as in the table interface; a screen reader that selects a
    // cell moves the keyboard position there.
    int selectedItemCount() const override { return selectedCellCount(); }
    QList<QAccessibleInterface*> selectedItems() const override { return selectedCells(); }
    bool select(QAccessibleInterface* childItem) override;
    bool unselect(QAccessibleInterface*) override { return false; }
    bool selectAll() override { return false; }
    bool clear() override { return false; }
#endif

    // What the last press opened, as a summary ("12 cases découvertes")
    // that the cell pressed adds to its name until the keyboard position
    // moves on; empty for any other cell.
    QString bilan(int row, int col) const;

private:
    Grille* grille() const;
    void oublieCellules();
    void texteChange(int row, int col);
    void signale(const QString& texte);
    int nombreDeCellules() const;
    // A cell's place among the table's children, row by row, and its key
    // among the cells made.
    std::int64_t indice(int row, int col) const;
    void planifie();
    void envoie();
    void renouvelle(int row, int col);

    // Cells are not objects of their own: each one's interface is made on
    // the first query, registered with Qt once and found again here by its
    // indice. A game with a billion cells meets only the few a screen
    // reader asks for.
    mutable std::unordered_map<std::int64_t, QAccessible::Id> m_cellules;
    // Cells given the focus anew leave their old interface here until the
    // next time the screen reader is told something.
    std::vector<QAccessible::Id> m_retirees;

    // Receives the grid's signals; deleting it cuts every connection.
    std::unique_ptr<QObject> m_ecoute;

    // A handler moves the keyboard position and writes cells; the screen
    // reader hears of it once the handler is done, as the focus on the cell
    // where the position stopped. After a press there, changed or not, the
    // cell gets the focus again, as a new object, since a screen reader
    // says nothing of a cell it is already on, nor of its new name. What
    // the press changed beyond the cell ("12 cases découvertes") rides in
    // the name of the cell pressed, so that both are said as one.
    bool m_envoiEnAttente = false;
    bool m_focusEnAttente = false;
    bool m_redireEnAttente = false;
    std::optional<QString> m_bilanEnAttente;
    struct Bilan {
        int row;
        int col;
        QString texte;
    };
    std::optional<Bilan> m_bilan;

    // The messages said apart from any cell before Qt 6.8; registered with
    // Qt, which owns it, and dropped with the grid.
    SignalementAccessible* m_signalement;
    QAccessible::Id m_idSignalement;
};
