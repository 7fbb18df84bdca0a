// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
// Playing without a mouse: what a screen reader finds in the window, and
// the keys on the board going through the same press as the mouse.
#include "tests/outils/Activation.h"
#include "tests/outils/PartieFixe.h"

#include <QAccessible>
#include <QApplication>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <vector>

namespace {

using SansSouris = PartieFixe;

// Checks that the game can be followed and played without a mouse, through Qt's accessibility
// interfaces and simulated keys. One group of tests reads names and text as a screen reader would;
// the other activates the window and sends keys to whichever widget holds the focus, so a board
// that lost the focus would fail the tests too. Results are read back from the grid's text, the
// keyboard position, the message boxes and the grid's bilanDonne and reponseDonnee signals. The
// keyboard position is separate from the grid's Row and Col, which the game moves as it writes
// cells.
QAccessibleInterface* accessible(QWidget* w)
{
    // Qt owns and caches the interface, so callers must not delete it. It can be kept while the
    // widget lives, and its text is asked for anew at every call.
    return QAccessible::queryAccessibleInterface(w);
}

} // namespace

TEST_F(SansSouris, ControlsAreNamedForWhatTheyDoAndCountersWithTheirNumber)
{
    plateau({"*..", "...", "..*"});
    EXPECT_EQ(accessible(fenetre.grille)->text(QAccessible::Name), "Plateau");
    EXPECT_EQ(accessible(fenetre.icon)->text(QAccessible::Name), "Nouvelle partie");
    EXPECT_EQ(fenetre.icon->text(), " ") << "the caption itself stays a blank";

    QAccessibleInterface* mines = accessible(fenetre.nbmine);
    QAccessibleInterface* temps = accessible(fenetre.timerr);
    EXPECT_EQ(mines->text(QAccessible::Name), "Mines restantes : 2");
    EXPECT_EQ(temps->text(QAccessible::Name), "Temps : 00");
    // Their text is the same words: a screen reader that reads a label's
    // text first would otherwise say the bare number.
    for (QAccessibleInterface* compteur : {mines, temps}) {
        QAccessibleTextInterface* t = compteur->textInterface();
        ASSERT_TRUE(t);
        EXPECT_EQ(t->text(0, t->characterCount()), compteur->text(QAccessible::Name));
    }
    // None of these three cells holds a mine, so no flag win interferes, and 2 mines less 3 flags
    // gives -1.
    droit(1, 1);
    droit(1, 2);
    droit(2, 1);
    EXPECT_EQ(fenetre.nbmine->text(), "-1");
    EXPECT_EQ(mines->text(QAccessible::Name), "Mines restantes : -1") << "the name follows the count";
    minuterie.tic();
    EXPECT_EQ(temps->text(QAccessible::Name), "Temps : 01");
}

TEST_F(SansSouris, EveryFocusStopOfTheWindowIsNamed)
{
    fenetre.Form_Load();
    std::vector<QWidget*> arrets;
    QWidget* w = fenetre.grille;
    // The focus chain is circular, so the walk ends when it is back at the board. The board itself
    // is tested first, which a plain while loop would miss.
    do {
        // isVisibleTo tells whether the widget would show along with the window, so the answer
        // does not depend on the window being on screen.
        if (w->isVisibleTo(&fenetre) && (w->focusPolicy() & Qt::TabFocus))
            arrets.push_back(w);
        w = w->nextInFocusChain();
    } while (w != fenetre.grille);
    // Comparing whole vectors checks the Tab order as well as the set of stops.
    EXPECT_EQ(arrets, (std::vector<QWidget*>{fenetre.grille, fenetre.nbmine, fenetre.timerr, fenetre.icon}));
    for (QWidget* arret : arrets)
        EXPECT_FALSE(accessible(arret)->text(QAccessible::Name).trimmed().isEmpty())
            << arret->objectName().toStdString();
}

namespace {

// The window has to be active before any key is sent: without it QApplication::focusWidget() may
// be null and touche() would have no target.
struct SansSourisAuClavier : PartieFixe {
    void SetUp() override { activeFenetre(fenetre); }
    void touche(int key, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), m);
    }
    // Row first, then column, both counted from 0.
    std::pair<int, int> clavier() const { return {grille.ligneClavier(), grille.colonneClavier()}; }
};

} // namespace

