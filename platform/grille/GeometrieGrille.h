// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/PlageCellules.h"
#include "platform/grille/Axe.h"

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>

#include <cstdint>
#include <optional>

// Where the grid's cells lie: its rows and columns, and where the view
// stands over them. Painting, presses, the keys and a screen reader all
// take their cells and rectangles from here, so that a press lands on the
// cell drawn under it and a screen reader finds each cell where it shows.
//
// On a screen with more than one device pixel to the pixel, the cells are
// drawn from a whole device pixel: the view's top-left corner rounded to
// the nearest one (origineAppareil, from the window's top-left corner).
// Rectangles and points in device pixels count from there.
//
// A value made for the view of the moment, read and dropped: it reads the
// rows and columns it was given, which must outlive it, and keeps a copy of
// the view.
class GeometrieGrille {
public:
    struct Cellule {
        int row;
        int col;
    };
    // Where the view stands.
    struct Vue {
        QPoint defilement; // the scroll, in pixels
        QSize taille;      // the view's size, in pixels
        double ratio = 1;  // device pixels to the pixel
        QPoint coin;       // the view's top-left corner in the window, in pixels
    };
    // A position in twips from the top-left corner of the first cell.
    struct Twips {
        std::int64_t x;
        std::int64_t y;
    };

    GeometrieGrille(const Axe& lignes, const Axe& colonnes, const Vue& vue)
        : m_lignes(&lignes)
        , m_colonnes(&colonnes)
        , m_vue(vue)
    {
    }

    const Axe& lignes() const { return *m_lignes; }
    const Axe& colonnes() const { return *m_colonnes; }
    int rows() const { return m_lignes->nombre(); }
    int cols() const { return m_colonnes->nombre(); }

    const Vue& vue() const { return m_vue; }

    // How far the cells reach, in pixels.
    QSize etendue() const { return QSize(m_colonnes->bordPixel(cols()), m_lignes->bordPixel(rows())); }

    // In the view's pixels: a cell's rectangle, the smallest one of whole
    // pixels that holds it, and the cell at a point.
    QRect cellRect(int row, int col) const;
    std::optional<Cellule> cellAt(QPoint point) const;
    // Whether any of the cell shows in the view.
    bool estEnVue(int row, int col) const
    {
        return QRect(QPoint(0, 0), m_vue.taille).intersects(cellRect(row, col));
    }

    // The view's corner in the window's device pixels, exact, and rounded
    // to the device pixel the cells are drawn from.
    QPointF coinAppareil() const { return QPointF(m_vue.coin) * m_vue.ratio; }
    QPoint origineAppareil() const;
    // The scroll and the view in device pixels.
    QPoint defilementAppareil() const;
    QRect vueAppareil() const { return QRect(QPoint(0, 0), m_vue.taille * m_vue.ratio); }
    // The device pixel, from origineAppareil, under a point of the window.
    QPoint pixelAppareil(QPointF dansFenetre) const;
    // A cell's rectangle and the cell at a point, in device pixels.
    QRect cellRectAppareil(int row, int col) const;
    std::optional<Cellule> cellAtAppareil(QPoint point) const;
    // All the cells, their lines included, in device pixels.
    QRect cellulesAppareil() const;
    // The cells a zone of device pixels shows some of; none when it starts
    // past the last row or column.
    std::optional<PlageCellules> cellulesDans(const QRect& zoneAppareil) const;

    // What a press at a point of the window means: its twips, and the cell
    // there, or the last row or column for a press past them.
    Twips twipsAu(QPointF dansFenetre) const;
    Cellule celluleAuTwips(Twips t) const;
    // A cell's centre, where a press without the mouse falls.
    QPointF centreTwips(int row, int col) const;

    // The cells in view, with one more on each side: on a screen with more
    // device pixels than pixels, the edge of the view may show a sliver of
    // the next one.
    PlageCellules cellulesEnVue() const;
    // The rows wholly in view, one at least: a screenful for the keys.
    int lignesParPage() const;
    // The scroll that brings a cell into view, moving as little as it can;
    // a cell larger than the view shows from its top-left corner.
    QPoint defilementPour(int row, int col) const;

private:
    const Axe* m_lignes;
    const Axe* m_colonnes;
    Vue m_vue;
};
