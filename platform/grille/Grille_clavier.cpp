// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
// The grid without a mouse: the keyboard position, when its frame shows,
// and the keys that move it or press the cell there as the mouse would.
#include "platform/grille/Grille.h"

#include "platform/grille/Clavier.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include <utility>

void Grille::deplaceClavier(int row, int col)
{
    Q_ASSERT(row >= 0 && row < Rows() && col >= 0 && col < Cols());
    if (row == m_ligneClavier && col == m_colonneClavier)
        return;
    if (m_ligneClavier < Rows() && m_colonneClavier < Cols())
        redessineCellule(m_ligneClavier, m_colonneClavier);
    m_ligneClavier = row;
    m_colonneClavier = col;
    redessineCellule(row, col);
    emit celluleClavier(row, col);
}

void Grille::repartClavier()
{
    // A new board is read from its top-left cell.
    m_ligneClavier = 0;
    m_colonneClavier = 0;
}

void Grille::placeClavier(int row, int col)
{
    if (row < 0 || col < 0 || row >= Rows() || col >= Cols())
        return;
    deplaceClavier(row, col);
    montreCellule(row, col);
}

void Grille::keyPressEvent(QKeyEvent* event)
{
    const clavier::Effet effet =
        clavier::effet(event->key(), event->modifiers(), {m_ligneClavier, m_colonneClavier},
                       {Rows(), Cols(), geometrieTelleQuelle().lignesParPage()});
    if (effet.geste == clavier::Geste::Aucun) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    event->accept();
    if (m_cadre == Cadre::Cache) {
        m_cadre = Cadre::Visible;
        redessineCellule(m_ligneClavier, m_colonneClavier);
    }
    switch (effet.geste) {
    case clavier::Geste::Deplace:
        // Silence would sound like a key that went astray: the edge is
        // said when the key comes up, once however long it was held.
        if (effet.position == clavier::Position{m_ligneClavier, m_colonneClavier})
            m_toucheEnAttente = ToucheEnAttente{event->key(), effet};
        else
            placeClavier(effet.position.row, effet.position.col);
        break;
    // A key held down presses once, when it comes up: a flag must not
    // flicker on and off. A question is asked once too.
    case clavier::Geste::Decouvre:
    case clavier::Geste::Drapeau:
    case clavier::Geste::Demande:
        if (!event->isAutoRepeat())
            m_toucheEnAttente = ToucheEnAttente{event->key(), effet};
        break;
    case clavier::Geste::Aucun:
        break;
    }
}

void Grille::keyReleaseEvent(QKeyEvent* event)
{
    if (event->isAutoRepeat() || !m_toucheEnAttente || m_toucheEnAttente->key != event->key()) {
        QAbstractScrollArea::keyReleaseEvent(event);
        return;
    }
    event->accept();
    const clavier::Effet effet = std::exchange(m_toucheEnAttente, std::nullopt)->effet;
    if (effet.geste == clavier::Geste::Deplace)
        emit bordAtteint();
    else if (effet.geste == clavier::Geste::Demande)
        emit DemandeClavier(effet.demande);
    else
        presseCellule(effet.position.row, effet.position.col,
                      effet.geste == clavier::Geste::Decouvre ? BoutonCellule::Gauche : BoutonCellule::Droit);
}

void Grille::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    // Reached with Tab, the grid is being played from the keyboard.
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        m_cadre = Cadre::Visible;
    if (Rows() > 0 && Cols() > 0) {
        redessineCellule(m_ligneClavier, m_colonneClavier);
        emit celluleClavier(m_ligneClavier, m_colonneClavier);
    }
}

void Grille::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    // The key comes up elsewhere: it pressed nothing here.
    m_toucheEnAttente.reset();
    if (Rows() > 0 && Cols() > 0)
        redessineCellule(m_ligneClavier, m_colonneClavier);
}
