// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the grid's cells lie, without a widget: the cells drawn, pressed and
// found by a screen reader, at one device pixel to the pixel and at 125 %,
// 150 %, 175 % and 200 %, scrolled or not, with the view's corner on a device
// pixel or between two, up to the last cell and past it.
#include "design/Plateau.h"
#include "platform/ecran/Twips.h"
#include "platform/grille/GeometrieGrille.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <ostream>
#include <vector>

namespace {

// The pixels and twips worked out by hand below are those of a board's
// cells of 250 twips: rows and columns start at pixels 0, 17, 34, 50, 67,
// 84, 100, 117...
static_assert(plateau::coteCase == 250);

// A board of rows x cols cells as a game sizes them, seen through a view.
struct Plateau {
    Plateau(int rows, int cols, GeometrieGrille::Vue v)
        : vue(v)
    {
        lignes.redimensionne(rows);
        colonnes.redimensionne(cols);
    }
    // The geometry reads the board's rows and columns: never those of a
    // board about to go.
    GeometrieGrille geometrie() const& { return {lignes, colonnes, vue}; }
    GeometrieGrille geometrie() && = delete;

    Axe lignes{plateau::coteCase};
    Axe colonnes{plateau::coteCase};
    GeometrieGrille::Vue vue;
};

struct Cas {
    double ratio;
    QPoint coin;       // the view's corner in the window, in pixels
    QPoint defilement; // the scroll, in pixels
    friend std::ostream& operator<<(std::ostream& os, const Cas& c)
    {
        return os << "ratio " << c.ratio << ", corner " << c.coin.x() << "," << c.coin.y() << ", scroll "
                  << c.defilement.x() << "," << c.defilement.y();
    }
};

// At 125 % and 150 % the view's corner at 143 or 61 pixels falls between
// two device pixels, as under the game's menu bar and counters.
std::vector<Cas> cas()
{
    std::vector<Cas> v;
    for (const double ratio : {1.0, 1.25, 1.5, 1.75, 2.0})
        for (const QPoint coin : {QPoint(0, 0), QPoint(0, 143), QPoint(3, 61)})
            for (const QPoint defilement : {QPoint(0, 0), QPoint(37, 1001)})
                v.push_back({ratio, coin, defilement});
    return v;
}

constexpr int cotePlateau = 120;
const QSize tailleVue(300, 200);

Plateau plateauDe(const Cas& c)
{
    return Plateau(cotePlateau, cotePlateau, {c.defilement, tailleVue, c.ratio, c.coin});
}

// The middle of a device pixel counted from origineAppareil, as a point of
// the window in pixels: where a press on that device pixel comes from.
QPointF milieuDuPixel(const GeometrieGrille& g, QPoint d)
{
    return (QPointF(d + g.origineAppareil()) + QPointF(0.5, 0.5)) / g.vue().ratio;
}

// Its top-left edge, where a press lands that Qt worked out from a whole
// device pixel: at 175 %, 61 / 1.75 * 1.75 comes back a hair short of 61.
QPointF bordDuPixel(const GeometrieGrille& g, QPoint d)
{
    return QPointF(d + g.origineAppareil()) / g.vue().ratio;
}

} // namespace

