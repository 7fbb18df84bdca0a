// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CelluleAccessible.h"

#include "Grille.h"

#include <QWindow>

CelluleAccessible::CelluleAccessible(Grille* grille, int row, int col)
    : m_grille(grille)
    , m_row(row)
    , m_col(col)
{
}

bool CelluleAccessible::isValid() const
{
    // The pointer turns null when the grid is destroyed, and a grid made smaller leaves this cell
    // past its last row or column. In both cases the interface outlives its cell, so text, rect
    // and state ask here first.
    return m_grille && m_row < m_grille->Rows() && m_col < m_grille->Cols();
}

QWindow* CelluleAccessible::window() const
{
    // The native window belongs to the top-level widget, hence the step through window(); the
    // result is null until that window has been created.
    return m_grille ? m_grille->window()->windowHandle() : nullptr;
}

QAccessibleInterface* CelluleAccessible::parent() const
{
    return m_grille ? QAccessible::queryAccessibleInterface(m_grille) : nullptr;
}

QString CelluleAccessible::text(QAccessible::Text t) const
{
    // The text is the cell's whole state: "" covered, "$" flagged, a count...
    if (t != QAccessible::Name || !isValid())
        return {};
    return m_grille->TextMatrix(m_row, m_col);
}

QRect CelluleAccessible::rect() const
{
    if (!isValid())
        return {};
    const QRect r = m_grille->cellRect(m_row, m_col);
    // The cell's rectangle is relative to the viewport, while accessibility clients expect screen
    // coordinates; only the corner needs mapping.
    return QRect(m_grille->viewport()->mapToGlobal(r.topLeft()), r.size());
}

QAccessible::State CelluleAccessible::state() const
{
    QAccessible::State etat;
    if (!isValid()) {
        etat.invalid = true;
        return etat;
    }
    etat.selectable = true;
    etat.focusable = true;
    etat.selected = isSelected();
    etat.focused = etat.selected && m_grille->hasFocus();
    etat.disabled = !m_grille->isEnabled();
    const QRect r = m_grille->cellRect(m_row, m_col);
    // A cell that shows even in part still intersects the viewport and stays visible.
    if (!m_grille->isVisible() || !m_grille->viewport()->rect().intersects(r)) {
        etat.invisible = true;
        etat.offscreen = true;
    }
    return etat;
}

void* CelluleAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The cast moves the pointer to the table-cell base; a bare this, passed as void*, would point
    // at another base.
    if (type == QAccessible::TableCellInterface)
        return static_cast<QAccessibleTableCellInterface*>(this);
    return nullptr;
}

bool CelluleAccessible::isSelected() const
{
    // The grid's one selected cell is its current cell.
    return isValid() && m_grille->Row() == m_row && m_grille->Col() == m_col;
}
