// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
// The grid without a mouse: the keyboard position, its frame, and the keys
// that move it or press the cell there as the mouse would.
#include "platform/grille/Grille.h"

#include "platform/grille/Clavier.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

void Grille::presseCellule(int row, int col, Bouton bouton)
{
    if (row < 0 || col < 0 || row >= Rows() || col >= Cols())
        return;
    if (!m_accepte) {
        emit pressionFaite(row, col);
        return;
    }
    const double x = double(m_colonnes.debut(col)) + m_colonnes.taille(col) / 2.0;
    const double y = double(m_lignes.debut(row)) + m_lignes.taille(row) / 2.0;
    presse(row, col, int(bouton), 0, float(x), float(y));
}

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

int Grille::lignesParPage() const
{
    // The rows wholly in view, as a screenful.
    const int haut = verticalScrollBar()->value();
    const auto premiere = m_lignes.indexAuPixel(haut);
    if (!premiere)
        return 1;
    const int bas = haut + viewport()->height();
    int derniere = m_lignes.indexAuPixel(bas - 1).value_or(Rows() - 1);
    if (m_lignes.bordPixel(derniere + 1) > bas)
        --derniere;
    return std::max(derniere - *premiere + 1, 1);
}

void Grille::keyPressEvent(QKeyEvent* event)
{
    const clavier::Effet effet =
        clavier::effet(event->key(), event->modifiers(), {m_ligneClavier, m_colonneClavier},
                       {Rows(), Cols(), lignesParPage()});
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
        placeClavier(effet.position.row, effet.position.col);
        break;
    // A key held down presses once: a flag must not flicker on and off.
    case clavier::Geste::Decouvre:
        if (!event->isAutoRepeat())
            presseCellule(effet.position.row, effet.position.col, Bouton::Gauche);
        break;
    case clavier::Geste::Drapeau:
        if (!event->isAutoRepeat())
            presseCellule(effet.position.row, effet.position.col, Bouton::Droit);
        break;
    case clavier::Geste::Compteurs:
        if (!event->isAutoRepeat())
            emit DemandeCompteurs();
        break;
    case clavier::Geste::Aucun:
        break;
    }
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
    if (Rows() > 0 && Cols() > 0)
        redessineCellule(m_ligneClavier, m_colonneClavier);
}

void Grille::dessineCadre(QPainter& p, const QRect& interieur, int epaisseur) const
{
    // Two pixels of the frame's colour along the inside of the cell, one of
    // its inner colour within: one of the two stands out on the cells' and
    // the current cell's colours alike. In device pixels, `epaisseur` to
    // the pixel, as the lines.
    const int e = epaisseur;
    const QRect exterieur = interieur;
    const QRect milieu = exterieur.adjusted(2 * e, 2 * e, -2 * e, -2 * e);
    const QRect dedans = milieu.adjusted(e, e, -e, -e);
    p.save();
    p.setClipRegion(QRegion(exterieur).subtracted(QRegion(milieu)));
    p.fillRect(exterieur, m_couleurs.cadre);
    p.setClipRegion(QRegion(milieu).subtracted(QRegion(dedans)));
    p.fillRect(milieu, m_couleurs.cadreInterieur);
    p.restore();
}
