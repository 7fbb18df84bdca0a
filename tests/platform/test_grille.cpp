// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
// The cell grid: its members, its storage, its drawing and the mapping of a
// press back to twips.
#include "design/Plateau.h"
#include "platform/ecoute/Ecoute.h"
#include "platform/ecran/Twips.h"
#include "platform/grille/Grille.h"
#include "tests/outils/GrilleDeJeu.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace {

struct Press {
    int button;
    float x, y;
};

Press presse(Grille& g, QPoint p, Qt::MouseButton bouton = Qt::LeftButton)
{
    QSignalSpy spy(&g, &Grille::MouseDown);
    QTest::mousePress(g.viewport(), bouton, Qt::NoModifier, p);
    QTest::mouseRelease(g.viewport(), bouton, Qt::NoModifier, p);
    EXPECT_EQ(spy.count(), 1);
    if (spy.count() != 1)
        return {0, -1, -1};
    const auto args = spy.takeFirst();
    return {args[0].toInt(), args[2].toFloat(), args[3].toFloat()};
}

} // namespace

TEST(Grille, DesignIsTwoByTwoWithEmptyCells)
{
    Grille g;
    EXPECT_EQ(g.Rows(), 2);
    EXPECT_EQ(g.Cols(), 2);
    EXPECT_EQ(g.Text(), "");
}

TEST(Grille, WritePositionTextReadsBackAndClearEmptiesEveryCell)
{
    Grille g;
    dimensionne(g, 5, 7);
    g.setRow(4);
    g.setCol(6);
    g.setText("8");
    g.setRow(0);
    g.setCol(0);
    g.setText("$");
    EXPECT_EQ(g.Text(), "$");
    EXPECT_EQ(g.TextMatrix(4, 6), "8");
    EXPECT_EQ(g.TextMatrix(2, 2), "");
    g.Clear();
    EXPECT_EQ(g.TextMatrix(4, 6), "");
    EXPECT_EQ(g.Text(), "");
    EXPECT_EQ(g.Row(), 0);
}

TEST(Grille, AWritePositionPastTheGridIsTakenAsTheNearestCell)
{
    struct Cas {
        int row, col;
        int attenduRow, attenduCol;
    };
    for (const Cas c : {Cas{-1, 3, 0, 3}, Cas{5, 3, 4, 3}, Cas{2, 7, 2, 6}, Cas{INT_MIN, INT_MAX, 0, 6}}) {
        Grille g;
        dimensionne(g, 5, 7);
        g.setRow(c.row);
        g.setCol(c.col);
        EXPECT_EQ(std::pair(g.Row(), g.Col()), std::pair(c.attenduRow, c.attenduCol))
            << c.row << "," << c.col;
        g.setText("8");
        EXPECT_EQ(g.TextMatrix(c.attenduRow, c.attenduCol), "8") << c.row << "," << c.col;
    }
}

TEST(Grille, ResizingKeepsTheCellsThatStay)
{
    Grille g;
    dimensionne(g, 4, 4);
    g.setRow(1);
    g.setCol(2);
    g.setText("3");
    g.setRow(3);
    g.setCol(3);
    g.setText("X");
    g.setRows(2);
    g.setCols(10);
    EXPECT_EQ(g.TextMatrix(1, 2), "3");
    EXPECT_EQ(g.TextMatrix(1, 9), "");
    g.setRows(4);
    EXPECT_EQ(g.TextMatrix(3, 3), "") << "a cell that went away comes back empty";
}

TEST(Grille, AnyTextWorksBeyondTheDozenAGameWrites)
{
    Grille g;
    dimensionne(g, 30, 30);
    for (int i = 0; i < 900; ++i) {
        g.setRow(i / 30);
        g.setCol(i % 30);
        g.setText(QString::number(i * 7));
    }
    for (int i = 0; i < 900; ++i)
        ASSERT_EQ(g.TextMatrix(i / 30, i % 30), QString::number(i * 7));
    g.setRow(29);
    g.setCol(29);
    g.setText("");
    EXPECT_EQ(g.Text(), "");
    g.setRows(10);
    EXPECT_EQ(g.TextMatrix(9, 9), QString::number((9 * 30 + 9) * 7));
}

TEST(Grille, SizesReadBackAsSet)
{
    Grille g;
    dimensionne(g, 9, 9);
    EXPECT_EQ(g.Width(), 2500.0f);
    EXPECT_EQ(g.Height(), 2500.0f);
    EXPECT_EQ(g.RowHeight(8), plateau::coteCase);
    EXPECT_EQ(g.ColWidth(0), plateau::coteCase);
    EXPECT_EQ(g.size(), QSize(167, 167)) << "2500 twips at 15 twips a pixel";
}