TEST(GeometrieGrille, EveryDevicePixelInViewBelongsToTheCellDrawnThereAndAPressThereLandsOnIt)
{
    for (const Cas& c : cas()) {
        SCOPED_TRACE(testing::Message() << c);
        const Plateau p = plateauDe(c);
        const GeometrieGrille g = p.geometrie();
        const QRect vue = g.vueAppareil();
        // Lines across and down the view, through its edges and its middle.
        std::vector<QPoint> pixels;
        for (const int y : {0, vue.height() / 2, vue.height() - 1})
            for (int x = 0; x < vue.width(); ++x)
                pixels.emplace_back(x, y);
        for (const int x : {0, vue.width() / 3, vue.width() - 1})
            for (int y = 0; y < vue.height(); ++y)
                pixels.emplace_back(x, y);
        for (const QPoint d : pixels) {
            const auto cellule = g.cellAtAppareil(d);
            ASSERT_TRUE(cellule) << "device pixel " << d.x() << "," << d.y();
            ASSERT_TRUE(g.cellRectAppareil(cellule->row, cellule->col).contains(d))
                << "device pixel " << d.x() << "," << d.y() << " in cell " << cellule->row << ","
                << cellule->col;
            const GeometrieGrille::Twips t = g.twipsAu(milieuDuPixel(g, d));
            ASSERT_EQ(t.x / plateau::coteCase, cellule->col) << "device pixel " << d.x() << "," << d.y();
            ASSERT_EQ(t.y / plateau::coteCase, cellule->row) << "device pixel " << d.x() << "," << d.y();
            const GeometrieGrille::Cellule pressee = g.celluleAuTwips(t);
            ASSERT_EQ(pressee.row, cellule->row);
            ASSERT_EQ(pressee.col, cellule->col);
            const QPoint pixel = g.pixelAppareil(bordDuPixel(g, d));
            ASSERT_EQ(pixel, d) << "device pixel " << d.x() << "," << d.y()
                                << " pressed on its edge is taken for " << pixel.x() << "," << pixel.y();
            const GeometrieGrille::Cellule auBord = g.celluleAuTwips(g.twipsAu(bordDuPixel(g, d)));
            ASSERT_EQ(auBord.row, cellule->row) << "device pixel " << d.x() << "," << d.y();
            ASSERT_EQ(auBord.col, cellule->col) << "device pixel " << d.x() << "," << d.y();
        }
    }
}

TEST(GeometrieGrille, CellsFollowEachOtherWithoutGapAndDifferByOneDevicePixelAtMost)
{
    for (const Cas& c : cas()) {
        SCOPED_TRACE(testing::Message() << c);
        const Plateau p = plateauDe(c);
        const GeometrieGrille g = p.geometrie();
        // The first cell where the scroll, in whole device pixels, puts it.
        EXPECT_EQ(g.cellRectAppareil(0, 0).topLeft(), -g.defilementAppareil());
        int plusPetite = INT_MAX;
        int plusGrande = 0;
        for (int k = 0; k + 1 < cotePlateau; ++k) {
            const QRect a = g.cellRectAppareil(3, k);
            const QRect b = g.cellRectAppareil(3, k + 1);
            ASSERT_EQ(b.left(), a.right() + 1) << "column " << k;
            ASSERT_EQ(b.top(), a.top());
            const QRect h = g.cellRectAppareil(k, 5);
            const QRect bas = g.cellRectAppareil(k + 1, 5);
            ASSERT_EQ(bas.top(), h.bottom() + 1) << "row " << k;
            plusPetite = std::min({plusPetite, a.width(), h.height()});
            plusGrande = std::max({plusGrande, a.width(), h.height()});
        }
        EXPECT_LE(plusGrande - plusPetite, 1);
        // A cell of 250 twips is 16 2/3 pixels.
        EXPECT_NEAR(plusPetite, double(plateau::coteCase) / twips::parPixel * c.ratio, 1.0);
    }
}

TEST(GeometrieGrille, TheScrollIsCountedInWholeDevicePixels)
{
    struct Attendu {
        double ratio;
        QPoint defilement;
        QPoint appareil;
    };
    const Attendu table[] = {
        {1.0, {37, 1001}, {37, 1001}}, {1.25, {37, 1001}, {46, 1251}}, // 46.25 and 1251.25
        {1.25, {2, 6}, {3, 8}},                                        // 2.5 and 7.5, halves up
        {1.5, {37, 1001}, {56, 1502}},                                 // 55.5 and 1501.5
        {2.0, {37, 1001}, {74, 2002}},
    };
    for (const Attendu& a : table) {
        const Plateau p(200, 200, {a.defilement, tailleVue, a.ratio, {}});
        const GeometrieGrille g = p.geometrie();
        EXPECT_EQ(g.defilementAppareil(), a.appareil) << "ratio " << a.ratio;
        EXPECT_EQ(g.cellRectAppareil(0, 0).topLeft(), -a.appareil) << "ratio " << a.ratio;
    }
}

