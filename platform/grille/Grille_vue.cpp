// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the grid's view stands: the scroll range and its bars, the cells in
// view, the geometry as the view has it now, and the screen around it.
#include "platform/grille/Grille.h"

#include "platform/ecran/PixelsAppareil.h"

#include <QEvent>
#include <QScreen>
#include <QScrollBar>

#include <algorithm>

void Grille::differeDefilement()
{
    // A new game sets every row and column one by one: the scroll range is
    // worked out once, after the last.
    if (!m_defilementAJour)
        return;
    m_defilementAJour = false;
    viewport()->update();
    QMetaObject::invokeMethod(this, &Grille::assureDefilement, Qt::QueuedConnection);
}

void Grille::assureDefilement()
{
    if (!m_defilementAJour)
        majDefilement();
}

void Grille::majDefilement()
{
    m_defilementAJour = true;
    // What can be scrolled: the control's own extent, or the cells if they
    // reach past it.
    const QSize cellules = geometrieSansVue().etendue();
    const int contenuL = std::max(sizeHint().width(), cellules.width());
    const int contenuH = std::max(sizeHint().height(), cellules.height());
    // Decide the bars from the control's whole size, not from a viewport
    // that bars shown earlier have already narrowed: a grid that fits shows
    // none.
    const int barreV = verticalScrollBar()->sizeHint().width();
    const int barreH = horizontalScrollBar()->sizeHint().height();
    int vueL = width();
    int vueH = height();
    bool horizontale = contenuL > vueL;
    bool verticale = contenuH > vueH;
    if (horizontale)
        vueH -= barreH;
    if (verticale)
        vueL -= barreV;
    if (!verticale && contenuH > vueH) {
        verticale = true;
        vueL -= barreV;
    }
    if (!horizontale && contenuL > vueL) {
        horizontale = true;
        vueH -= barreH;
    }
    horizontalScrollBar()->setRange(0, horizontale ? contenuL - vueL : 0);
    horizontalScrollBar()->setPageStep(std::max(vueL, 1));
    // One step of a bar scrolls by the first column, or row: a grid of
    // even cells moves by one cell.
    horizontalScrollBar()->setSingleStep(
        std::max(twips::bord(Cols() > 0 ? ColWidth(0) : largeurParDefaut), 1));
    verticalScrollBar()->setRange(0, verticale ? contenuH - vueH : 0);
    verticalScrollBar()->setPageStep(std::max(vueH, 1));
    verticalScrollBar()->setSingleStep(
        std::max(twips::bord(Rows() > 0 ? RowHeight(0) : hauteurParDefaut), 1));
    m_tailleVue = QSize(vueL, vueH);
    majVue();
}

void Grille::majVue()
{
    GeometrieGrille::Vue vue = vueActuelle();
    // The bars settle after the ranges are set, so the viewport may still
    // have its old size: take the larger of the two, since a repaint asked
    // for a cell out of view costs nothing, and one missed leaves it stale.
    vue.taille = m_tailleVue.expandedTo(vue.taille);
    m_enVue = GeometrieGrille(m_lignes, m_colonnes, vue).cellulesEnVue();
}

GeometrieGrille::Vue Grille::vueActuelle() const
{
    return {QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value()), viewport()->size(),
            viewport()->devicePixelRatioF(), viewport()->mapTo(window(), QPoint(0, 0))};
}

GeometrieGrille Grille::geometrie()
{
    assureDefilement();
    return geometrieTelleQuelle();
}

void Grille::montreCellule(int row, int col)
{
    const QPoint defilement = geometrie().defilementPour(row, col);
    horizontalScrollBar()->setValue(defilement.x());
    verticalScrollBar()->setValue(defilement.y());
}

bool Grille::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::Resize)
        majVue();
    return QAbstractScrollArea::viewportEvent(event);
}

void Grille::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    majDefilement();
}

void Grille::scrollContentsBy(int, int)
{
    majVue();
    viewport()->update();
}

QPoint Grille::fenetreEcran() const
{
    // Where Qt itself says the window is (on Wayland, which keeps windows'
    // places from them, the window's own corner); Qt keeps a screen's
    // top-left corner where it is and counts the rest of it in pixels of
    // `ratio` device pixels.
    const QPoint fenetre = window()->mapToGlobal(QPoint(0, 0));
    const QScreen* ecran = window()->screen();
    const QPoint coinEcran = ecran ? ecran->geometry().topLeft() : QPoint();
    const QPointF decalage = QPointF(fenetre - coinEcran) * viewport()->devicePixelRatioF();
    return coinEcran + QPoint(appareil::arrondi(decalage.x()), appareil::arrondi(decalage.y()));
}

QRect Grille::versEcran(const QRect& appareil) const
{
    return appareil.translated(fenetreEcran() + geometrieTelleQuelle().origineAppareil());
}

QPoint Grille::depuisEcran(QPoint ecran) const
{
    return ecran - fenetreEcran() - geometrieTelleQuelle().origineAppareil();
}

QRect Grille::rectEcran() const
{
    const double r = viewport()->devicePixelRatioF();
    auto appareilDe = [r](QPoint p) {
        return QPoint(appareil::arrondi(p.x() * r), appareil::arrondi(p.y() * r));
    };
    const QPoint haut = appareilDe(mapTo(window(), QPoint(0, 0)));
    const QPoint bas = appareilDe(mapTo(window(), QPoint(width(), height())));
    return QRect(haut, bas - QPoint(1, 1)).translated(fenetreEcran());
}
