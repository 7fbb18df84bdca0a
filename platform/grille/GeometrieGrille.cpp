// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/grille/GeometrieGrille.h"

#include "platform/ecran/PixelsAppareil.h"

#include <algorithm>
#include <cmath>

// Maps cells of a scrolled grid to the pixels they are drawn on, and positions back to cells. A
// position in the window becomes a device pixel counted from the view's rounded corner; adding the
// rounded scroll counts it from the first cell, and the axes turn that into an index or twips.
// Rectangles take the opposite path, subtracting the same scroll, so drawing and presses agree
// only while both use the same two roundings. The visible range and the page size work in the
// view's own pixels instead.
QPoint GeometrieGrille::origineAppareil() const
{
    const QPointF coin = coinAppareil();
    return QPoint(appareil::arrondi(coin.x()), appareil::arrondi(coin.y()));
}

// Rounded once here for every device-pixel conversion: a scroll of 3 pixels at a ratio of 1.25 is
// 3.75, hence 4 device pixels.
QPoint GeometrieGrille::defilementAppareil() const
{
    return QPoint(appareil::arrondi(m_vue.defilement.x() * m_vue.ratio),
                  appareil::arrondi(m_vue.defilement.y() * m_vue.ratio));
}

QPoint GeometrieGrille::pixelAppareil(QPointF dansFenetre) const
{
    // A position that Qt worked out from a whole device pixel may come back
    // a hair short of it.
    constexpr double jeu = 1e-6;
    const double r = m_vue.ratio;
    const QPoint origine = origineAppareil();
    // Floor, not a cast, which would round towards zero: -0.4 has to give -1, not share pixel 0
    // with the positions just inside.
    return QPoint(int(std::floor(dansFenetre.x() * r + jeu)) - origine.x(),
                  int(std::floor(dansFenetre.y() * r + jeu)) - origine.y());
}

QRect GeometrieGrille::cellRectAppareil(int row, int col) const
{
    Q_ASSERT(row >= 0 && row < rows() && col >= 0 && col < cols());
    const double r = m_vue.ratio;
    const QPoint defilement = defilementAppareil();
    const int x0 = m_colonnes->bordAppareil(col, r);
    const int y0 = m_lignes->bordAppareil(row, r);
    // Sizes are differences between edges, so neighbours meet with no gap or overlap. Columns of
    // 255 twips at a ratio of 1.5 have edges at 0, 26 and 51, and so widths of 26 and 25.
    return QRect(x0 - defilement.x(), y0 - defilement.y(), m_colonnes->bordAppareil(col + 1, r) - x0,
                 m_lignes->bordAppareil(row + 1, r) - y0);
}

QRect GeometrieGrille::cellRect(int row, int col) const
{
    const QRect d = cellRectAppareil(row, col);
    const double r = m_vue.ratio;
    if (r == 1.0)
        return d;
    // Back to the view's own pixels, whole ones that hold the cell.
    const QPointF decalage = QPointF(origineAppareil()) - coinAppareil();
    // The device rectangle counts from the rounded corner; the shift makes it count from the exact
    // one before the division.
    const double x0 = (d.left() + decalage.x()) / r;
    const double y0 = (d.top() + decalage.y()) / r;
    const double x1 = (d.left() + d.width() + decalage.x()) / r;
    const double y1 = (d.top() + d.height() + decalage.y()) / r;
    const QPoint coin(int(std::floor(x0)), int(std::floor(y0)));
    // Rounded outwards, less one because QRect's second corner is inclusive. With no shift, device
    // edges 26 and 51 at 1.5 give pixels 17 to 33; the cell before, 0 to 26, also holds pixel 17.
    return QRect(coin, QPoint(int(std::ceil(x1)) - 1, int(std::ceil(y1)) - 1));
}

std::optional<GeometrieGrille::Cellule> GeometrieGrille::cellAtAppareil(QPoint d) const
{
    const double r = m_vue.ratio;
    const QPoint defilement = defilementAppareil();
    const auto row = m_lignes->indexAuPixelAppareil(d.y() + defilement.y(), r);
    const auto col = m_colonnes->indexAuPixelAppareil(d.x() + defilement.x(), r);
    if (!row || !col)
        return std::nullopt;
    return Cellule{*row, *col};
}

std::optional<GeometrieGrille::Cellule> GeometrieGrille::cellAt(QPoint p) const
{
    return cellAtAppareil(pixelAppareil(QPointF(m_vue.coin + p)));
}

QRect GeometrieGrille::cellulesAppareil() const
{
    const double r = m_vue.ratio;
    const QPoint defilement = defilementAppareil();
    return QRect(-defilement.x(), -defilement.y(), m_colonnes->bordAppareil(cols(), r),
                 m_lignes->bordAppareil(rows(), r));
}

