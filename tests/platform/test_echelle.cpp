// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
// The board and the pictures on a screen of 125 %, 150 %, 200 % or more:
// CTest runs this program once per scale, given by QT_SCALE_FACTOR, and
// once at 100 %, where every rule below must hold as well.
#include "assets/Dessin.h"
#include "assets/Images.h"
#include "design/Plateau.h"
#include "platform/ecran/Twips.h"
#include "platform/grille/Grille.h"
#include "tests/outils/GrilleDeJeu.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const QColor vert(0, 255, 0);
const QColor noir(0, 0, 0);
const QColor bleu(0, 0, 255);

// What one line of device pixels across the board shows: for each pixel
// from the first cell's edge, the cell it belongs to (a line belongs to the
// cell on its left or above it), and the widths of the lines and of the
// cells' insides.
struct Traversee {
    std::vector<int> cellule;
    std::vector<int> lignes;
    std::vector<int> interieurs;
};

Traversee traverse(const QImage& image, QPoint depart, QPoint pas)
{
    Traversee t;
    int indice = 0;
    int suite = 0;
    bool dansLigne = false;
    for (QPoint p = depart; image.rect().contains(p); p += pas) {
        const QColor c = image.pixelColor(p);
        if (c == bleu)
            break; // past the last cell
        const bool ligne = c == noir;
        if (ligne != dansLigne && suite > 0) {
            (dansLigne ? t.lignes : t.interieurs).push_back(suite);
            if (dansLigne)
                ++indice;
            suite = 0;
        }
        dansLigne = ligne;
        ++suite;
        t.cellule.push_back(indice);
    }
    if (suite > 0)
        (dansLigne ? t.lignes : t.interieurs).push_back(suite);
    return t;
}

struct Echelle : ::testing::Test {
    // A window in which the board sits a few pixels down, as under the
    // game's menu bar and counters: at 125 % and 150 % its corner falls
    // between two device pixels.
    QWidget fenetre;
    Grille* g = new Grille(&fenetre);

    void montre(int rows, int cols)
    {
        g->setCouleurs({vert, noir, vert, noir, bleu});
        g->move(0, 143);
        dimensionne(*g, rows, cols);
        fenetre.resize(g->width() + 20, g->y() + g->height() + 20);
        fenetre.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
    }

    double ratio() const { return fenetre.devicePixelRatioF(); }

    // A press on a device pixel of the window, as the window system gives
    // it: the device pixel, counted in pixels.
    QPointF auPixel(QPoint pixel) const
    {
        const QPointF fenetreF = QPointF(pixel) / ratio();
        return fenetreF - QPointF(g->viewport()->mapTo(&fenetre, QPoint(0, 0)));
    }

