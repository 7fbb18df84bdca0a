// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
// The grid from the keyboard: the keys move a keyboard position of their own
// and press the cell there as the mouse would; its frame shows only to a
// player who uses the keys.
#include "design/Plateau.h"
#include "platform/ecran/Twips.h"
#include "platform/grille/Grille.h"
#include "tests/outils/Activation.h"
#include "tests/outils/GrilleDeJeu.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

struct GrilleClavier : ::testing::Test {
    Grille g;

    void SetUp() override
    {
        dimensionne(g, 7, 5);
        activeFenetre(g);
        g.setFocus();
        ASSERT_TRUE(g.hasFocus());
    }

    struct Presse {
        int bouton;
        int row;
        int col;
        friend bool operator==(const Presse&, const Presse&) = default;
    };
    // The press a key gave, if any.
    std::optional<Presse> touche(int key, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QSignalSpy presses(&g, &Grille::MouseDown);
        QTest::keyClick(&g, Qt::Key(key), m);
        EXPECT_LE(presses.size(), 1);
        if (presses.isEmpty())
            return std::nullopt;
        const auto a = presses.takeFirst();
        return Presse{a[0].toInt(), plateau::caseAuTwips(a[3].toFloat()),
                      plateau::caseAuTwips(a[2].toFloat())};
    }
    std::pair<int, int> position() const { return {g.ligneClavier(), g.colonneClavier()}; }
};

} // namespace

TEST_F(GrilleClavier, ANewBoardStartsTheKeysOnTheTopLeftCell)
{
    // Wherever the last game left the write position and the keys.
    g.setRow(6);
    g.setCol(4);
    g.placeClavier(2, 3);
    g.Clear();
    EXPECT_EQ(position(), std::make_pair(0, 0));

    g.placeClavier(6, 4);
    g.adopteCellules(g.prepareCellules(3, 2));
    EXPECT_EQ(position(), std::make_pair(0, 0));
}

// A grid made smaller by its row or column count keeps the keys on the
// nearest cell that is left: a position past the grid would be the cell a
// key presses, a repaint draws and a screen reader is told is focused.
TEST_F(GrilleClavier, AGridMadeSmallerKeepsTheKeysOnIt)
{
    const struct {
        int rows;
        int cols;
        std::pair<int, int> apres;
    } cas[] = {
        {3, 5, {2, 4}}, // fewer rows
        {7, 2, {6, 1}}, // fewer columns
        {1, 1, {0, 0}}, // one cell
        {7, 5, {6, 4}}, // the same size
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.rows << " x " << c.cols);
        dimensionne(g, 7, 5);
        g.placeClavier(6, 4);
        g.setRows(c.rows);
        g.setCols(c.cols);
        EXPECT_EQ(position(), c.apres);
        EXPECT_EQ(touche(Qt::Key_Space), (Presse{1, c.apres.first, c.apres.second}))
            << "a key presses a cell left";
        EXPECT_EQ(position(), c.apres);
    }
}

TEST_F(GrilleClavier, KeysMoveThePositionAndPressTheCellThereAsTheMouseWould)
{
    g.setRow(6);
    g.setCol(0);
    g.placeClavier(6, 0);

    struct Pas {
        int key;
        Qt::KeyboardModifiers m;
        std::pair<int, int> position;
        std::optional<Presse> presse;
    };
    const Pas pas[] = {
        {Qt::Key_Down, Qt::NoModifier, {6, 0}, {}}, // the last row already
        {Qt::Key_Up, Qt::NoModifier, {5, 0}, {}},
        {Qt::Key_Right, Qt::NoModifier, {5, 1}, {}},
        {Qt::Key_Space, Qt::NoModifier, {5, 1}, Presse{1, 5, 1}},
        {Qt::Key_F, Qt::NoModifier, {5, 1}, Presse{2, 5, 1}},
        {Qt::Key_End, Qt::NoModifier, {5, 4}, {}},
        {Qt::Key_Right, Qt::NoModifier, {5, 4}, {}},
        {Qt::Key_Return, Qt::NoModifier, {5, 4}, Presse{1, 5, 4}},
        {Qt::Key_Home, Qt::ControlModifier, {0, 0}, {}},
        {Qt::Key_Up, Qt::NoModifier, {0, 0}, {}},
        {Qt::Key_Left, Qt::NoModifier, {0, 0}, {}},
        {Qt::Key_Menu, Qt::NoModifier, {0, 0}, Presse{2, 0, 0}},
        {Qt::Key_End, Qt::ControlModifier, {6, 4}, {}},
        {Qt::Key_F10, Qt::ShiftModifier, {6, 4}, Presse{2, 6, 4}},
        {Qt::Key_Enter, Qt::KeypadModifier, {6, 4}, Presse{1, 6, 4}},
        {Qt::Key_Home, Qt::NoModifier, {6, 0}, {}},
        {Qt::Key_F, Qt::AltModifier, {6, 0}, {}}, // the menus' business
    };
    for (const Pas& p : pas) {
        const auto presse = touche(p.key, p.m);
        EXPECT_EQ(position(), p.position) << "key " << std::hex << p.key;
        EXPECT_EQ(presse, p.presse) << "key " << std::hex << p.key;
    }
    EXPECT_EQ(g.Row(), 6) << "the write position stays where the game left it";
    EXPECT_EQ(g.Col(), 0);
}

