// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
// The grid painted: the cells in view, their lines and texts, the highlight
// and the frame of the keyboard position, in the screen's own device
// pixels.
#include "platform/grille/Grille.h"

#include "platform/ecran/PixelsAppareil.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

void Grille::repeintCellule(int row, int col)
{
    viewport()->update(cellRect(row, col));
}

void Grille::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        m_images.clear();
    QAbstractScrollArea::changeEvent(event);
}

const QPixmap& Grille::imageTexte(const QString& texte, double ratio)
{
    if (ratio != m_ratioImages) {
        m_images.clear();
        m_ratioImages = ratio;
    }
    auto it = m_images.find(texte);
    if (it != m_images.end())
        return *it;
    // A cell text drawn once and then copied: a screen full of cells is
    // thousands of texts, and most are the same dozen.
    const QFontMetrics fm(font());
    const QSize taille(std::max(1, fm.horizontalAdvance(texte)), std::max(1, fm.height()));
    QPixmap image(taille * ratio);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setFont(font());
    p.setPen(m_couleurs.texte);
    p.drawText(QRect(QPoint(0, 0), taille), Qt::AlignCenter, texte);
    p.end();
    // Drawn at the screen's pixels, copied one to one.
    image.setDevicePixelRatio(1);
    return *m_images.insert(texte, image);
}

void Grille::paintEvent(QPaintEvent* event)
{
    assureDefilement();
    QPainter p(viewport());
    // Everything below is in the screen's device pixels, from a whole one:
    // each line is then as wide as the others and each edge falls where a
    // press changes cell. At one device pixel to the pixel nothing moves.
    const double r = p.device()->devicePixelRatio();
    const QRect zone = appareil::enPixelsAppareil(p, event->rect());
    p.fillRect(zone, m_couleurs.horsCellules);
    if (Rows() == 0 || Cols() == 0)
        return;

    // The cells as the device painted has them.
    GeometrieGrille::Vue vue = vueActuelle();
    vue.ratio = r;
    const GeometrieGrille geo(m_lignes, m_colonnes, vue);
    const QPoint defilement = geo.defilementAppareil();
    const int dx = defilement.x();
    const int dy = defilement.y();
    // The lines: what the cells' insides leave of their area. Whole device
    // pixels wide, as many as there are to a pixel.
    const int epaisseur = appareil::epaisseur(r);
    p.fillRect(zone & geo.cellulesAppareil(), m_couleurs.lignes);
    const std::optional<PlageCellules> cellules = geo.cellulesDans(zone);
    if (!cellules)
        return; // the zone lies wholly beyond the cells

    const Axe& lignes = geo.lignes();
    const Axe& colonnes = geo.colonnes();
    for (int row = cellules->ligne0; row <= cellules->ligne1; ++row) {
        const int y0 = lignes.bordAppareil(row, r) - dy;
        const int y1 = lignes.bordAppareil(row + 1, r) - dy;
        for (int c = cellules->colonne0; c <= cellules->colonne1; ++c) {
            const int x0 = colonnes.bordAppareil(c, r) - dx;
            const int x1 = colonnes.bordAppareil(c + 1, r) - dx;
            // The last pixels of each cell, right and bottom, are left to
            // the grid lines.
            const QRect interieur(x0, y0, x1 - x0 - epaisseur, y1 - y0 - epaisseur);
            if (interieur.isEmpty())
                continue;
            const bool surlignee = row == m_ecriture.row && c == m_ecriture.col;
            p.fillRect(interieur, surlignee ? m_couleurs.surlignee : m_couleurs.cellules);
            if (row == m_ligneClavier && c == m_colonneClavier && m_cadre == Cadre::Visible && hasFocus())
                dessineCadre(p, interieur, epaisseur);
            const QString& texte = m_textes.texte(row, c);
            if (!texte.isEmpty()) {
                const QPixmap& image = imageTexte(texte, r);
                if (r == 1.0) {
                    p.drawPixmap(QPointF(x0 + (interieur.width() - image.width()) / 2.0,
                                         y0 + (interieur.height() - image.height()) / 2.0),
                                 image);
                } else {
                    // On whole device pixels, so that the digit keeps its
                    // edges.
                    p.drawPixmap(QPoint(x0 + appareil::arrondi((interieur.width() - image.width()) / 2.0),
                                        y0 + appareil::arrondi((interieur.height() - image.height()) / 2.0)),
                                 image);
                }
            }
        }
    }
}

void Grille::dessineCadre(QPainter& p, const QRect& interieur, int epaisseur) const
{
    // Two pixels of the frame's colour along the inside of the cell, one of
    // its inner colour within: one of the two stands out on the cells' and
    // the highlight's colours alike. In device pixels, `epaisseur` to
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
