// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's look: where every control sits, its fonts and colours,
// and what the window shows once drawn.
#include "assets/Images.h"
#include "platform/ecran/Twips.h"
#include "platform/grille/Grille.h"
#include "tests/fakes/JeuFactice.h"
#include "tests/outils/Activation.h"
#include "tests/outils/Attente.h"
#include "tests/outils/NiveauPerso.h"
#include "window/Fond.h"

#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QImageReader>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// These tests hold the main window to its design: control positions, fonts, colours, focus order,
// picture files and the pixels it finally draws. The fixture supplies the window, and one of its
// helpers shows it and returns the client area as an image, which the others read one pixel or one
// rectangle at a time. Layout is asserted on the widgets in twips, drawing on the image in pixels.
// The drawing tests call Form_Load before taking the image, and then find their sample points from
// the widgets' live geometry.
const QColor vert(0, 255, 0);
const QColor noir(0, 0, 0);

// GoogleTest builds a new fixture for each TEST_F, so a level chosen or a focus moved in one test
// does not reach the next. The tests use `fenetre` and `module` directly as inherited members.
struct Apparence : ::testing::Test, JeuFactice {
    // The window as the player first sees it, and its client area drawn.
    QImage montre()
    {
        fenetre.show();
        // EXPECT rather than ASSERT, because an ASSERT macro returns without a value and would not
        // compile in a function that returns an image. After a failure here the grab still goes
        // ahead.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
        // Grabbing `fond` alone leaves out the menu bar and frame, so its children's geometry()
        // indexes straight into the image. This holds while one logical pixel is one device pixel.
        return fenetre.fond->grab().toImage();
    }

    // The client area as pixels, with the pixel's place for messages.
    static QColor pixel(const QImage& image, QPoint p) { return image.pixelColor(p); }

    // Pixels of a rectangle of the client area that pass a test.
    static int compte(const QImage& image, const QRect& zone, const std::function<bool(QColor)>& test)
    {
        // QRect's bottom() and right() are the last row and column inside it, hence <= in both
        // loops: a 2 x 2 zone at the origin visits 0 and 1 each way, four pixels. An empty zone
        // gives 0, so callers expecting 0 must first make sure that theirs has an area.
        int n = 0;
        for (int y = zone.top(); y <= zone.bottom(); ++y)
            for (int x = zone.left(); x <= zone.right(); ++x)
                n += test(image.pixelColor(x, y)) ? 1 : 0;
        return n;
    }
};

bool estVertVif(QColor c)
{
    // Green must pass 150 and strictly exceed both other channels: (0, 255, 0) passes, while white
    // and yellow (255, 255, 0) fail because red equals green.
    return c.green() > 150 && c.red() < c.green() && c.blue() < c.green();
}

} // namespace

TEST_F(Apparence, EveryControlSitsWhereTheDesignPutsItWhateverTheLevel)
{
    struct Place {
        const char* nom;
        QWidget* controle;
        int left, top, width, height;
    };
    fenetre.Form_Load();
    const Place table[] = {
        {"nbmine", fenetre.nbmine, 240, 120, 1695, 1215}, {"timerr", fenetre.timerr, 3960, 120, 1695, 1215},
        {"grille", fenetre.grille, 0, 1800, 2500, 2500},  {"icon", fenetre.icon, 2160, 120, 1575, 1335},
        {"Label1", fenetre.Label1, 0, 1440, 6015, 375},
    };
    for (const Place& p : table) {
        // geometry() is relative to the parent, so the positions mean something only if each
        // control is a direct child of `fond`.
        EXPECT_EQ(p.controle->parentWidget(), static_cast<QWidget*>(fenetre.fond)) << p.nom;
        EXPECT_EQ(p.controle->geometry(), twips::rect(p.left, p.top, p.width, p.height)) << p.nom;
    }
    EXPECT_EQ(fenetre.centralWidget(), static_cast<QWidget*>(fenetre.fond));

    // A new level resizes the grid and the window; nothing else moves.
    fenetre.hard->trigger();
    for (const Place& p : table) {
        // The grid's size follows the level, so only its corner is compared; the zero width and
        // height are there just to build a rectangle whose top left can be read.
        if (p.controle == fenetre.grille)
            EXPECT_EQ(p.controle->pos(), twips::rect(0, 1800, 0, 0).topLeft());
        else
            EXPECT_EQ(p.controle->geometry(), twips::rect(p.left, p.top, p.width, p.height)) << p.nom;
    }
}