TEST(Grille, PressAtTheCentreOfEveryDrawnCellMapsToThatCell)
{
    Grille g;
    dimensionne(g, 3, 1000);
    g.setPlaceMax(QSize(100000, 1000));
    ASSERT_EQ(g.horizontalScrollBar()->maximum(), 0);
    g.setRow(0);
    for (int c = 0; c < 1000; ++c) {
        const QRect r = g.cellRect(1, c);
        const Press p = presse(g, r.center());
        ASSERT_EQ(plateau::caseAuTwips(p.x), c) << "column " << c;
        ASSERT_EQ(plateau::caseAuTwips(p.y), 1);
    }
}

TEST(Grille, EveryPixelOfACellMapsToItAndTheStripToNone)
{
    // Drawing and the press mapping share their edges: no pixel of a drawn
    // cell maps to its neighbour.
    Grille g;
    dimensionne(g, 2, 40);
    for (int x = 0; x < g.viewport()->width(); ++x) {
        const auto cellule = g.cellAt(QPoint(x, 5));
        const Press p = presse(g, QPoint(x, 5));
        if (cellule) {
            ASSERT_EQ(plateau::caseAuTwips(p.x), cellule->col) << "pixel " << x;
        } else {
            ASSERT_GE(plateau::caseAuTwips(p.x), 40) << "pixel " << x << " lies right of the cells";
        }
    }
}

TEST(Grille, AtEveryScreenRatioEachDevicePixelBelongsToTheCellDrawnThereAndCellsDifferByOneAtMost)
{
    for (const double ratio : {1.0, 1.25, 1.5, 1.75, 2.0, 2.25, 2.5, 3.0}) {
        Axe axe(plateau::coteCase);
        axe.redimensionne(26);
        for (int i = 0; i < 26; ++i) {
            // At a ratio of 1, the edges of today's drawing.
            if (ratio == 1.0) {
                ASSERT_EQ(axe.bordAppareil(i, ratio), axe.bordPixel(i)) << i;
            }
            const int large = axe.bordAppareil(i + 1, ratio) - axe.bordAppareil(i, ratio);
            const int etroit = axe.bordAppareil(1, ratio) - axe.bordAppareil(0, ratio);
            EXPECT_LE(std::abs(large - etroit), 1) << "ratio " << ratio << ", cell " << i;
        }
        for (int d = 0; d < axe.bordAppareil(26, ratio); ++d) {
            const auto i = axe.indexAuPixelAppareil(d, ratio);
            ASSERT_TRUE(i) << "ratio " << ratio << ", device pixel " << d;
            EXPECT_GE(d, axe.bordAppareil(*i, ratio));
            EXPECT_LT(d, axe.bordAppareil(*i + 1, ratio));
            // The game's own rule on the twips of the press.
            EXPECT_EQ(twips::auPixelAppareil(d, ratio) / plateau::coteCase, *i)
                << "ratio " << ratio << ", device pixel " << d;
        }
        EXPECT_FALSE(axe.indexAuPixelAppareil(axe.bordAppareil(26, ratio), ratio));
    }
}

TEST(Grille, ButtonsAreCodedOneTwoFour)
{
    Grille g;
    dimensionne(g, 9, 9);
    EXPECT_EQ(presse(g, QPoint(5, 5), Qt::LeftButton).button, 1);
    EXPECT_EQ(presse(g, QPoint(5, 5), Qt::RightButton).button, 2);
    EXPECT_EQ(presse(g, QPoint(5, 5), Qt::MiddleButton).button, 4);
}

TEST(Grille, AGridThatTakesNoPressesRaisesNoMouseDownAndKeepsTheKeysWhereTheyAre)
{
    Grille g;
    dimensionne(g, 9, 9);
    g.placeClavier(2, 2);
    g.setAccepteLesPressions(false);
    EXPECT_TRUE(g.isEnabled()) << "the widget itself stays enabled, to be read and scrolled";
    QSignalSpy spy(&g, &Grille::MouseDown);
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        QTest::mousePress(g.viewport(), b, Qt::NoModifier, g.cellRect(5, 6).center());
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(g.ligneClavier(), 2);
    EXPECT_EQ(g.colonneClavier(), 2);
}

TEST(Grille, AGridThatFitsShowsNoScrollBars)
{
    // Once in a while bars shown for an earlier, larger size narrowed the
    // view enough to keep themselves: a board that fits must show whole.
    Grille g;
    dimensionne(g, 26, 16);
    g.setPlaceMax(QSize(200, 200));
    QApplication::processEvents();
    ASSERT_TRUE(g.horizontalScrollBar()->isVisible() || g.verticalScrollBar()->isVisible());
    dimensionne(g, 9, 9);
    g.setPlaceMax(QSize(1000, 1000));
    QApplication::processEvents();
    EXPECT_EQ(g.size(), QSize(167, 167));
    EXPECT_FALSE(g.horizontalScrollBar()->isVisible());
    EXPECT_FALSE(g.verticalScrollBar()->isVisible());
    EXPECT_EQ(g.viewport()->size(), QSize(167, 167));
}

