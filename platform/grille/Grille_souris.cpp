// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
// A press on the grid, by the mouse or not: the MouseDown it raises, in
// twips, and the press over.
#include "platform/grille/Grille.h"

#include "platform/grille/DescriptionCellule.h"

#include <QMouseEvent>
#include <QPointer>

namespace {

int codeBouton(Qt::MouseButton bouton)
{
    switch (bouton) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

int codeShift(Qt::KeyboardModifiers m)
{
    return (m.testFlag(Qt::ShiftModifier) ? 1 : 0) | (m.testFlag(Qt::ControlModifier) ? 2 : 0)
           | (m.testFlag(Qt::AltModifier) ? 4 : 0);
}

} // namespace

void Grille::mousePressEvent(QMouseEvent* event)
{
    const int bouton = codeBouton(event->button());
    if (!m_accepte) {
        // A finished board: the press changes nothing, not even where the
        // keys are.
        event->accept();
        return;
    }
    if (bouton == 0) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    const GeometrieGrille geo = geometrie();
    // The position in the window: the one in the viewport comes rounded to
    // a whole pixel, a device pixel or more away at 125 %.
    const QPointF dansFenetre =
        geo.vue().ratio == 1.0 ? event->position() + geo.vue().coin : event->scenePosition();
    const GeometrieGrille::Twips t = geo.twipsAu(dansFenetre);
    // The keys go on from the cell pressed, or from the last row or column
    // for a press past them; the frame waits for the next key.
    if (Rows() > 0 && Cols() > 0) {
        m_cadre = Cadre::Cache;
        const Cellule cellule = geo.celluleAuTwips(t);
        deplaceClavier(cellule.row, cellule.col);
    }
    presse(m_ligneClavier, m_colonneClavier, bouton, codeShift(event->modifiers()), float(t.x), float(t.y));
}

void Grille::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Each press is a press: a quick second one is a move like any other.
    mousePressEvent(event);
}

void Grille::presseCellule(int row, int col, BoutonCellule bouton)
{
    if (row < 0 || col < 0 || row >= Rows() || col >= Cols())
        return;
    const QString refus =
        m_description ? m_description->refus(bouton, m_textes.texte(row, col), m_accepte) : QString();
    if (!refus.isEmpty() || !m_accepte) {
        if (!refus.isEmpty())
            donneBilan(refus);
        emit pressionFaite(row, col);
        return;
    }
    const QPointF centre = geometrieSansVue().centreTwips(row, col);
    presse(row, col, int(bouton), 0, float(centre.x()), float(centre.y()));
}

void Grille::presse(int row, int col, int bouton, int shift, float x, float y)
{
    const QPointer<Grille> ici(this);
    m_pressionEnCours = true;
    emit MouseDown(bouton, shift, x, y);
    // The handler may have waited in a message box, long enough for the
    // window to go.
    if (!ici)
        return;
    m_pressionEnCours = false;
    emit pressionFaite(row, col);
}
