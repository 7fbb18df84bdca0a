// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/accessibilite/CelluleAccessible.h"

#include "platform/accessibilite/GrilleAccessible.h"
#include "platform/grille/DescriptionCellule.h"
#include "platform/grille/Grille.h"

#include <QWindow>

// Answers a screen reader's questions about one cell by reading the grid live: the object holds
// just a guarded grid pointer, a position and a retired flag, so nothing cached can go stale. Most
// answers first pass through surLaGrille(), which turns false once the cell is retired, the board
// shrinks past it or the grid is destroyed. Names combine the grid's text with the words kept by
// the parent GrilleAccessible, and presses go back to the grid through the event loop.
CelluleAccessible::CelluleAccessible(Grille* grille, int row, int col)
    : m_grille(grille)
    , m_row(row)
    , m_col(col)
{
}

// A retired cell stays valid as long as the grid lives, even if its position no longer exists; one
// not retired turns invalid as soon as the board no longer reaches it.
bool CelluleAccessible::isValid() const
{
    return m_grille && (m_retiree || surLaGrille());
}

// Positions count from 0, so on a board of 9 rows a cell of row 9 fails 9 < 9. The null test comes
// first because the later ones dereference the grid.
bool CelluleAccessible::surLaGrille() const
{
    return m_grille && !m_retiree && m_row < m_grille->Rows() && m_col < m_grille->Cols();
}

QWindow* CelluleAccessible::window() const
{
    return m_grille ? m_grille->window()->windowHandle() : nullptr;
}

QAccessibleInterface* CelluleAccessible::parent() const
{
    return m_grille ? QAccessible::queryAccessibleInterface(m_grille) : nullptr;
}

QString CelluleAccessible::text(QAccessible::Text t) const
{
    if (t != QAccessible::Name || !surLaGrille())
        return {};
    const QString& texte = m_grille->TextMatrix(m_row, m_col);
    const auto* table = dynamic_cast<const GrilleAccessible*>(parent());
    if (!table)
        return texte;
    const ParolesGrille& paroles = table->paroles();
    // A pending answer replaces the whole name, so it is looked up before the description and the
    // summary.
    if (std::optional<QString> reponse = paroles.reponse(m_row, m_col))
        return *reponse;
    const QString bilan = paroles.bilan(m_row, m_col);
    if (const DescriptionCellule* description = m_grille->description())
        return description->nom(m_row, m_col, texte, bilan, paroles.lieu(m_row, m_col));
    return bilan.isEmpty() ? texte : texte + QStringLiteral(", ") + bilan;
}

QStringList CelluleAccessible::actionNames() const
{
    const DescriptionCellule* description = m_grille ? m_grille->description() : nullptr;
    if (!description)
        return {};
    // doAction() tells the presses apart by their place in this list: left first, right second.
    return {description->nomPression(BoutonCellule::Gauche), description->nomPression(BoutonCellule::Droit)};
}

void CelluleAccessible::doAction(const QString& actionName)
{
    if (!surLaGrille())
        return;
    const QStringList noms = actionNames();
    const qsizetype i = noms.indexOf(actionName);
    if (i < 0)
        return;
    const BoutonCellule bouton = i == 0 ? BoutonCellule::Gauche : BoutonCellule::Droit;
    // The press may open a message box that waits for the player: the
    // screen reader that asked has its answer first.
    QMetaObject::invokeMethod(
        m_grille.data(),
        [grille = m_grille, row = m_row, col = m_col, bouton] {
            if (grille)
                grille->presseCellule(row, col, bouton);
        },
        Qt::QueuedConnection);
}

QRect CelluleAccessible::rect() const
{
    if (!surLaGrille())
        return {};
    // In the screen's own pixels, as a magnifier that follows the cell
    // counts them: Qt would give its pixels, half as many at 200 %.
    return m_grille->versEcran(m_grille->geometrie().cellRectAppareil(m_row, m_col));
}

QAccessible::State CelluleAccessible::state() const
{
    QAccessible::State etat;
    if (!isValid()) {
        etat.invalid = true;
        return etat;
    }
    // Past the validity test, only a retired cell can get here.
    if (!surLaGrille()) {
        etat.invisible = true;
        etat.offscreen = true;
        return etat;
    }
    etat.selectable = true;
    etat.focusable = true;
    // The keyboard position is the selected cell, and the focused one
    // while the grid has the focus.
    etat.selected = isSelected();
    etat.focused = etat.selected && m_grille->hasFocus();
    etat.disabled = !m_grille->isEnabled();
    if (!m_grille->isVisible() || !m_grille->geometrie().estEnVue(m_row, m_col)) {
        etat.invisible = true;
        etat.offscreen = true;
    }
    return etat;
}

void* CelluleAccessible::interface_cast(QAccessible::InterfaceType type)
{
    switch (type) {
    case QAccessible::TableCellInterface:
        // Each base sits at its own address in the object, so the cast must name the exact
        // interface before the pointer becomes void*.
        return static_cast<QAccessibleTableCellInterface*>(this);
    case QAccessible::ActionInterface:
        return static_cast<QAccessibleActionInterface*>(this);
    default:
        return nullptr;
    }
}

bool CelluleAccessible::isSelected() const
{
    return surLaGrille() && m_grille->ligneClavier() == m_row && m_grille->colonneClavier() == m_col;
}