TEST(Grille, LargerThanItsRoomItScrollsAndPressesKeepTheirCell)
{
    Grille g;
    dimensionne(g, 2000, 3000);
    g.setPlaceMax(QSize(800, 600));
    EXPECT_EQ(g.size(), QSize(800, 600));
    EXPECT_EQ(g.Width(), 3000.0f * plateau::coteCase + plateau::coteCase) << "the size set still reads back";
    ASSERT_GT(g.horizontalScrollBar()->maximum(), 0);
    ASSERT_GT(g.verticalScrollBar()->maximum(), 0);

    g.montreCellule(1999, 2999);
    const QRect r = g.cellRect(1999, 2999);
    ASSERT_TRUE(g.viewport()->rect().contains(r)) << "the far corner can be reached";
    const Press p = presse(g, r.center());
    EXPECT_EQ(plateau::caseAuTwips(p.x), 2999);
    EXPECT_EQ(plateau::caseAuTwips(p.y), 1999);
}

TEST(Grille, PaintsEachPartInItsOwnColour)
{
    Grille g;
    dimensionne(g, 9, 9);
    const Grille::Couleurs couleurs{QColor(10, 200, 30), QColor(1, 2, 3), QColor(40, 50, 60),
                                    QColor(70, 80, 90), QColor(100, 110, 120)};
    g.setCouleurs(couleurs);
    g.setRow(2);
    g.setCol(3);
    const QImage image = g.viewport()->grab().toImage();
    const QRect cellule = g.cellRect(0, 0);
    EXPECT_EQ(image.pixelColor(cellule.center()), couleurs.cellules);
    EXPECT_EQ(image.pixelColor(cellule.right(), cellule.center().y()), couleurs.lignes) << "grid line";
    EXPECT_EQ(image.pixelColor(cellule.center().x(), cellule.bottom()), couleurs.lignes);
    EXPECT_EQ(image.pixelColor(g.cellRect(2, 3).topLeft() + QPoint(1, 1)), couleurs.surlignee);
    const QPoint bande = g.cellRect(4, 8).center() + QPoint(g.cellRect(4, 8).width(), 0);
    EXPECT_EQ(image.pixelColor(bande), couleurs.horsCellules) << "right of the last column";

    // The text in the colour given, whatever colour it was drawn in before.
    g.setText("8");
    g.setCouleurs(
        {couleurs.cellules, QColor(250, 0, 250), couleurs.surlignee, couleurs.lignes, couleurs.horsCellules});
    g.setRow(0);
    g.setCol(0);
    QApplication::processEvents();
    const QImage texte = g.viewport()->grab().toImage();
    const QRect r = g.cellRect(2, 3);
    int magenta = 0;
    for (int y = r.top(); y < r.bottom(); ++y)
        for (int x = r.left(); x < r.right(); ++x) {
            const QColor c = texte.pixelColor(x, y);
            magenta += c.red() > 150 && c.blue() > 150 && c.green() < 100 ? 1 : 0;
        }
    EXPECT_GT(magenta, 5) << "the digit's pixels, smoothed at their edges";
}

TEST(Grille, ResizeAndClearWorkTheSameOnSmallAndHugeGrids)
{
    // Small grids keep their texts in the heap, big ones in memory straight
    // from the kernel: both keep what stays on a resize and drop the rest.
    struct Cas {
        int rows, cols, rows2, cols2;
    };
    for (const Cas cas : {Cas{4, 4, 2, 10}, Cas{600, 600, 700, 500}, Cas{3, 200000, 5, 150000}}) {
        SCOPED_TRACE(std::to_string(cas.rows) + " x " + std::to_string(cas.cols));
        Grille g;
        g.setRows(cas.rows);
        g.setCols(cas.cols);
        const int dr = cas.rows - 1, dc = cas.cols - 1;
        const int hr = std::min(cas.rows, cas.rows2) - 1, hc = std::min(cas.cols, cas.cols2) - 1;
        const std::pair<int, int> ecrites[] = {{0, 0}, {hr, hc}, {dr, dc}, {0, dc}, {hr, 0}};
        for (const auto& [r, c] : ecrites) {
            g.setRow(r);
            g.setCol(c);
            g.setText(QString::number(r + c));
        }
        auto reste = [&](int r, int c) { return r < cas.rows2 && c < cas.cols2; };
        g.setRows(cas.rows2);
        g.setCols(cas.cols2);
        for (const auto& [r, c] : ecrites)
            if (reste(r, c)) {
                ASSERT_EQ(g.TextMatrix(r, c), QString::number(r + c)) << r << "," << c;
            }
        EXPECT_EQ(g.TextMatrix(cas.rows2 - 1, cas.cols2 - 1),
                  cas.rows2 - 1 == hr && cas.cols2 - 1 == hc ? QString::number(hr + hc) : QString());

        // Back to the first size: the cells that went away come back empty.
        g.setRows(cas.rows);
        g.setCols(cas.cols);
        for (const auto& [r, c] : ecrites)
            ASSERT_EQ(g.TextMatrix(r, c), reste(r, c) ? QString::number(r + c) : QString()) << r << "," << c;
        g.Clear();
        for (const auto& [r, c] : ecrites)
            ASSERT_EQ(g.TextMatrix(r, c), "") << r << "," << c;
    }
}