TEST_F(SansSourisAuClavier, KeysPlayAGameThroughTheMousesOwnPress)
{
    // Mines at (0, 0) and (2, 2); the right half opens in one region.
    plateau({"*....", ".....", "..*..", "....."});
    ASSERT_TRUE(grille.hasFocus()) << "a new game gives the board the keys";
    EXPECT_EQ(clavier(), std::make_pair(0, 0));

    touche(Qt::Key_F);
    EXPECT_EQ(grille.TextMatrix(0, 0), "$");
    EXPECT_EQ(fenetre.nbmine->text(), "1");
    EXPECT_EQ(fenetre.nbbonsdrapeaux, 1);
    EXPECT_TRUE(minuterie.Enabled()) << "a key starts the clock as a press does";

    touche(Qt::Key_End);
    // The spy is created after the flag because flagging also sends a bilanDonne, which would
    // spoil the count of one expected below.
    QSignalSpy bilans(&grille, &Grille::bilanDonne);
    // The press on (0, 4) opens the zeros and the numbers around them: 4 cells in each of the
    // first two rows and 2 in each of the last two, 12 in all. They span rows 0 to 3 and columns 1
    // to 4, announced counting from 1.
    touche(Qt::Key_Space);
    ASSERT_EQ(bilans.size(), 1);
    EXPECT_EQ(bilans[0][0].toString(), "12 découvertes, lignes 1 à 4, colonnes 2 à 5")
        << "a region, said as one, with the rows and columns to read";
    EXPECT_EQ(textes(), (std::vector<std::string>{"$|1|0|0|0", "|2|1|1|0", "|||1|0", "|||1|0"}));
    EXPECT_EQ(clavier(), std::make_pair(0, 4)) << "the keys stay on the cell pressed";
    EXPECT_NE(std::make_pair(grille.Row(), grille.Col()), clavier())
        << "while the write position is where the fill ended";

    // From (0, 4), two steps down and two left reach the mine at (2, 2). This works only if the
    // arrows start from the cell pressed and not from where the fill stopped writing.
    touche(Qt::Key_Down);
    touche(Qt::Key_Down);
    touche(Qt::Key_Left);
    touche(Qt::Key_Left);
    touche(Qt::Key_Space);
    EXPECT_EQ(bilans.size(), 1) << "one cell says its own state";
    EXPECT_EQ(messages(), std::vector<QString>{"THE OMBREL HAS YOU..."});
    EXPECT_EQ(grille.TextMatrix(2, 2), "@");
    EXPECT_FALSE(grille.accepteLesPressions());
    EXPECT_TRUE(grille.hasFocus()) << "the finished board keeps the keys, to be read";
    touche(Qt::Key_Down);
    touche(Qt::Key_Left);
    EXPECT_EQ(clavier(), std::make_pair(3, 1)) << "the arrows still move";
    // The position is now (3, 1), a cell still covered, so an accepted Space or F would show up in
    // the texts.
    touche(Qt::Key_Space);
    touche(Qt::Key_F);
    EXPECT_EQ(textes(), (std::vector<std::string>{"$|1|0|0|0", "|2|1|1|0", "||@|1|0", "|||1|0"}))
        << "a finished board takes no press";
    EXPECT_EQ(fenetre.nbmine->text(), "1");

    fenetre.nvelle_Click();
    EXPECT_TRUE(grille.accepteLesPressions());
    EXPECT_TRUE(grille.hasFocus());
    EXPECT_EQ(clavier(), std::make_pair(0, 0)) << "a new game is read from its top-left cell";
}