TEST_F(Apparence, FontsAndColoursOfTheDesign)
{
    struct Police {
        const char* nom;
        QWidget* controle;
        double points;
    };
    const Police polices[] = {
        {"nbmine", fenetre.nbmine, 20.25}, {"timerr", fenetre.timerr, 20.25}, {"icon", fenetre.icon, 14.25},
        {"Label1", fenetre.Label1, 8.25},  {"grille", fenetre.grille, 11.25},
    };
    for (const Police& p : polices) {
        // font() is what was asked for and QFontInfo what the system found for it, so the two
        // families may differ. Sizes are read with pointSizeF() because pointSize() is an integer
        // and would lose the quarter points.
        const QFont f = p.controle->font();
        EXPECT_EQ(f.family(), "Arial") << p.nom;
        EXPECT_DOUBLE_EQ(f.pointSizeF(), p.points) << p.nom;
        EXPECT_TRUE(f.bold()) << p.nom;
        // Arial itself is not on the machine: its metric twin stands in.
        EXPECT_EQ(QFontInfo(f).family(), "Liberation Sans") << p.nom;
    }

    // Expected system colours come from the running application's palette, so these checks do not
    // depend on the theme.
    const QPalette systeme = QApplication::palette();
    EXPECT_EQ(fenetre.nbmine->palette().color(QPalette::Window), vert);
    EXPECT_EQ(fenetre.nbmine->palette().color(QPalette::WindowText), noir);
    EXPECT_EQ(fenetre.timerr->palette().color(QPalette::Window), vert);
    EXPECT_EQ(fenetre.timerr->palette().color(QPalette::WindowText), systeme.color(QPalette::ButtonText));
    EXPECT_EQ(fenetre.Label1->palette().color(QPalette::Window), systeme.color(QPalette::Button));
    EXPECT_EQ(fenetre.Label1->palette().color(QPalette::WindowText), systeme.color(QPalette::ButtonText));
    EXPECT_EQ(fenetre.icon->palette().color(QPalette::Button), vert);
    EXPECT_EQ(fenetre.icon->text(), " ");
    EXPECT_FALSE(fenetre.Label1->text().isEmpty()) << "the credits line";

    // To the mouse, only the grid and the button take the focus; Tab also
    // stops at the counters, for a player who hears them.
    EXPECT_EQ(fenetre.Label1->focusPolicy(), Qt::NoFocus);
    for (QWidget* w : {static_cast<QWidget*>(fenetre.nbmine), static_cast<QWidget*>(fenetre.timerr)})
        EXPECT_EQ(w->focusPolicy(), Qt::TabFocus);
    fenetre.Form_Load();
    activeFenetre(fenetre);
    EXPECT_TRUE(fenetre.grille->hasFocus()) << "the grid holds the focus when the window opens";
    QTest::mouseClick(fenetre.nbmine, Qt::LeftButton);
    EXPECT_TRUE(fenetre.grille->hasFocus()) << "a click on a counter leaves the focus where it was";
    for (QWidget* suivant : {static_cast<QWidget*>(fenetre.nbmine), static_cast<QWidget*>(fenetre.timerr),
                             static_cast<QWidget*>(fenetre.icon), static_cast<QWidget*>(fenetre.grille)}) {
        // The key goes to whichever widget holds the focus, so each Tab starts where the last one
        // ended. The four steps make a full circle from the grid back to the grid, and their order
        // matters.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_TRUE(suivant->hasFocus()) << suivant->objectName().toStdString();
    }
}

TEST_F(Apparence, ThePicturesHaveTheirSizesAndKinds)
{
    struct Cas {
        QString chemin;
        QSize taille;
    };
    const Cas table[] = {
        {images::fond, {1152, 864}},
        {images::bouton, {173, 139}},
        {images::icone, {32, 32}},
        {QStringLiteral(":/images/icone-256.png"), {256, 256}},
    };
    for (const Cas& c : table) {
        const QImage image(c.chemin);
        // An image that fails to load has size 0 x 0, so a missing resource fails here too.
        EXPECT_EQ(image.size(), c.taille) << c.chemin.toStdString();
    }
    EXPECT_FALSE(QImage(images::bouton).hasAlphaChannel()) << "24-bit colour";
    const QImage icone(images::icone);
    EXPECT_LE(icone.colorCount(), 16);
    // colorCount() is 0 for an image without a colour table, so the upper limit of 16 alone would
    // accept a true-colour picture.
    EXPECT_GT(icone.colorCount(), 0) << "a picture with a palette";
    for (QPoint coin : {QPoint(0, 0), QPoint(31, 0), QPoint(31, 31)})
        EXPECT_EQ(qAlpha(icone.pixel(coin)), 0) << "a transparent surround";
    EXPECT_EQ(QImage(images::icone).pixelColor(18, 13).alpha(), 255);

    const QIcon fenetreIcone = fenetre.windowIcon();
    ASSERT_FALSE(fenetreIcone.isNull());
    EXPECT_TRUE(fenetreIcone.availableSizes().contains(QSize(32, 32)));
    EXPECT_TRUE(fenetreIcone.availableSizes().contains(QSize(256, 256)));
}

