// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
// The grid's cells: their number and sizes, their texts one by one or in
// bulk, the write position and its highlight, and the control's size and colours.
#include "platform/grille/Grille.h"

#include <algorithm>
#include <cmath>

Grille::Grille(QWidget* parent)
    : QAbstractScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Qt no longer clears the viewport before paintEvent, so painting has to fill every exposed
    // pixel, the area past the last cell included.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);

    setRows(2);
    setCols(2);
}

Grille::~Grille() = default;

void Grille::setRows(int rows)
{
    rows = std::max(rows, 0);
    m_textes.redimensionne(rows, Cols());
    m_lignes.redimensionne(rows);
    // The nearest row left: from row 7, shrinking to 3 rows gives row 2. With no rows it gives 0,
    // a row that does not exist, hence the bounds checks in Text and setText.
    deplaceEcriture({surLaGrille(m_ecriture.row, rows), m_ecriture.col});
    m_ligneClavier = surLaGrille(m_ligneClavier, rows);
    majDefilement();
    viewport()->update();
    emit cellulesRemplacees();
}

void Grille::setCols(int cols)
{
    cols = std::max(cols, 0);
    m_textes.redimensionne(Rows(), cols);
    m_colonnes.redimensionne(cols);
    deplaceEcriture({m_ecriture.row, surLaGrille(m_ecriture.col, cols)});
    m_colonneClavier = surLaGrille(m_colonneClavier, cols);
    majDefilement();
    viewport()->update();
    emit cellulesRemplacees();
}

void Grille::differeSurlignage()
{
    // Further moves see the flag and only store their position, so a whole fill queues one call of
    // suisEcriture.
    m_surlignageEnAttente = true;
    QMetaObject::invokeMethod(this, &Grille::suisEcriture, Qt::QueuedConnection);
}

void Grille::suisEcriture()
{
    // Cleared before the early return; left set, it would keep deplaceEcriture from ever queuing
    // another call.
    m_surlignageEnAttente = false;
    const auto [row, col] = m_ecriture;
    if (row == m_surlignee.row && col == m_surlignee.col)
        return;
    // The grid may have shrunk since the highlight was last placed, leaving it on a row or column
    // that is gone.
    if (m_surlignee.row < Rows() && m_surlignee.col < Cols())
        redessineCellule(m_surlignee.row, m_surlignee.col);
    redessineCellule(row, col);
    m_surlignee = m_ecriture;
}

void Grille::Clear()
{
    m_textes.efface();
    // Back to the top-left cell, where setRows and setCols keep the nearest one. The write
    // position stays put.
    repartClavier();
    viewport()->update();
    emit cellulesRemplacees();
}

void Grille::cellulesEcrites(const PlageCellules& zone, Avis avis)
{
    if (zone.vide())
        return;
    const PlageCellules montree = zone.inter(m_enVue);
    // While the scroll range waits, m_enVue may be out of date, so the whole view is repainted.
    if (!m_defilementAJour)
        viewport()->update();
    else if (!montree.vide())
        viewport()->update(
            cellRect(montree.ligne0, montree.colonne0).united(cellRect(montree.ligne1, montree.colonne1)));
    if (avis == Avis::AuxAuditeurs)
        emit cellulesChangees(zone);
}

TexteCellules::Vides Grille::prepareCellules(int rows, int cols)
{
    rows = std::max(rows, 0);
    cols = std::max(cols, 0);
    // Room for the sizes only: the rows and columns in use stay as they are.
    m_lignes.reserve(rows);
    m_colonnes.reserve(cols);
    return TexteCellules::vides(rows, cols);
}

void Grille::adopteCellules(TexteCellules::Vides cellules)
{
    // Read before the move below gives the storage away.
    const int rows = cellules.rows;
    const int cols = cellules.cols;
    m_textes.adopte(std::move(cellules));
    m_lignes.redimensionne(rows);
    m_colonnes.redimensionne(cols);
    deplaceEcriture({surLaGrille(m_ecriture.row, rows), surLaGrille(m_ecriture.col, cols)});
    repartClavier();
    majDefilement();
    viewport()->update();
    emit cellulesRemplacees();
}

void Grille::setAccepteLesPressions(bool accepte)
{
    if (accepte == m_accepte)
        return;
    m_accepte = accepte;
    emit accepteChange(accepte);
}

void Grille::setRowHeight(int i, int twips)
{
    m_lignes.fixeTaille(i, twips);
    // Sizing many rows in a loop leaves one range to work out, which geometrie() does before it
    // answers.
    differeDefilement();
}

void Grille::setColWidth(int j, int twips)
{
    m_colonnes.fixeTaille(j, twips);
    differeDefilement();
}

void Grille::setWidth(float twips)
{
    m_largeur = twips;
    appliqueTaille();
}

void Grille::setHeight(float twips)
{
    m_hauteur = twips;
    appliqueTaille();
}

void Grille::setCouleurs(const Couleurs& couleurs)
{
    m_couleurs = couleurs;
    // The pictures are keyed by text alone, so ones drawn in the old colours would be found again.
    m_images.clear();
    viewport()->update();
}

void Grille::setPlaceMax(QSize pixels)
{
    m_placeMax = pixels;
    appliqueTaille();
}

void Grille::appliqueTaille()
{
    const QSize voulue(twips::bord(std::llround(m_largeur)), twips::bord(std::llround(m_hauteur)));
    // Wanting 900 by 500 pixels with room for 800 by 600 gives 800 by 500; Width() and sizeHint()
    // still tell the size asked for.
    resize(voulue.boundedTo(m_placeMax));
    // Called directly because Qt sends no resize event when the size is unchanged.
    majDefilement();
}

QSize Grille::sizeHint() const
{
    return QSize(twips::bord(std::llround(m_largeur)), twips::bord(std::llround(m_hauteur)));
}