    std::pair<float, float> presse(QPointF p)
    {
        QSignalSpy spy(g, &Grille::MouseDown);
        // As Qt gives it: the position in the window exact, the one in the
        // widget in whole pixels.
        const QPointF fenetre = p + QPointF(g->viewport()->mapTo(&this->fenetre, QPoint(0, 0)));
        const QPointF local(std::round(p.x()), std::round(p.y()));
        QMouseEvent appui(QEvent::MouseButtonPress, local, fenetre, g->viewport()->mapToGlobal(p),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(g->viewport(), &appui);
        QMouseEvent relache(QEvent::MouseButtonRelease, local, fenetre, g->viewport()->mapToGlobal(p),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(g->viewport(), &relache);
        if (spy.count() != 1)
            return {-1.f, -1.f};
        return {spy.first()[2].toFloat(), spy.first()[3].toFloat()};
    }
};

} // namespace

TEST_F(Echelle, LinesAreOneWidthAndCellsWithinADevicePixelAcrossEveryRowAndColumn)
{
    montre(26, 16);
    const QImage image = fenetre.grab().toImage();
    const QPoint origine = g->geometrie().origineAppareil();
    const int epaisseur = std::max(1, int(std::floor(ratio())));
    for (int k : {0, 7, 25}) {
        const QRect cellule = g->geometrie().cellRectAppareil(k, k % 16).translated(origine);
        struct Sens {
            const char* nom;
            QPoint depart;
            QPoint pas;
            int cellules;
        };
        const Sens sens[] = {
            {"across row", QPoint(origine.x(), cellule.center().y()), QPoint(1, 0), 16},
            {"down column", QPoint(cellule.center().x(), origine.y()), QPoint(0, 1), 26},
        };
        for (const Sens& s : sens) {
            const Traversee t = traverse(image, s.depart, s.pas);
            ASSERT_EQ(int(t.interieurs.size()), s.cellules) << s.nom << " " << k;
            ASSERT_EQ(int(t.lignes.size()), s.cellules) << s.nom << " " << k;
            for (int l : t.lignes)
                EXPECT_EQ(l, epaisseur) << s.nom << " " << k;
            const auto [mini, maxi] = std::minmax_element(t.interieurs.begin(), t.interieurs.end());
            EXPECT_LE(*maxi - *mini, 1) << s.nom << " " << k;
        }
    }
}

TEST_F(Echelle, EveryDevicePixelPressedLandsOnTheCellDrawnUnderIt)
{
    // Difficile's 26 rows and 16 columns: along the first and last row and
    // column, corners included, every device pixel, edges and lines alike.
    // Which cell a device pixel belongs to is read off the picture, through
    // the middle of the cells; the presses go along their first and last
    // device pixels.
    montre(26, 16);
    const QImage image = fenetre.grab().toImage();
    const QPoint origine = g->geometrie().origineAppareil();
    for (const auto& [ligne, colonne] : {std::pair{0, 0}, std::pair{25, 15}}) {
        const QRect cellule = g->geometrie().cellRectAppareil(ligne, colonne).translated(origine);
        const Traversee colonnes = traverse(image, QPoint(origine.x(), cellule.center().y()), QPoint(1, 0));
        const Traversee lignes = traverse(image, QPoint(cellule.center().x(), origine.y()), QPoint(0, 1));
        ASSERT_EQ(colonnes.interieurs.size(), 16u);
        ASSERT_EQ(lignes.interieurs.size(), 26u);
        for (const int y : {cellule.top(), cellule.bottom()}) {
            for (int i = 0; i < int(colonnes.cellule.size()); ++i) {
                const auto [tx, ty] = presse(auPixel(QPoint(origine.x() + i, y)));
                ASSERT_EQ(plateau::caseAuTwips(tx), colonnes.cellule[i])
                    << "device pixel " << i << " of row " << ligne;
                ASSERT_EQ(plateau::caseAuTwips(ty), ligne) << "device pixel " << i << " of row " << ligne;
            }
        }
        for (const int x : {cellule.left(), cellule.right()}) {
            for (int i = 0; i < int(lignes.cellule.size()); ++i) {
                const auto [tx, ty] = presse(auPixel(QPoint(x, origine.y() + i)));
                ASSERT_EQ(plateau::caseAuTwips(ty), lignes.cellule[i])
                    << "device pixel " << i << " of column " << colonne;
                ASSERT_EQ(plateau::caseAuTwips(tx), colonne)
                    << "device pixel " << i << " of column " << colonne;
            }
        }
    }
}

TEST_F(Echelle, AScreenReaderFindsEachCellWhereItIsDrawnInTheScreensPixels)
{
    montre(9, 9);
    const QImage image = fenetre.grab().toImage();
    QAccessibleInterface* plateau = QAccessible::queryAccessibleInterface(g);
    ASSERT_TRUE(plateau && plateau->tableInterface());
    const QRect tout = plateau->rect();
    // The board is as many device pixels wide as it is drawn.
    EXPECT_NEAR(tout.width(), g->width() * ratio(), 1.0);
    const QPoint origine = g->geometrie().origineAppareil();
    // The board's corner in the picture: its first green pixel.
    QPoint coin(image.width(), image.height());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == vert) {
                coin.setX(std::min(coin.x(), x));
                coin.setY(std::min(coin.y(), y));
            }
    for (const auto& [r, c] : {std::pair{0, 0}, std::pair{4, 4}, std::pair{8, 8}, std::pair{3, 7}}) {
        QAccessibleInterface* cellule = plateau->tableInterface()->cellAt(r, c);
        ASSERT_TRUE(cellule);
        const QRect ecran = cellule->rect();
        // The same rectangle as the green inside and its line in the
        // picture of the window, moved by where the window is.
        const QRect dessin = g->geometrie().cellRectAppareil(r, c).translated(origine);
        EXPECT_EQ(image.pixelColor(dessin.topLeft()), vert) << r << "," << c;
        EXPECT_EQ(image.pixelColor(dessin.bottomRight()), noir) << r << "," << c;
        EXPECT_NE(image.pixelColor(dessin.bottomRight() + QPoint(1, 1)), noir) << r << "," << c;
        EXPECT_EQ(ecran.size(), dessin.size()) << r << "," << c;
        // Where it lies in the board, as drawn from the board's own corner.
        EXPECT_EQ(ecran.topLeft() - tout.topLeft(), dessin.topLeft() - coin) << r << "," << c;
        EXPECT_EQ(plateau->childAt(ecran.center().x(), ecran.center().y()), cellule) << r << "," << c;
        EXPECT_EQ(plateau->childAt(ecran.left(), ecran.top()), cellule) << r << "," << c;
        EXPECT_EQ(plateau->childAt(ecran.right(), ecran.bottom()), cellule) << r << "," << c;
    }
}