TEST(GeometrieGrille, ACellsRectangleInPixelsIsTheSmallestThatHoldsItsDevicePixels)
{
    for (const Cas& c : cas()) {
        SCOPED_TRACE(testing::Message() << c);
        const Plateau p = plateauDe(c);
        const GeometrieGrille g = p.geometrie();
        const double r = c.ratio;
        // Pixel x of the view covers the window's device pixels from
        // (x + corner) * r up to (x + 1 + corner) * r.
        const auto debut = [&](int pixel, int coin) { return (pixel + coin) * r; };
        for (const auto& [row, col] : {std::pair{0, 0}, std::pair{61, 60}, std::pair{70, 66}}) {
            const QRect appareil = g.cellRectAppareil(row, col).translated(g.origineAppareil());
            const QRect pixels = g.cellRect(row, col);
            EXPECT_LE(debut(pixels.left(), c.coin.x()), appareil.left()) << row << "," << col;
            EXPECT_GE(debut(pixels.right() + 1, c.coin.x()), appareil.right() + 1) << row << "," << col;
            EXPECT_LE(debut(pixels.top(), c.coin.y()), appareil.top()) << row << "," << col;
            EXPECT_GE(debut(pixels.bottom() + 1, c.coin.y()), appareil.bottom() + 1) << row << "," << col;
            EXPECT_GT(debut(pixels.left() + 1, c.coin.x()), appareil.left()) << row << "," << col;
            EXPECT_LT(debut(pixels.right(), c.coin.x()), appareil.right() + 1) << row << "," << col;
            EXPECT_GT(debut(pixels.top() + 1, c.coin.y()), appareil.top()) << row << "," << col;
            EXPECT_LT(debut(pixels.bottom(), c.coin.y()), appareil.bottom() + 1) << row << "," << col;
            // And the cell is found again at its centre, in pixels.
            const auto trouvee = g.cellAt(pixels.center());
            ASSERT_TRUE(trouvee);
            EXPECT_EQ(trouvee->row, row);
            EXPECT_EQ(trouvee->col, col);
        }
    }
}

TEST(GeometrieGrille, TheLastCellShowsInPartAndNothingLiesPastIt)
{
    // A view 95 pixels high ends within row 5.
    Plateau p(7, 7, {{0, 0}, {95, 95}, 1.0, {}});
    GeometrieGrille g = p.geometrie();
    const PlageCellules enVue = g.cellulesEnVue();
    EXPECT_EQ(enVue, (PlageCellules{0, 0, 6, 6})) << "row 5 in part, and one more for a sliver";
    EXPECT_EQ(g.lignesParPage(), 5) << "rows 0 to 4 are whole";
    EXPECT_TRUE(g.estEnVue(5, 5));
    EXPECT_FALSE(g.estEnVue(6, 0));
    // Scrolled, the row or column before the first in view counts as well.
    g = GeometrieGrille(p.lignes, p.colonnes, {{84, 17}, {95, 95}, 1.0, {}});
    EXPECT_EQ(g.cellulesEnVue(), (PlageCellules{0, 4, 6, 6}));

    // The board's own end: its last cell holds its last pixel, and past it
    // there is no cell; a press there goes to the last row and column.
    g = GeometrieGrille(p.lignes, p.colonnes, {{0, 0}, {200, 200}, 1.0, {}});
    EXPECT_EQ(g.etendue(), QSize(117, 117));
    EXPECT_EQ(g.cellRect(6, 6), QRect(QPoint(100, 100), QPoint(116, 116)));
    const auto derniere = g.cellAt({116, 116});
    ASSERT_TRUE(derniere);
    EXPECT_EQ(derniere->row, 6);
    EXPECT_EQ(derniere->col, 6);
    EXPECT_FALSE(g.cellAt({117, 50}));
    EXPECT_FALSE(g.cellAt({50, 117}));
    const GeometrieGrille::Twips dehors = g.twipsAu(QPointF(150.5, 10.5));
    EXPECT_GE(dehors.x, 7 * plateau::coteCase);
    const GeometrieGrille::Cellule pressee = g.celluleAuTwips(dehors);
    EXPECT_EQ(pressee.row, 0);
    EXPECT_EQ(pressee.col, 6);
    EXPECT_EQ(g.cellulesEnVue(), (PlageCellules{0, 0, 6, 6}));

    // What a repaint of a zone must draw: the cells it touches, up to the
    // last; none for a zone that starts past them. A zone may start a
    // device pixel before the first cell.
    EXPECT_EQ(g.cellulesDans(QRect(QPoint(-1, -1), QPoint(20, 40))), (PlageCellules{0, 0, 2, 1}));
    EXPECT_EQ(g.cellulesDans(QRect(QPoint(90, 90), QPoint(199, 199))), (PlageCellules{5, 5, 6, 6}));
    EXPECT_FALSE(g.cellulesDans(QRect(QPoint(117, 0), QPoint(199, 199))));
    EXPECT_EQ(g.cellulesAppareil(), QRect(0, 0, 117, 117));
}