TEST(Grille, ATextReadStaysValidWhileOthersAreWritten)
{
    // The game reads a cell's text by reference and then writes other
    // cells; new texts must not move the ones already handed out.
    Grille g;
    dimensionne(g, 20, 20);
    g.setText("1");
    const QString& lu = g.Text();
    for (int i = 1; i < 400; ++i) {
        g.setRow(i / 20);
        g.setCol(i % 20);
        g.setText(QString("t%1").arg(i));
    }
    EXPECT_EQ(lu, "1");
    EXPECT_EQ(g.TextMatrix(19, 19), "t399");
}

TEST(Grille, TextsAreSignalledOnlyWhileAScreenReaderListensAndTheHighlightRepaintedOnce)
{
    Grille g;
    dimensionne(g, 9, 9);
    QApplication::processEvents();
    g.setRow(1);
    g.setCol(1);

    // While a screen reader listens, every text is told as it is written;
    // no longer once the test ends, even on a failed assertion.
    QSignalSpy spyTexte(&g, &Grille::texteChange);
    ecoute::remplaceAuditeur([](QAccessibleEvent*) {});
    const auto sourd = qScopeGuard([] { ecoute::remplaceAuditeur(nullptr); });
    g.setRow(4);
    g.setCol(5);
    g.setText("3");
    EXPECT_EQ(g.Row(), 4);
    EXPECT_EQ(g.Col(), 5);
    ASSERT_EQ(spyTexte.size(), 1);
    EXPECT_EQ(spyTexte.at(0).at(0).toInt(), 4);
    EXPECT_EQ(spyTexte.at(0).at(1).toInt(), 5);

    // Once none listens, a game that writes millions of cells pays for no
    // signal, connected or not; the grid still keeps its state.
    ecoute::remplaceAuditeur(nullptr);
    g.setRow(7);
    g.setCol(0);
    g.setText("$");
    EXPECT_EQ(spyTexte.size(), 1);
    EXPECT_EQ(g.TextMatrix(7, 0), "$");
    EXPECT_EQ(g.TextMatrix(4, 5), "3");

    // Once back in the event loop, only the cell moved to is drawn darker.
    QApplication::processEvents();
    const QImage image = g.viewport()->grab().toImage();
    EXPECT_EQ(image.pixelColor(g.cellRect(7, 0).topLeft() + QPoint(1, 1)), g.couleurs().surlignee);
    for (const auto& [r, c] : {std::pair(1, 1), std::pair(4, 5)})
        EXPECT_EQ(image.pixelColor(g.cellRect(r, c).topLeft() + QPoint(1, 1)), g.couleurs().cellules);
}

TEST(Grille, ListenersComeAndGoAsOftenAsTheyLike)
{
    // Qt tells the grid that a listener went while it holds a lock picked
    // by the listener's address; a grid that asked then who still listens
    // would take the lock picked by its own, and wait for ever when both
    // are the same. Hundreds of listeners at as many addresses make that
    // near certain.
    Grille g;
    dimensionne(g, 3, 3);
    ecoute::remplaceAuditeur([](QAccessibleEvent*) {});
    const auto sourd = qScopeGuard([] { ecoute::remplaceAuditeur(nullptr); });
    std::vector<std::unique_ptr<QSignalSpy>> ecoutes;
    for (int i = 0; i < 800; ++i)
        ecoutes.push_back(std::make_unique<QSignalSpy>(&g, &Grille::texteChange));
    g.setRow(2);
    g.setText("1");
    EXPECT_EQ(ecoutes.front()->size(), 1);
    ecoutes.clear();
    g.setRow(1);
    g.setText("$");
    EXPECT_EQ(g.Text(), "$");
}