// A plain TEST, since it reads only the icon file and the picture resource and needs no window.
TEST(ApparenceFichierIcone, WindowsIconHoldsTheSixteenColourPictureAndTheLargerSizes)
{
    QImageReader lecteur(QStringLiteral(VOD_ICONE_ICO), "ico");
    ASSERT_TRUE(lecteur.canRead()) << lecteur.errorString().toStdString();
    ASSERT_EQ(lecteur.imageCount(), 5);
    // Both sides are brought to ARGB32 so that pixels compare as plain values, whatever palette or
    // depth each was stored with.
    const QImage icone = QImage(images::icone).convertToFormat(QImage::Format_ARGB32);
    const QSize tailles[] = {{32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}};
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(lecteur.jumpToImage(i));
        const QImage image = lecteur.read().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(image.size(), tailles[i]) << i;
        if (i == 0) {
            // The bitmap and its mask give back the 16-colour picture.
            int differents = 0;
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 32; ++x) {
                    const QRgb a = image.pixel(x, y);
                    const QRgb b = icone.pixel(x, y);
                    // Two fully transparent pixels count as equal even if the colours hidden under
                    // them differ; otherwise all four channels must match.
                    differents += (qAlpha(a) == 0 && qAlpha(b) == 0) || a == b ? 0 : 1;
                }
            EXPECT_EQ(differents, 0);
        }
    }
}

TEST_F(Apparence, DrawnWindowShowsBoxesButtonBoardAndBackdrop)
{
    fenetre.Form_Load();
    const QImage image = montre();
    const QPalette systeme = QApplication::palette();

    // The two boxes: green, with their text at the top left.
    const QRect mines = fenetre.nbmine->geometry();
    const QRect temps = fenetre.timerr->geometry();
    EXPECT_EQ(pixel(image, mines.bottomRight() - QPoint(2, 2)), vert);
    EXPECT_EQ(pixel(image, temps.bottomRight() - QPoint(2, 2)), vert);
    // The top left quarter of a box, kept at the origin and moved onto each box in turn. One
    // rectangle serves both because the design gives them the same size.
    const QRect coinTexte(0, 0, mines.width() / 2, mines.height() / 2);
    EXPECT_GT(compte(image, coinTexte.translated(mines.topLeft()), [](QColor c) { return c == noir; }), 50);
    const QColor texteTemps = systeme.color(QPalette::ButtonText);
    EXPECT_GT(compte(image, coinTexte.translated(temps.topLeft()), [&](QColor c) { return c == texteTemps; }),
              50);

    // The button: the middle of its picture, at its own size, on its face.
    const QImage photo(images::bouton);
    const QRect bouton = fenetre.icon->geometry();
    // The picture is larger than the button, so its corner falls outside: at 15 twips to the pixel
    // the button is 105 x 89 at (144, 8), the picture 173 x 139, the offset (-34, -25) and the
    // corner (110, -17). The button's centre (196, 52) then reads picture pixel (86, 69), the
    // picture's own centre.
    const QPoint coinPhoto =
        bouton.topLeft()
        + QPoint((bouton.width() - photo.width()) / 2, (bouton.height() - photo.height()) / 2);
    for (QPoint p : {bouton.center(), bouton.topLeft() + QPoint(5, 5), bouton.bottomRight() - QPoint(5, 5)})
        EXPECT_EQ(pixel(image, p), photo.pixelColor(p - coinPhoto)) << p.x() << "," << p.y();
    EXPECT_TRUE(estVertVif(pixel(image, QPoint(bouton.center().x(), bouton.top() + 1)))) << "the green face";

    // The credits line runs to the right edge and is cut off there.
    const QRect credits = fenetre.Label1->geometry();
    // 6015 twips are 401 pixels, wider than the 393 pixel window.
    EXPECT_GT(credits.right(), image.width() - 1);
    EXPECT_EQ(pixel(image, QPoint(image.width() - 1, credits.bottom() - 1)), systeme.color(QPalette::Button));

    // The board: green cells, black lines, a black strip past the last cell.
    const QPoint g = fenetre.grille->mapTo(fenetre.fond, QPoint(0, 0));
    const QRect cellule = fenetre.grille->cellRect(4, 4).translated(g);
    EXPECT_EQ(pixel(image, cellule.center()), vert);
    EXPECT_EQ(pixel(image, QPoint(cellule.right(), cellule.center().y())), noir);
    EXPECT_EQ(pixel(image, QPoint(cellule.center().x(), cellule.bottom())), noir);
    const QRect derniere = fenetre.grille->cellRect(8, 8).translated(g);
    // One cell width to the right of the last cell's centre is already past the board.
    EXPECT_EQ(pixel(image, derniere.center() + QPoint(derniere.width(), 0)), noir);
    EXPECT_EQ(pixel(image, derniere.center() + QPoint(0, derniere.height())), noir);

    // Beside the board, the backdrop itself, pixel for pixel from the corner.
    const QImage fond = QImage(images::fond).convertToFormat(QImage::Format_RGB32);
    // Only the corner of this empty rectangle is used: the first pixel right of the grid and below
    // the credits line.
    const QRect libre(fenetre.grille->geometry().right() + 1, credits.bottom() + 1, 0, 0);
    const QRect zone = QRect(libre.topLeft(), image.rect().bottomRight());
    // Guards the comparison below, which would find no difference in an empty zone.
    ASSERT_GT(zone.width(), 100);
    ASSERT_GT(zone.height(), 100);
    int differents = 0;
    for (int y = zone.top(); y <= zone.bottom(); ++y)
        for (int x = zone.left(); x <= zone.right(); ++x)
            differents += image.pixel(x, y) != fond.pixel(x, y) ? 1 : 0;
    EXPECT_EQ(differents, 0);
    EXPECT_GT(compte(image, zone, estVertVif), 200) << "glyphs show";
    EXPECT_GT(compte(image, zone, [](QColor c) { return c == noir; }), zone.width() * zone.height() / 3);
}