TEST_F(GrilleClavier, AKeyHeldDownPressesOnce)
{
    QSignalSpy presses(&g, &Grille::MouseDown);
    for (int key : {Qt::Key_F, Qt::Key_Space}) {
        QKeyEvent repetee(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(&g, &repetee);
        EXPECT_TRUE(repetee.isAccepted());
    }
    EXPECT_TRUE(presses.isEmpty());
    QKeyEvent repetee(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(&g, &repetee);
    EXPECT_EQ(position(), std::make_pair(1, 0)) << "a held arrow goes on moving";
}

// A press is made when its key comes up, at the cell where it went down,
// as a button's; it is lost if the focus leaves the board in between.
TEST_F(GrilleClavier, APressIsMadeWhenItsKeyComesUp)
{
    QSignalSpy presses(&g, &Grille::MouseDown);
    for (const int key : {int(Qt::Key_Space), int(Qt::Key_Return), int(Qt::Key_F)}) {
        g.placeClavier(2, 1);
        QTest::keyPress(&g, Qt::Key(key));
        EXPECT_TRUE(presses.isEmpty()) << "key " << std::hex << key;
        QTest::keyClick(&g, Qt::Key_Right); // another key meanwhile
        QKeyEvent repetee(QEvent::KeyRelease, key, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(&g, &repetee);
        EXPECT_TRUE(presses.isEmpty()) << "a held key's repeats";
        QTest::keyRelease(&g, Qt::Key(key));
        ASSERT_EQ(presses.size(), 1) << "key " << std::hex << key;
        const auto a = presses.takeFirst();
        EXPECT_EQ(a[0].toInt(), key == Qt::Key_F ? 2 : 1);
        EXPECT_EQ(plateau::caseAuTwips(a[3].toFloat()), 2);
        EXPECT_EQ(plateau::caseAuTwips(a[2].toFloat()), 1) << "where the key went down";
        QTest::keyRelease(&g, Qt::Key(key));
        EXPECT_TRUE(presses.isEmpty()) << "once";
    }
    QTest::keyPress(&g, Qt::Key_Space);
    g.clearFocus();
    g.setFocus();
    QTest::keyRelease(&g, Qt::Key_Space);
    EXPECT_TRUE(presses.isEmpty()) << "the focus left the board in between";
}

// A question and the edge are answered when the key comes up, once however
// long it is held: a screen reader silences itself when a key goes down,
// later than the game hears it, and would cut the answer short.
TEST_F(GrilleClavier, AQuestionAndTheEdgeAreAnsweredWhenTheKeyComesUpOnce)
{
    QSignalSpy demandes(&g, &Grille::DemandeClavier);
    QSignalSpy bords(&g, &Grille::bordAtteint);
    const auto reponses = [&] { return demandes.size() + bords.size(); };
    const auto repete = [&](QEvent::Type type, int key) {
        QKeyEvent repetee(type, key, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(&g, &repetee);
    };
    struct Cas {
        const char* nom;
        int key;
        clavier::Position depuis;
        QSignalSpy* attendu;
    };
    const Cas cas[] = {
        {"Up on the top row", Qt::Key_Up, {0, 2}, &bords},
        {"Right held from beside the edge", Qt::Key_Right, {3, 3}, &bords},
        {"L, a row read", Qt::Key_L, {3, 2}, &demandes},
    };
    for (const Cas& c : cas) {
        g.placeClavier(c.depuis.row, c.depuis.col);
        demandes.clear();
        bords.clear();
        QTest::keyPress(&g, Qt::Key(c.key));
        repete(QEvent::KeyRelease, c.key);
        repete(QEvent::KeyPress, c.key);
        repete(QEvent::KeyRelease, c.key);
        repete(QEvent::KeyPress, c.key);
        EXPECT_EQ(reponses(), 0) << c.nom << ": while the key is down";
        QTest::keyRelease(&g, Qt::Key(c.key));
        EXPECT_EQ(c.attendu->size(), 1) << c.nom;
        EXPECT_EQ(reponses(), 1) << c.nom;
        QTest::keyRelease(&g, Qt::Key(c.key));
        EXPECT_EQ(reponses(), 1) << c.nom << ": once";
    }
    ASSERT_EQ(demandes.size(), 1);
    EXPECT_EQ(demandes.first()[0].value<clavier::Demande>(), clavier::Demande::Ligne);

    g.placeClavier(0, 0);
    demandes.clear();
    bords.clear();
    for (const int key : {int(Qt::Key_L), int(Qt::Key_Left)}) {
        QTest::keyPress(&g, Qt::Key(key));
        g.clearFocus();
        g.setFocus();
        QTest::keyRelease(&g, Qt::Key(key));
    }
    EXPECT_EQ(reponses(), 0) << "the focus left the board in between";
}

TEST_F(GrilleClavier, AGridThatTakesNoPressesStillMovesTheKeys)
{
    g.setAccepteLesPressions(false);
    const std::pair<int, std::pair<int, int>> touches[] = {
        {Qt::Key_Down, {1, 0}}, {Qt::Key_Space, {1, 0}},  {Qt::Key_Right, {1, 1}},
        {Qt::Key_F, {1, 1}},    {Qt::Key_Return, {1, 1}}, {Qt::Key_End, {1, 4}},
    };
    for (const auto& [key, apres] : touches) {
        EXPECT_EQ(touche(key), std::nullopt) << "key " << std::hex << key;
        EXPECT_EQ(position(), apres) << "key " << std::hex << key;
    }
    // Its actions from a screen reader press nothing either.
    QSignalSpy presses(&g, &Grille::MouseDown);
    g.presseCellule(3, 3, BoutonCellule::Gauche);
    EXPECT_TRUE(presses.isEmpty());

    g.setAccepteLesPressions(true);
    EXPECT_EQ(touche(Qt::Key_Space), (Presse{1, 1, 4}));
}

TEST_F(GrilleClavier, PageKeysMoveByAScreenfulAndTheViewFollows)
{
    dimensionne(g, 200, 150);
    g.setPlaceMax(QSize(300, 200));
    const auto enVue = [&] {
        return g.viewport()->rect().contains(g.cellRect(g.ligneClavier(), g.colonneClavier()));
    };
    // Rows wholly in view at the top: their edges are whole pixels.
    int page = 0;
    while (g.cellRect(page, 0).bottom() < g.viewport()->height())
        ++page;
    touche(Qt::Key_PageDown);
    EXPECT_EQ(position(), std::make_pair(page, 0));
    EXPECT_TRUE(enVue());
    touche(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(position(), std::make_pair(199, 149));
    EXPECT_TRUE(enVue());
    touche(Qt::Key_PageUp);
    EXPECT_EQ(position().first, 199 - page);
    EXPECT_TRUE(enVue());
    touche(Qt::Key_Home);
    EXPECT_EQ(position(), std::make_pair(199 - page, 0));
    EXPECT_TRUE(enVue());
    EXPECT_EQ(g.horizontalScrollBar()->value(), 0);
}

TEST_F(GrilleClavier, AMousePressTakesThePositionWithoutScrollingTheBoard)
{
    dimensionne(g, 200, 150);
    g.setPlaceMax(QSize(300, 200));
    g.montreCellule(100, 100);
    g.horizontalScrollBar()->setValue(g.horizontalScrollBar()->value() + 5);
    g.verticalScrollBar()->setValue(g.verticalScrollBar()->value() + 5);
    const int h = g.horizontalScrollBar()->value();
    const int v = g.verticalScrollBar()->value();
    // The cell in the corner, cut by the viewport's edges: bringing it
    // into view would move the board under the pointer.
    const QPoint coin(1, 1); // QTest reads (0, 0) as the middle
    const auto cible = g.cellAt(coin);
    ASSERT_TRUE(cible);
    ASSERT_LT(g.cellRect(cible->row, cible->col).top(), 0);
    ASSERT_LT(g.cellRect(cible->row, cible->col).left(), 0);
    QTest::mouseClick(g.viewport(), Qt::RightButton, Qt::NoModifier, coin);
    EXPECT_EQ(position(), std::make_pair(cible->row, cible->col));
    EXPECT_EQ(g.horizontalScrollBar()->value(), h);
    EXPECT_EQ(g.verticalScrollBar()->value(), v);
}

TEST_F(GrilleClavier, TheFrameShowsOnlyToAPlayerOfTheKeys)
{
    const Grille::Couleurs couleurs{QColor(0, 255, 0), QColor(0, 0, 0), QColor(0, 128, 64), QColor(0, 0, 0),
                                    QColor(0, 0, 0)};
    g.setCouleurs(couleurs);
    g.setRow(2);
    g.setCol(1);
    const auto image = [&] { return g.viewport()->grab().toImage(); };
    const QImage sansCadre = image();
    EXPECT_FALSE(g.cadreClavierVisible());

    // The focus alone, as at start-up: the board as the design draws it.
    QCoreApplication::processEvents();
    EXPECT_EQ(image(), sansCadre);

    // A key: the frame, on a plain cell and on the highlight alike.
    for (auto [row, col] : {std::pair{1, 1}, std::pair{2, 1}}) {
        g.placeClavier(row, col);
        touche(Qt::Key_Right);
        touche(Qt::Key_Left);
        ASSERT_TRUE(g.cadreClavierVisible());
        const QImage avecCadre = image();
        const QRect r = g.cellRect(row, col).adjusted(0, 0, -1, -1); // less the grid lines
        const int y = r.center().y();
        EXPECT_EQ(avecCadre.pixelColor(r.left(), y), couleurs.cadre);
        EXPECT_EQ(avecCadre.pixelColor(r.left() + 1, y), couleurs.cadre);
        EXPECT_EQ(avecCadre.pixelColor(r.left() + 2, y), couleurs.cadreInterieur);
        EXPECT_EQ(avecCadre.pixelColor(r.right() - 2, r.top() + 4), couleurs.cadreInterieur);
        EXPECT_EQ(avecCadre.pixelColor(r.center().x(), r.bottom()), couleurs.cadre);
        EXPECT_EQ(avecCadre.pixelColor(r.left() + 4, r.top() + 4),
                  row == 2 ? couleurs.surlignee : couleurs.cellules)
            << "the cell's own colour within";
        // Only that cell differs from the board without the frame.
        for (int py = 0; py < avecCadre.height(); ++py)
            for (int px = 0; px < avecCadre.width(); ++px)
                if (!r.contains(px, py)) {
                    ASSERT_EQ(avecCadre.pixel(px, py), sansCadre.pixel(px, py)) << px << "," << py;
                }
    }

    // Away from the board, and back by a mouse press: gone.
    g.clearFocus();
    EXPECT_EQ(image(), sansCadre) << "only while the grid has the focus";
    g.setFocus();
    EXPECT_NE(image(), sansCadre);
    QTest::mouseClick(g.viewport(), Qt::LeftButton, Qt::NoModifier, g.cellRect(4, 4).center());
    EXPECT_FALSE(g.cadreClavierVisible());
    EXPECT_EQ(image(), sansCadre);

    // Reached with Tab: played from the keyboard.
    g.clearFocus();
    QFocusEvent tab(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(&g, &tab);
    EXPECT_TRUE(g.cadreClavierVisible());
}
