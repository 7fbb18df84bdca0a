// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/accessibilite/CelluleAccessible.h"

#include "platform/grille/Grille.h"
#include "platform/accessibilite/GrilleAccessible.h"

#include <QWindow>

CelluleAccessible::CelluleAccessible(Grille* grille, int row, int col)
    : m_grille(grille)
    , m_row(row)
    , m_col(col)
{
}

bool CelluleAccessible::isValid() const
{
    return m_grille && m_row < m_grille->Rows() && m_col < m_grille->Cols();
}

QWindow* CelluleAccessible::window() const
{
    return m_grille ? m_grille->window()->windowHandle() : nullptr;
}

QAccessibleInterface* CelluleAccessible::parent() const
{
    return m_grille ? QAccessible::queryAccessibleInterface(m_grille) : nullptr;
}

QString CelluleAccessible::etat(const QString& texte)
{
    if (texte.isEmpty())
        return QStringLiteral("couverte");
    if (texte.size() == 1) {
        const char16_t c = texte.front().unicode();
        switch (c) {
        case u'$':
            return QStringLiteral("drapeau");
        case u'@':
            return QStringLiteral("mine");
        case u'#':
            return QStringLiteral("mine non trouvée");
        case u'X':
            return QStringLiteral("drapeau erroné");
        case u'0':
            return QStringLiteral("aucune mine autour");
        case u'1':
            return QStringLiteral("1 mine autour");
        default:
            if (c >= u'2' && c <= u'8')
                return QStringLiteral("%1 mines autour").arg(QChar(c));
        }
    }
    // Not a text of the game: said as it is.
    return texte;
}

const QString& CelluleAccessible::decouvrir()
{
    static const QString nom = QStringLiteral("Découvrir");
    return nom;
}

const QString& CelluleAccessible::drapeau()
{
    static const QString nom = QStringLiteral("Drapeau");
    return nom;
}

QString CelluleAccessible::text(QAccessible::Text t) const
{
    if (t != QAccessible::Name || !isValid() || m_retiree)
        return {};
    // Rows and columns counted from 1, as a player counts them.
    QString nom = QStringLiteral("Ligne %1, colonne %2, %3")
                      .arg(m_row + 1)
                      .arg(m_col + 1)
                      .arg(etat(m_grille->TextMatrix(m_row, m_col)));
    const auto* table = dynamic_cast<const GrilleAccessible*>(parent());
    if (const QString bilan = table ? table->bilan(m_row, m_col) : QString(); !bilan.isEmpty())
        nom += QStringLiteral(", ") + bilan;
    return nom;
}

QString CelluleAccessible::texteLu() const
{
    return isValid() && !m_retiree ? m_grille->TextMatrix(m_row, m_col) : QString();
}

QStringList CelluleAccessible::actionNames() const
{
    return {decouvrir(), drapeau()};
}

void CelluleAccessible::doAction(const QString& actionName)
{
    if (!isValid())
        return;
    Grille::Bouton bouton;
    if (actionName == decouvrir())
        bouton = Grille::Bouton::Gauche;
    else if (actionName == drapeau())
        bouton = Grille::Bouton::Droit;
    else
        return;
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
    if (!isValid())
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
    etat.selectable = true;
    etat.focusable = true;
    etat.selected = isSelected();
    etat.focused = m_grille->hasFocus() && m_grille->ligneClavier() == m_row
                   && m_grille->colonneClavier() == m_col;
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
        return static_cast<QAccessibleTableCellInterface*>(this);
    case QAccessible::ActionInterface:
        return static_cast<QAccessibleActionInterface*>(this);
    case QAccessible::TextInterface:
        return static_cast<QAccessibleTextInterface*>(this);
    default:
        return nullptr;
    }
}

bool CelluleAccessible::isSelected() const
{
    // The grid's one selected cell is its current cell.
    return isValid() && m_grille->Row() == m_row && m_grille->Col() == m_col;
}