TEST_F(Apparence, LargeBoardShowsTheBlackGroundBeyondTheBackdrop)
{
    ASSERT_GE(fenetre.screen()->availableGeometry().height(), 1000)
        << "run through ctest, which gives the window a 1280 x 1024 screen";
    choisitPerso(module, fenetre, 45, 60, 10);
    fenetre.Form_Load();
    const QImage image = montre();
    // Both strips must have a real area, or the counts of 0 expected below would prove nothing.
    ASSERT_GT(image.width(), 1152 + 40);
    ASSERT_GT(image.height(), 864 + 40);

    const QRect grille = fenetre.grille->geometry();
    // The backdrop is 1152 wide and fills columns 0 to 1151, so 1152 is the first column beyond
    // it. Starting at the grid's top keeps the controls above out of the count.
    const QRect aDroite(1152, grille.top(), image.width() - 1152, image.height() - grille.top());
    const QRect dessous(0, grille.bottom() + 1, image.width(), image.height() - grille.bottom() - 1);
    ASSERT_GT(dessous.height(), 10);
    auto pasNoir = [](QColor c) { return c != noir; };
    EXPECT_EQ(compte(image, aDroite, pasNoir), 0) << "right of the backdrop";
    EXPECT_EQ(compte(image, dessous, pasNoir), 0) << "below the backdrop";
    const QRect bordDuFond(grille.right() + 1, grille.top(), 1152 - grille.right() - 1, 864 - grille.top());
    EXPECT_GT(compte(image, bordDuFond, estVertVif), 50) << "the backdrop up to its edge";
}

TEST_F(Apparence, OpensCentredAtTheOuterSizeOfTheFirstBoard)
{
    fenetre.Form_Load();
    montre();
    // 5900 x 5500 twips, frame included.
    ATTEND_EQ(fenetre.frameGeometry().size(), QSize(393, 367));
    // Distance between the two centres, across plus down. The 2 pixels allowed leave room for
    // centres rounded to whole pixels.
    auto ecart = [&] {
        return (fenetre.frameGeometry().center() - fenetre.screen()->availableGeometry().center())
            .manhattanLength();
    };
    ATTEND_QUE(ecart() <= 2);

    // Changing level while the window is shown must resize it as well, again measured with the
    // frame.
    fenetre.medium->trigger();
    ATTEND_EQ(fenetre.frameGeometry().size(), QSize(510, 483));
}