TEST(GeometrieGrille, AScreenfulIsTheRowsWhollyInView)
{
    struct Page {
        int defilement;
        int hauteur;
        int lignes;
    };
    const Page table[] = {
        {0, 100, 6}, {0, 99, 5}, {0, 10, 1}, {17, 83, 5}, {17, 82, 4},
    };
    for (const Page& page : table) {
        const Plateau p(40, 3, {{0, page.defilement}, {50, page.hauteur}, 1.0, {}});
        EXPECT_EQ(p.geometrie().lignesParPage(), page.lignes)
            << "scrolled " << page.defilement << ", " << page.hauteur << " high";
    }
    const Plateau vide(0, 0, {{}, {50, 50}, 1.0, {}});
    EXPECT_EQ(vide.geometrie().lignesParPage(), 1) << "no rows";
}

TEST(GeometrieGrille, BringingACellIntoViewScrollsAsLittleAsItCan)
{
    const QSize vue(100, 100);
    struct Deplacement {
        const char* nom;
        QPoint avant;
        int row;
        int col;
        QPoint apres;
    };
    // Row and column 10 span pixels 167 to 183.
    const Deplacement table[] = {
        {"already in view", {0, 0}, 2, 3, {0, 0}},
        {"below and right: to the view's far edges", {0, 0}, 10, 10, {84, 84}},
        {"above and left: to its near edges", {500, 400}, 10, 10, {167, 167}},
        {"only down", {160, 0}, 10, 10, {160, 84}},
    };
    for (const Deplacement& d : table) {
        Plateau p(40, 40, {d.avant, vue, 1.0, {}});
        const QPoint defilement = p.geometrie().defilementPour(d.row, d.col);
        EXPECT_EQ(defilement, d.apres) << d.nom;
        p.vue.defilement = defilement;
        const GeometrieGrille g = p.geometrie();
        EXPECT_TRUE(QRect(QPoint(0, 0), vue).contains(g.cellRect(d.row, d.col))) << d.nom;
    }
    // A cell taller than the view shows from its top.
    Plateau p(40, 40, {{0, 0}, vue, 1.0, {}});
    p.lignes.fixeTaille(10, 3000);
    EXPECT_EQ(p.geometrie().defilementPour(10, 0), QPoint(0, 167));
}

TEST(GeometrieGrille, APressWithoutTheMouseFallsAtTheCentreOfItsCell)
{
    Plateau p(5, 5, {});
    p.colonnes.fixeTaille(2, 301);
    const GeometrieGrille g = p.geometrie();
    EXPECT_EQ(g.centreTwips(0, 0), QPointF(125, 125));
    EXPECT_EQ(g.centreTwips(4, 3), QPointF(2 * 250 + 301 + 125, 4 * 250 + 125));
    EXPECT_EQ(g.centreTwips(1, 2), QPointF(2 * 250 + 150.5, 375));
}