std::optional<PlageCellules> GeometrieGrille::cellulesDans(const QRect& zone) const
{
    const double r = m_vue.ratio;
    const QPoint defilement = defilementAppareil();
    const int dx = defilement.x();
    const int dy = defilement.y();
    // The zone may start a device pixel before the first cell, where the
    // view's corner falls between two.
    const auto l0 = m_lignes->indexAuPixelAppareil(std::max(zone.top() + dy, 0), r);
    const auto c0 = m_colonnes->indexAuPixelAppareil(std::max(zone.left() + dx, 0), r);
    if (!l0 || !c0)
        return std::nullopt;
    // Both ends are inclusive, and a zone reaching past the last cell stops at that cell.
    const int l1 = m_lignes->indexAuPixelAppareil(zone.bottom() + dy, r).value_or(rows() - 1);
    const int c1 = m_colonnes->indexAuPixelAppareil(zone.right() + dx, r).value_or(cols() - 1);
    return PlageCellules{*l0, *c0, l1, c1};
}

GeometrieGrille::Twips GeometrieGrille::twipsAu(QPointF dansFenetre) const
{
    // The device pixel pressed, as the cells are drawn on device-pixel
    // edges: the twips of a press then fall in the cell drawn under it.
    const double r = m_vue.ratio;
    const QPoint pixel = pixelAppareil(dansFenetre) + defilementAppareil();
    return {twips::auPixelAppareil(pixel.x(), r), twips::auPixelAppareil(pixel.y(), r)};
}

GeometrieGrille::Cellule GeometrieGrille::celluleAuTwips(Twips t) const
{
    // Each axis falls back by itself: a position below the last row still keeps its own column.
    return {m_lignes->indexAuTwips(t.y).value_or(rows() - 1),
            m_colonnes->indexAuTwips(t.x).value_or(cols() - 1)};
}

QPointF GeometrieGrille::centreTwips(int row, int col) const
{
    return QPointF(double(m_colonnes->debut(col)) + m_colonnes->taille(col) / 2.0,
                   double(m_lignes->debut(row)) + m_lignes->taille(row) / 2.0);
}

PlageCellules GeometrieGrille::cellulesEnVue() const
{
    struct Etendue {
        int premier = 0;
        // An inclusive range of 0 to -1 is empty, so a loop over it does nothing.
        int dernier = -1;
    };
    auto plage = [](const Axe& axe, int debut, int longueur) {
        Etendue e;
        if (axe.nombre() == 0 || longueur <= 0)
            return e;
        const auto a = axe.indexAuPixel(debut);
        if (!a)
            return e;
        // One entry more on each side, within the axis. With ten rows of 16 pixels, a scroll of 40
        // and a height of 64, pixels 40 to 103 touch rows 2 to 6, and the range is 1 to 7.
        e.premier = std::max(*a - 1, 0);
        e.dernier =
            std::min(axe.indexAuPixel(debut + longueur - 1).value_or(axe.nombre() - 1) + 1, axe.nombre() - 1);
        return e;
    };
    const Etendue l = plage(*m_lignes, m_vue.defilement.y(), m_vue.taille.height());
    const Etendue c = plage(*m_colonnes, m_vue.defilement.x(), m_vue.taille.width());
    return {l.premier, c.premier, l.dernier, c.dernier};
}

int GeometrieGrille::lignesParPage() const
{
    const int haut = m_vue.defilement.y();
    const auto premiere = m_lignes->indexAuPixel(haut);
    if (!premiere)
        return 1;
    const int bas = haut + m_vue.taille.height();
    int derniere = m_lignes->indexAuPixel(bas - 1).value_or(rows() - 1);
    // A last row cut by the bottom edge does not count, while a first row cut at the top does.
    // Rows of 16 pixels, scrolled by 32 in a height of 70, end at 102: row 6 ends at 112 and is
    // dropped, leaving rows 2 to 5, a page of 4.
    if (m_lignes->bordPixel(derniere + 1) > bas)
        --derniere;
    return std::max(derniere - *premiere + 1, 1);
}

QPoint GeometrieGrille::defilementPour(int row, int col) const
{
    // Relative to the view as now scrolled, so its overhang is the distance to scroll; a cell
    // wholly in view changes nothing. A cell larger than the view is aligned on its left or top
    // edge.
    const QRect r = cellRect(row, col);
    const QRect vue(QPoint(0, 0), m_vue.taille);
    QPoint defilement = m_vue.defilement;
    if (r.left() < 0 || r.width() > vue.width())
        defilement.rx() += r.left();
    else if (r.right() > vue.right())
        defilement.rx() += r.right() - vue.right();
    if (r.top() < 0 || r.height() > vue.height())
        defilement.ry() += r.top();
    else if (r.bottom() > vue.bottom())
        defilement.ry() += r.bottom() - vue.bottom();
    return defilement;
}