TEST_F(SansSourisAuClavier, KeysWinByUncoveringAndByFlags)
{
    plateau({"*.", ".."});
    // The path (1, 0), (1, 1), (0, 1) visits the three mine-free cells and uncovers them with
    // Space, Return and the keypad's Enter in turn.
    touche(Qt::Key_Down);
    touche(Qt::Key_Space);
    touche(Qt::Key_Right);
    touche(Qt::Key_Return);
    touche(Qt::Key_Up);
    touche(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(messages(), std::vector<QString>{"TU ES L'ELU !"});
    EXPECT_FALSE(grille.accepteLesPressions());

    // Without this, the first win's message would still be in the list and the second check would
    // find two.
    boite.appels.clear();
    plateau({"*.", ".*"});
    EXPECT_EQ(clavier(), std::make_pair(0, 0)) << "the keys start on the top-left cell";
    touche(Qt::Key_Home, Qt::ControlModifier);
    touche(Qt::Key_F);
    touche(Qt::Key_End, Qt::ControlModifier);
    // The Menu key flags like F. The second mine, at (1, 1), is now flagged as well, which wins.
    touche(Qt::Key_Menu);
    EXPECT_EQ(messages(), std::vector<QString>{"TU ES L'ELU !"});
    EXPECT_TRUE(grille.accepteLesPressions()) << "a win by flags leaves the board open";
    EXPECT_FALSE(minuterie.Enabled());
}

TEST_F(SansSourisAuClavier, AFinishedBoardLargerThanTheViewCanStillBeScrolledAndRead)
{
    // A mine in the top-left corner, and a board far larger than the screen.
    std::vector<std::string> lignes(120, std::string(120, '.'));
    lignes[0][0] = '*';
    plateau(lignes);
    QScrollBar& verticale = *grille.verticalScrollBar();
    QScrollBar& horizontale = *grille.horizontalScrollBar();
    ASSERT_GT(verticale.maximum(), 0) << "the board scrolls";
    touche(Qt::Key_Space);
    ASSERT_EQ(messages(), std::vector<QString>{"THE OMBREL HAS YOU..."});
    ASSERT_FALSE(grille.accepteLesPressions());
    // The texts and the spy are taken after the losing press, so whatever differs or arrives later
    // comes from the finished board.
    const auto fin = textes();
    QSignalSpy presses(&grille, &Grille::MouseDown);

    // The wheel scrolls the view, and the bars take the mouse.
    const QPoint milieu = grille.viewport()->rect().center();
    // An angle delta of -120 is one notch of a standard wheel, turned towards the user, which
    // scrolls down.
    QWheelEvent roulette(milieu, grille.viewport()->mapToGlobal(milieu), QPoint(), QPoint(0, -120),
                         Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(grille.viewport(), &roulette);
    EXPECT_GT(verticale.value(), 0) << "the wheel scrolls a finished board";
    EXPECT_TRUE(verticale.isEnabled());
    EXPECT_TRUE(horizontale.isEnabled());

    // The arrows move the keyboard position, and the view follows it.
    touche(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(clavier(), std::make_pair(119, 119));
    EXPECT_TRUE(grille.viewport()->rect().contains(grille.cellRect(119, 119)));
    EXPECT_GT(horizontale.value(), 0);
    touche(Qt::Key_Up);
    EXPECT_EQ(clavier(), std::make_pair(118, 119));

    // No press of any kind changes the board.
    touche(Qt::Key_Space);
    touche(Qt::Key_F);
    // These clicks land in the middle of the view, away from the keyboard position at (118, 119),
    // so a press that moved the keys would be noticed.
    QTest::mouseClick(grille.viewport(), Qt::LeftButton, Qt::NoModifier, milieu);
    QTest::mouseClick(grille.viewport(), Qt::RightButton, Qt::NoModifier, milieu);
    EXPECT_TRUE(presses.isEmpty());
    EXPECT_EQ(textes(), fin);
    EXPECT_EQ(clavier(), std::make_pair(118, 119)) << "a refused press does not move the keys";
}

TEST_F(SansSourisAuClavier, AScreenReaderHearsTheMinesLeftAtEachFlagTheCountersOnTheirKeyAndEachNewBoard)
{
    plateau({"**.", "*.."});
    QSignalSpy bilans(&grille, &Grille::bilanDonne);
    QSignalSpy signalements(&grille, &Grille::reponseDonnee);
    // An empty string for a silent signal makes the comparison fail cleanly, where last() on an
    // empty spy would be out of bounds.
    const auto dernier = [](QSignalSpy& spy) { return spy.isEmpty() ? QString() : spy.last()[0].toString(); };

    touche(Qt::Key_F);
    EXPECT_EQ(dernier(bilans), "2 mines restantes");
    // A second F removes the flag, so the announced count goes back from 2 to 3.
    touche(Qt::Key_F);
    EXPECT_EQ(dernier(bilans), "3 mines restantes");

    const auto position = clavier();
    touche(Qt::Key_C);
    // Answers to the counters' key arrive through reponseDonnee, apart from the reports in
    // bilanDonne. French keeps the singular for 0, hence "0 seconde" here and "2 secondes" after
    // two ticks.
    EXPECT_EQ(dernier(signalements), "3 mines restantes, 0 seconde");
    minuterie.tic();
    minuterie.tic();
    touche(Qt::Key_C, Qt::ShiftModifier);
    EXPECT_EQ(dernier(signalements), "3 mines restantes, 2 secondes");
    EXPECT_EQ(clavier(), position) << "the counters' key leaves the keyboard position";
    EXPECT_EQ(fenetre.nbmine->text(), "3");

    // The new game takes its number of mines from this custom setting, while the size stays at 2
    // rows by 3 columns.
    module.persomines = 3;
    fenetre.nvelle_Click();
    EXPECT_EQ(dernier(bilans), "nouveau plateau, 2 sur 3, 3 mines") << "the size, rows first, and the mines";
}