TEST(EchelleImages, ThePicturesAreDrawnForTheScreenNotEnlarged)
{
    const double ratio = qApp->devicePixelRatio();
    struct Cas {
        const char* nom;
        QPixmap image;
        QSize taille;
    };
    const Cas table[] = {
        {"backdrop", images::fondPour(ratio), {1152, 864}},
        {"button", images::boutonPour(ratio), {173, 139}},
    };
    for (const Cas& c : table) {
        EXPECT_DOUBLE_EQ(c.image.devicePixelRatio(), ratio) << c.nom;
        EXPECT_EQ(c.image.size(),
                  QSize(int(std::ceil(c.taille.width() * ratio)), int(std::ceil(c.taille.height() * ratio))))
            << c.nom;
    }
    // The window icon at the sizes a desktop asks for here (a title bar's
    // 16 and 22 pixels, a task bar's 24, 32 and 48, a switcher's 64): one
    // of its pictures at that very size, not another one resampled.
    const QIcon icone = images::iconeFenetre();
    for (const int t : {16, 22, 24, 32, 48, 64}) {
        const double n = t * ratio;
        if (n != std::floor(n))
            continue;
        const int taille = int(n);
        // Compared premultiplied, as the screen blends them: a pixmap keeps
        // its pixels premultiplied, and turning them back into plain alpha
        // rounds a half-transparent pixel one way or the other depending on
        // which of Qt's vector routines this processor gets.
        const QImage image =
            icone.pixmap(QSize(t, t), ratio).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        ASSERT_EQ(image.size(), QSize(taille, taille)) << t;
        const QString fichier =
            taille == 32 ? images::icone : QStringLiteral(":/images/icone-%1.png").arg(taille);
        const QImage attendue = QFile::exists(fichier) ? QImage(fichier) : dessin::icone(taille);
        EXPECT_EQ(image, attendue.convertToFormat(QImage::Format_ARGB32_Premultiplied))
            << t << " at " << ratio;
    }

    if (ratio == 1.0)
        return;
    // Fine detail: the variance of the Laplacian over the button's face,
    // against the 1x picture enlarged smoothly. An enlargement has about
    // the same; a picture drawn for the screen has far more.
    auto detail = [](const QImage& image) {
        const QImage gris = image.convertToFormat(QImage::Format_Grayscale8);
        double somme = 0, carres = 0;
        int n = 0;
        const QRect zone =
            gris.rect().adjusted(gris.width() / 4, gris.height() / 4, -gris.width() / 4, -gris.height() / 4);
        for (int y = zone.top(); y <= zone.bottom(); ++y)
            for (int x = zone.left(); x <= zone.right(); ++x) {
                auto v = [&](int dx, int dy) { return double(qGray(gris.pixel(x + dx, y + dy))); };
                const double l = v(-1, 0) + v(1, 0) + v(0, -1) + v(0, 1) - 4 * v(0, 0);
                somme += l;
                carres += l * l;
                ++n;
            }
        return carres / n - (somme / n) * (somme / n);
    };
    const QImage dessinee = images::boutonPour(ratio).toImage();
    const QImage agrandie =
        QImage(images::bouton).scaled(dessinee.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    EXPECT_GT(detail(dessinee), 1.5 * detail(agrandie));
}
