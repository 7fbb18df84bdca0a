// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
// The grid as a screen reader sees it: a table of its size whose cells read
// the texts on the board, and what the board says and when: the cell under
// the keys with what a press changed and the part of its place the player
// does not know, and the game's answers in place of the cell.
#include "design/Plateau.h"
#include "platform/accessibilite/CelluleAccessible.h"
#include "platform/accessibilite/GrilleAccessible.h"
#include "platform/ecoute/Ecoute.h"
#include "platform/ecran/Twips.h"
#include "platform/grille/DescriptionCellule.h"
#include "platform/grille/Grille.h"
#include "tests/outils/Activation.h"
#include "tests/outils/GrilleDeJeu.h"
#include "window/Cellules.h"

#include <QAccessible>
#include <QApplication>
#include <QScrollBar>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <vector>

namespace {

// The cells described as the game describes them: what a screen reader
// hears of the board is checked word for word.
const cellules::Description descriptionDuJeu;

void dimensionneDuJeu(Grille& g, int rows, int cols)
{
    dimensionne(g, rows, cols, descriptionDuJeu);
}

void ecrit(Grille& g, int row, int col, const QString& texte)
{
    g.setRow(row);
    g.setCol(col);
    g.setText(texte);
}

QAccessibleTableInterface* table(Grille& g)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&g);
    return iface ? iface->tableInterface() : nullptr;
}

// The board as a player has it: in the active window, with the focus and
// the keyboard position on a cell, the reader told of it.
QAccessibleTableInterface* joueSur(Grille& g, int row, int col)
{
    activeFenetre(g);
    g.setFocus();
    QAccessibleTableInterface* t = table(g);
    g.placeClavier(row, col);
    QCoreApplication::processEvents();
    return t;
}

// What a screen reader would have been told, while one listens.
struct Evenement {
    QAccessible::Event type;
    QAccessibleInterface* cible;
    QAccessible::State etats; // those a change of state changed
};
std::vector<Evenement> evenements;

void note(QAccessibleEvent* event)
{
    QAccessible::State etats;
    if (event->type() == QAccessible::StateChanged)
        etats = static_cast<QAccessibleStateChangeEvent*>(event)->changedStates();
    evenements.push_back({event->type(), event->accessibleInterface(), etats});
}

struct GrilleAccessibleLecteurEcran : ::testing::Test {
    void SetUp() override
    {
        evenements.clear();
        ecoute::remplaceAuditeur(note);
    }
    void TearDown() override
    {
        ecoute::remplaceAuditeur(nullptr);
        evenements.clear();
    }
    // The cells the reader was sent to since the last call, by name, each
    // marked when it was the very object the reader was on before: a
    // reader says nothing of the cell it is already on.
    static QStringList focusEntendus(QAccessible::Id& dernier)
    {
        QCoreApplication::processEvents();
        QStringList v;
        for (const auto& e : du(QAccessible::Focus)) {
            const QAccessible::Id id = QAccessible::uniqueId(e.cible);
            v << e.cible->text(QAccessible::Name) + (id != dernier ? "" : " (same object)");
            dernier = id;
        }
        // Everything is said by the cell, in one utterance: an announcement
        // would cut it short, and a message from elsewhere be said with its
        // role.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        EXPECT_TRUE(du(QAccessible::Announcement).empty());
#endif
        EXPECT_TRUE(du(QAccessible::ObjectShow).empty());
        evenements.clear();
        return v;
    }
    static std::vector<Evenement> du(QAccessible::Event type)
    {
        std::vector<Evenement> r;
        for (const auto& e : evenements)
            if (e.type == type)
                r.push_back(e);
        return r;
    }
};

} // namespace

TEST(GrilleAccessible, IsATableOfTheGridsSizeWhoseCellsSayTheirPlaceAndState)
{
    Grille g;
    dimensionneDuJeu(g, 5, 7);
    ecrit(g, 4, 6, "8");
    ecrit(g, 0, 1, "$");
    ecrit(g, 2, 3, "@");
    // Elsewhere than the write position, the last cell written.
    g.placeClavier(1, 5);

    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&g);
    ASSERT_TRUE(iface);
    // A group read as a table: a screen reader that met a table would say
    // its size each time the player comes back to the board, and the game
    // says the size itself, once, with the mines.
    EXPECT_EQ(iface->role(), QAccessible::Grouping);
    QAccessibleTableInterface* t = iface->tableInterface();
    ASSERT_TRUE(t);
    EXPECT_EQ(t->rowCount(), 5);
    EXPECT_EQ(t->columnCount(), 7);
    EXPECT_EQ(iface->childCount(), 35) << "the cells, and nothing else";

    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 7; ++c) {
            QAccessibleInterface* cellule = t->cellAt(r, c);
            ASSERT_TRUE(cellule) << r << "," << c;
            EXPECT_EQ(cellule->role(), QAccessible::ListItem);
            EXPECT_EQ(cellule->text(QAccessible::Name), QStringLiteral("%1, ligne %2, colonne %3")
                                                            .arg(cellules::mots(g.TextMatrix(r, c)))
                                                            .arg(r + 1)
                                                            .arg(c + 1))
                << r << "," << c;
            QAccessibleTableCellInterface* ci = cellule->tableCellInterface();
            ASSERT_TRUE(ci);
            EXPECT_EQ(ci->rowIndex(), r);
            EXPECT_EQ(ci->columnIndex(), c);
            EXPECT_EQ(ci->table(), iface);
            EXPECT_EQ(cellule->parent(), iface);
            EXPECT_EQ(ci->isSelected(), r == 1 && c == 5) << "the keyboard position is the selected cell";
            EXPECT_EQ(iface->indexOfChild(cellule), r * 7 + c);
            EXPECT_EQ(iface->child(r * 7 + c), cellule);

            // On screen where it is drawn, and found again there.
            const QRect dessin = g.cellRect(r, c);
            const QRect ecran(g.viewport()->mapToGlobal(dessin.topLeft()), dessin.size());
            EXPECT_EQ(cellule->rect(), ecran);
            EXPECT_EQ(iface->childAt(ecran.center().x(), ecran.center().y()), cellule);
        }
    }
    EXPECT_EQ(t->cellAt(5, 0), nullptr);
    EXPECT_EQ(t->cellAt(0, -1), nullptr);
    EXPECT_EQ(t->selectedCells(), QList<QAccessibleInterface*>{t->cellAt(1, 5)});
}

TEST(GrilleAccessible, EveryStateOfACellHasItsOwnWords)
{
    Grille g;
    dimensionneDuJeu(g, 2, 3);
    QAccessibleTableInterface* t = table(g);
    const std::pair<const char*, const char*> etats[] = {
        {"", "couverte"},
        {"$", "drapeau"},
        {"0", "0"},
        {"1", "1"},
        {"2", "2"},
        {"5", "5"},
        {"8", "8"},
        {"@", "mine"},
        {"#", "mine non trouvée"},
        {"X", "drapeau erroné"},
    };
    QStringList vus;
    for (const auto& [texte, mots] : etats) {
        ecrit(g, 1, 2, QString::fromUtf8(texte));
        QAccessibleInterface* cellule = t->cellAt(1, 2);
        EXPECT_EQ(cellule->text(QAccessible::Name),
                  QString::fromUtf8(mots) + QStringLiteral(", ligne 2, colonne 3"))
            << texte;
        // Nothing but the words: a screen reader that reads an item's text
        // before its name would say the bare symbol.
        EXPECT_EQ(cellule->textInterface(), nullptr) << texte;
        vus << QString::fromUtf8(mots);
    }
    // One for one: the symbol can be told back from the words.
    vus.removeDuplicates();
    EXPECT_EQ(vus.size(), int(std::size(etats)));
}

// The grid holds no words of its own: a cell is heard as its owner
// describes it, and without a description by its text, with no presses.
TEST(GrilleAccessible, CellsAreHeardAsTheGridsOwnerDescribesThem)
{
    struct Sobre : DescriptionCellule {
        QString nom(int row, int col, const QString& texte, const QString& bilan, LieuDit lieu) const override
        {
            return QStringLiteral("%1/%2 [%3]%4%5")
                .arg(row)
                .arg(col)
                .arg(texte, bilan, lieu == LieuDit{} ? "" : " (moved)");
        }
        QString nomPression(BoutonCellule bouton) const override
        {
            return bouton == BoutonCellule::Gauche ? QStringLiteral("a") : QStringLiteral("b");
        }
        QString refus(BoutonCellule bouton, const QString& texte, bool ouverte) const override
        {
            if (!ouverte)
                return QStringLiteral(" fini");
            return bouton == BoutonCellule::Droit && texte == "9" ? QStringLiteral(" non") : QString();
        }
    } sobre;
    Grille g;
    dimensionneDuJeu(g, 3, 4);
    ecrit(g, 2, 1, "7");
    QSignalSpy presses(&g, &Grille::MouseDown);

    g.setDescription(&sobre);
    QAccessibleInterface* cellule = table(g)->cellAt(2, 1);
    EXPECT_EQ(cellule->text(QAccessible::Name), "2/1 [7]");
    EXPECT_EQ(cellule->actionInterface()->actionNames(), (QStringList{"a", "b"}));
    cellule->actionInterface()->doAction("b");
    QCoreApplication::processEvents();
    ASSERT_EQ(presses.size(), 1);
    EXPECT_EQ(presses.takeFirst()[0].toInt(), 2) << "the second name is the right press";

    // A press its owner refuses raises nothing, and why is said with the
    // cell; the other press is taken.
    ecrit(g, 0, 3, "9");
    QSignalSpy dits(&g, &Grille::bilanDonne);
    QSignalSpy faites(&g, &Grille::pressionFaite);
    QAccessibleInterface* neuf = table(g)->cellAt(0, 3);
    neuf->actionInterface()->doAction("b");
    QCoreApplication::processEvents();
    EXPECT_TRUE(presses.isEmpty());
    ASSERT_EQ(dits.size(), 1);
    EXPECT_EQ(dits[0][0].toString(), " non");
    EXPECT_EQ(faites.size(), 1) << "the cell is heard again";
    neuf->actionInterface()->doAction("a");
    QCoreApplication::processEvents();
    ASSERT_EQ(presses.size(), 1);
    EXPECT_EQ(presses.takeFirst()[0].toInt(), 1);
    // A finished board refuses every press, with the owner's reason.
    g.setAccepteLesPressions(false);
    neuf->actionInterface()->doAction("a");
    QCoreApplication::processEvents();
    EXPECT_TRUE(presses.isEmpty());
    ASSERT_EQ(dits.size(), 2);
    EXPECT_EQ(dits[1][0].toString(), " fini");
    g.setAccepteLesPressions(true);

    g.setDescription(nullptr);
    EXPECT_EQ(cellule->text(QAccessible::Name), "7");
    EXPECT_TRUE(cellule->actionInterface()->actionNames().isEmpty());
    cellule->actionInterface()->doAction("a");
    QCoreApplication::processEvents();
    EXPECT_TRUE(presses.isEmpty());
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
// A screen reader that asks the board for its selection finds the keyboard
// position, and one that selects a cell moves the keyboard position there.
TEST(GrilleAccessible, TheSelectionIsTheKeyboardPosition)
{
    Grille g;
    dimensionneDuJeu(g, 6, 8);
    ecrit(g, 5, 7, "3"); // the write position, elsewhere
    g.placeClavier(2, 3);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&g);
    QAccessibleSelectionInterface* selection = iface->selectionInterface();
    ASSERT_TRUE(selection);
    QAccessibleTableInterface* t = iface->tableInterface();
    EXPECT_EQ(selection->selectedItems(), QList<QAccessibleInterface*>{t->cellAt(2, 3)});
    EXPECT_EQ(selection->selectedItemCount(), 1);
    EXPECT_TRUE(selection->isSelected(t->cellAt(2, 3)));
    EXPECT_FALSE(selection->isSelected(t->cellAt(5, 7)));

    EXPECT_TRUE(selection->select(t->cellAt(4, 6)));
    EXPECT_EQ(g.ligneClavier(), 4);
    EXPECT_EQ(g.colonneClavier(), 6);
    EXPECT_EQ(selection->selectedItem(0), t->cellAt(4, 6));
    // Nothing else is a cell of this board, and the one selection stays.
    EXPECT_FALSE(selection->select(iface));
    EXPECT_FALSE(selection->unselect(t->cellAt(4, 6)));
    EXPECT_FALSE(selection->clear());
    EXPECT_EQ(selection->selectedItemCount(), 1);
}
#endif

TEST(GrilleAccessible, CellActionsPressTheCellAsTheMouseWould)
{
    Grille g;
    dimensionneDuJeu(g, 200, 120);
    g.setPlaceMax(QSize(300, 200));
    g.montreCellule(150, 100); // scrolled: the press is still in cell twips
    QSignalSpy presses(&g, &Grille::MouseDown);
    QAccessibleInterface* cellule = table(g)->cellAt(150, 100);
    QAccessibleActionInterface* actions = cellule->actionInterface();
    ASSERT_TRUE(actions);
    EXPECT_EQ(actions->actionNames(), (QStringList{"Découvrir", "Drapeau"}));

    const std::pair<QString, int> cas[] = {{"Découvrir", 1}, {"Drapeau", 2}};
    for (const auto& [action, bouton] : cas) {
        actions->doAction(action);
        EXPECT_TRUE(presses.isEmpty()) << "the screen reader gets its answer before the press";
        QCoreApplication::processEvents();
        ASSERT_EQ(presses.size(), 1) << action.toStdString();
        const auto args = presses.takeFirst();
        EXPECT_EQ(args[0].toInt(), bouton);
        EXPECT_EQ(plateau::caseAuTwips(args[2].toFloat()), 100) << "column";
        EXPECT_EQ(plateau::caseAuTwips(args[3].toFloat()), 150) << "row";
    }

    actions->doAction("Ouvrir");
    g.setAccepteLesPressions(false);
    actions->doAction("Découvrir");
    QCoreApplication::processEvents();
    EXPECT_TRUE(presses.isEmpty()) << "an unknown action, or a disabled grid, presses nothing";
}

TEST(GrilleAccessible, CellsAreMadeOnceAndRetiredWhenTheBoardIsReplaced)
{
    Grille g;
    dimensionneDuJeu(g, 4, 4);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&g);
    QAccessibleTableInterface* t = table(g);
    ASSERT_TRUE(t);

    // Each way a new game replaces the cells.
    const std::vector<std::pair<const char*, void (*)(Grille&)>> remplacements = {
        {"Clear", [](Grille& grille) { grille.Clear(); }},
        {"Rows", [](Grille& grille) { grille.setRows(1); }},
        {"Cols", [](Grille& grille) { grille.setCols(3); }},
    };
    for (const auto& [nom, remplace] : remplacements) {
        g.setRows(4);
        QAccessibleInterface* cellule = t->cellAt(1, 2);
        ASSERT_TRUE(cellule) << nom;
        EXPECT_EQ(t->cellAt(1, 2), cellule) << nom << ": asked twice, made once";
        const QAccessible::Id id = QAccessible::uniqueId(cellule);
        ASSERT_EQ(QAccessible::accessibleInterface(id), cellule);

        remplace(g);
        // The old cell stays for a reader that still asks after it, even
        // past the edge of the new board: nameless, hidden, no child of the
        // table, and no warning for Qt to give of an invalid object.
        ASSERT_EQ(QAccessible::accessibleInterface(id), cellule) << nom;
        EXPECT_TRUE(cellule->isValid()) << nom;
        EXPECT_EQ(cellule->text(QAccessible::Name), "") << nom;
        EXPECT_TRUE(cellule->state().invisible) << nom;
        EXPECT_FALSE(cellule->state().focused) << nom;
        EXPECT_EQ(iface->indexOfChild(cellule), -1) << nom;
        EXPECT_EQ(t->rowCount(), g.Rows()) << nom;
        EXPECT_EQ(t->columnCount(), g.Cols()) << nom;
        if (g.Rows() > 1) {
            ASSERT_TRUE(t->cellAt(1, 2)) << nom;
            EXPECT_NE(t->cellAt(1, 2), cellule) << nom;
            EXPECT_EQ(t->cellAt(1, 2)->tableCellInterface()->columnIndex(), 2) << nom;
        }
    }
}

TEST(GrilleAccessible, CellsGoWithTheGrid)
{
    QAccessible::Id id = 0;
    {
        Grille g;
        dimensionneDuJeu(g, 3, 3);
        id = QAccessible::uniqueId(table(g)->cellAt(2, 2));
        ASSERT_TRUE(QAccessible::accessibleInterface(id));
    }
    EXPECT_EQ(QAccessible::accessibleInterface(id), nullptr);
}

TEST(GrilleAccessible, ACellOutOfViewIsMarkedOffscreen)
{
    Grille g;
    dimensionneDuJeu(g, 200, 200);
    g.setPlaceMax(QSize(300, 200));
    QAccessibleTableInterface* t = table(g);
    EXPECT_FALSE(t->cellAt(0, 0)->state().offscreen);
    EXPECT_TRUE(t->cellAt(199, 199)->state().offscreen);
    g.montreCellule(199, 199);
    EXPECT_FALSE(t->cellAt(199, 199)->state().offscreen);
    EXPECT_TRUE(t->cellAt(0, 0)->state().offscreen);
}

TEST_F(GrilleAccessibleLecteurEcran, ATextChangeIsToldForCellsTheReaderHasMet)
{
    Grille g;
    dimensionneDuJeu(g, 9, 9);
    QAccessibleTableInterface* t = table(g);
    QAccessibleInterface* connue = t->cellAt(3, 4);
    evenements.clear();

    ecrit(g, 3, 4, "2");
    ecrit(g, 5, 5, "1"); // never asked about: nothing to tell
    const auto noms = du(QAccessible::NameChanged);
    ASSERT_EQ(noms.size(), 1u);
    EXPECT_EQ(noms[0].cible, connue);
    EXPECT_EQ(noms[0].cible->text(QAccessible::Name), "2, ligne 4, colonne 5");
}

TEST_F(GrilleAccessibleLecteurEcran, TheKeyboardPositionIsFollowedOnceWhereItStopsAndTheWritePositionIsNot)
{
    Grille g;
    dimensionneDuJeu(g, 9, 9);
    activeFenetre(g);
    g.setFocus();
    ASSERT_TRUE(g.hasFocus());
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&g);
    QCoreApplication::processEvents();
    evenements.clear();

    // A fill passes over many cells in one handler: the write position moves,
    // the screen reader stays where the player is.
    for (int i = 0; i < 9; ++i)
        ecrit(g, i, 8 - i, "0");
    g.placeClavier(4, 4);
    g.placeClavier(6, 2);
    EXPECT_TRUE(du(QAccessible::Focus).empty()) << "nothing while the handler runs";
    QCoreApplication::processEvents();
    const auto focus = du(QAccessible::Focus);
    ASSERT_EQ(focus.size(), 1u);
    QAccessibleInterface* cellule = focus[0].cible;
    ASSERT_TRUE(cellule && cellule->tableCellInterface());
    EXPECT_EQ(cellule->tableCellInterface()->rowIndex(), 6);
    EXPECT_EQ(cellule->tableCellInterface()->columnIndex(), 2);
    EXPECT_TRUE(cellule->state().focused);
    EXPECT_TRUE(cellule->state().selected) << "the keyboard position is the selected cell";
    EXPECT_EQ(iface->focusChild(), cellule);

    // The write position, the last cell the game wrote, is neither.
    QAccessibleInterface* ecriture = iface->tableInterface()->cellAt(8, 0);
    EXPECT_FALSE(ecriture->state().selected);
    EXPECT_FALSE(ecriture->state().focused);

    // Taking the focus again brings the reader back to the same cell, made
    // afresh so that it is said again, without the place it has not left.
    evenements.clear();
    g.clearFocus();
    g.setFocus();
    QCoreApplication::processEvents();
    ASSERT_EQ(du(QAccessible::Focus).size(), 1u);
    QAccessibleInterface* revenue = du(QAccessible::Focus)[0].cible;
    EXPECT_NE(revenue, cellule);
    EXPECT_EQ(revenue->tableCellInterface()->rowIndex(), 6);
    EXPECT_EQ(revenue->tableCellInterface()->columnIndex(), 2);
    EXPECT_EQ(revenue->text(QAccessible::Name), "0");
}

TEST_F(GrilleAccessibleLecteurEcran, APressOnTheKeyboardPositionIsHeardAsTheCellAnew)
{
    Grille g;
    dimensionneDuJeu(g, 9, 9);
    QAccessibleTableInterface* t = joueSur(g, 3, 4);
    QAccessible::Id dernier = QAccessible::uniqueId(t->cellAt(3, 4));
    const auto entend = [&] { return focusEntendus(dernier); };
    evenements.clear();
    // What the game does on a press, of the test's choosing.
    std::function<void()> jeu;
    QObject::connect(&g, &Grille::MouseDown, [&] { jeu(); });
    const auto presse = [&](int row, int col, std::function<void()> effet) {
        jeu = std::move(effet);
        g.presseCellule(row, col, BoutonCellule::Gauche);
    };

    // A press that changed the cell where the player is: the cell with its
    // new state, and no place, since the player has not moved.
    presse(3, 4, [&] { ecrit(g, 3, 4, "$"); });
    EXPECT_EQ(entend(), QStringList{"drapeau"});

    // A cell changed elsewhere, outside a press: nothing to hear.
    ecrit(g, 0, 0, "1");
    EXPECT_EQ(entend(), QStringList{});

    // A region: the cell pressed with one summary, whichever comes first.
    presse(3, 4, [&] {
        g.donneBilan(QStringLiteral("12 découvertes"));
        ecrit(g, 3, 4, "0");
    });
    EXPECT_EQ(entend(), QStringList{"0, 12 découvertes"});

    // The summary goes with the next move; a move and a press are heard
    // once, with what the press changed and the column the move changed.
    g.placeClavier(3, 5);
    presse(3, 5, [&] { ecrit(g, 3, 5, "2"); });
    EXPECT_EQ(entend(), QStringList{"2, 6"}) << "a step says the column it reached, as a number";
    EXPECT_EQ(t->cellAt(3, 4)->text(QAccessible::Name), "0, ligne 4, colonne 5");
    g.placeClavier(5, 5);
    g.donneBilan(QStringLiteral("30 découvertes"));
    EXPECT_EQ(entend(), QStringList{"couverte, 30 découvertes, ligne 6"});

    // Without the focus, as when a message box has opened, nothing.
    g.clearFocus();
    presse(5, 5, [&] {
        ecrit(g, 5, 5, "$");
        g.donneBilan(QStringLiteral("3 découvertes"));
    });
    EXPECT_EQ(entend(), QStringList{});
}

// A move says the state, then only the part of the place that changed:
// the column along a row, the row along a column, both otherwise, and
// both on a new board; a step to the next cell says the number it reached
// alone, the player knowing which way the arrow went. Without the
// coordinates (P), a step says none, and a jump still says where it
// landed.
TEST_F(GrilleAccessibleLecteurEcran, AMoveSaysThePartOfThePlaceThatChanged)
{
    Grille g;
    cellules::Description description;
    dimensionne(g, 9, 9, description);
    joueSur(g, 4, 4);
    QAccessible::Id dernier = 0;
    const auto entend = [&] { return focusEntendus(dernier); };
    entend();

    const struct {
        int row;
        int col;
        bool coordonnees;
        const char* dit;
    } moves[] = {
        {4, 5, true, "couverte, 6"},
        {5, 5, true, "couverte, 6"},
        {5, 0, true, "couverte, colonne 1"},
        {0, 0, true, "couverte, ligne 1"},
        {8, 8, true, "couverte, ligne 9, colonne 9"},
        {8, 7, false, "couverte"},
        {7, 7, false, "couverte"},
        {7, 2, false, "couverte, colonne 3"},
        {1, 6, false, "couverte, ligne 2, colonne 7"},
        {1, 7, true, "couverte, 8"},
    };
    for (const auto& m : moves) {
        description.setCoordonnees(m.coordonnees);
        g.placeClavier(m.row, m.col);
        EXPECT_EQ(entend(), QStringList{QString::fromUtf8(m.dit)}) << m.row << ", " << m.col;
    }

    // A new board: its first cell with both, whatever came before.
    g.Clear();
    g.setFocus();
    g.placeClavier(0, 1);
    EXPECT_EQ(entend(), QStringList{"couverte, ligne 1, colonne 2"});
}

// What the last press changed goes with its board: the new board's cell
// at the same place is heard without it, even while the board waits for
// the focus to say its new size, a menu or a box still having it.
TEST_F(GrilleAccessibleLecteurEcran, ANewBoardKeepsNothingOfTheLastPress)
{
    Grille g;
    dimensionneDuJeu(g, 9, 9);
    QAccessibleTableInterface* t = joueSur(g, 0, 0);
    QAccessible::Id dernier = 0;
    focusEntendus(dernier);
    QObject::connect(&g, &Grille::MouseDown, [&] {
        ecrit(g, 0, 0, "0");
        g.donneBilan(QStringLiteral("12 découvertes"));
    });
    g.presseCellule(0, 0, BoutonCellule::Gauche);
    EXPECT_EQ(focusEntendus(dernier), QStringList{"0, 12 découvertes"});

    g.clearFocus();
    for (const auto& [nom, remplace] : std::vector<std::pair<const char*, std::function<void()>>>{
             {"Clear", [&] { g.Clear(); }},
             {"a new size", [&] { dimensionneDuJeu(g, 9, 9); }},
             {"new cells", [&] { g.adopteCellules(g.prepareCellules(9, 9)); }}}) {
        remplace();
        EXPECT_EQ(t->cellAt(0, 0)->text(QAccessible::Name), "couverte, ligne 1, colonne 1") << nom;
    }
}

TEST_F(GrilleAccessibleLecteurEcran, TheCellAPressReplacedIsNamelessAndKeptAWhile)
{
    // A reader still on the old object when the new one is heard must not
    // find it under the cell's name: it would take the new one for the same
    // cell and say nothing. Nor must it find nothing there: Qt warns of
    // each question about an object that is gone.
    Grille g;
    dimensionneDuJeu(g, 9, 9);
    QAccessibleTableInterface* t = joueSur(g, 3, 4);
    QAccessibleInterface* ancienne = t->cellAt(3, 4);
    const QAccessible::Id id = QAccessible::uniqueId(ancienne);
    EXPECT_EQ(ancienne->text(QAccessible::Name), "couverte, ligne 4, colonne 5");

    g.presseCellule(3, 4, BoutonCellule::Droit);
    QCoreApplication::processEvents();
    QAccessibleInterface* nouvelle = t->cellAt(3, 4);
    ASSERT_NE(QAccessible::uniqueId(nouvelle), id);
    ASSERT_EQ(QAccessible::accessibleInterface(id), ancienne) << "the old one stays a while";
    EXPECT_EQ(ancienne->text(QAccessible::Name), "");
    EXPECT_EQ(nouvelle->text(QAccessible::Name), "couverte");
    EXPECT_EQ(ancienne->tableCellInterface()->rowIndex(), 3) << "still the cell it was";

    // Back and forth over two cells, each made afresh each time: the old
    // ones are kept a while, not forever.
    for (int i = 0; i < 64; ++i) {
        g.placeClavier(3, 4 + (i % 2));
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(QAccessible::accessibleInterface(id), ancienne) << "the last 64 are kept";
    g.placeClavier(3, 4);
    QCoreApplication::processEvents();
    g.placeClavier(3, 5);
    QCoreApplication::processEvents();
    EXPECT_EQ(QAccessible::accessibleInterface(id), nullptr) << "an older one goes";
}

TEST_F(GrilleAccessibleLecteurEcran, ANewGameTellsTheTableItChanged)
{
    Grille g;
    dimensionneDuJeu(g, 9, 9);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&g);
    evenements.clear();
    dimensionneDuJeu(g, 16, 16);
    const auto changes = du(QAccessible::TableModelChanged);
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.back().cible, iface);
    EXPECT_EQ(iface->tableInterface()->rowCount(), 16);
}

TEST_F(GrilleAccessibleLecteurEcran, ABoardThatTakesNoPressesIsReadOnlyAndSaysSo)
{
    Grille g;
    dimensionneDuJeu(g, 3, 3);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&g);
    EXPECT_FALSE(iface->state().readOnly);
    evenements.clear();
    g.setAccepteLesPressions(false);
    EXPECT_TRUE(iface->state().readOnly);
    EXPECT_FALSE(iface->state().disabled) << "still read, focused and scrolled";
    QAccessible::State lectureSeule;
    lectureSeule.readOnly = true;
    ASSERT_EQ(du(QAccessible::StateChanged).size(), 1u);
    EXPECT_EQ(du(QAccessible::StateChanged)[0].cible, iface);
    EXPECT_TRUE(du(QAccessible::StateChanged)[0].etats == lectureSeule) << "read-only, and nothing else";
    g.setAccepteLesPressions(true);
    EXPECT_FALSE(iface->state().readOnly);
    ASSERT_EQ(du(QAccessible::StateChanged).size(), 2u);
    EXPECT_TRUE(du(QAccessible::StateChanged)[1].etats == lectureSeule);
}

TEST_F(GrilleAccessibleLecteurEcran, EveryPressOnTheKeyboardPositionIsHeardTakenOrRefusedWithWhy)
{
    Grille g;
    dimensionneDuJeu(g, 9, 9);
    activeFenetre(g);
    g.setFocus();
    g.placeClavier(3, 4);
    QCoreApplication::processEvents();
    QAccessible::Id dernier = QAccessible::uniqueId(table(g)->cellAt(3, 4));
    const auto entend = [&] { return focusEntendus(dernier); };
    evenements.clear();
    int presses = 0;
    QObject::connect(&g, &Grille::MouseDown, [&] { ++presses; }); // a press that changes nothing

    g.presseCellule(3, 4, BoutonCellule::Gauche);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(entend(), QStringList{"couverte"});

    // Refused: heard with why.
    ecrit(g, 3, 4, "2");
    g.presseCellule(3, 4, BoutonCellule::Droit);
    EXPECT_EQ(entend(), QStringList{"2, déjà découverte"});
    g.setAccepteLesPressions(false);
    for (const BoutonCellule bouton : {BoutonCellule::Gauche, BoutonCellule::Droit}) {
        g.presseCellule(3, 4, bouton);
        EXPECT_EQ(entend(), QStringList{"2, partie terminée"});
    }
    EXPECT_EQ(presses, 1);

    // While a message box has the focus, what the press changed waits for
    // the board to have it back, and is heard once.
    ecrit(g, 3, 4, "");
    g.clearFocus();
    g.setAccepteLesPressions(true);
    g.presseCellule(3, 4, BoutonCellule::Droit);
    g.donneBilan(QStringLiteral("9 mines restantes"));
    EXPECT_EQ(entend(), QStringList{});
    g.setFocus();
    EXPECT_EQ(entend(), QStringList{"couverte, 9 mines restantes"});
    EXPECT_EQ(entend(), QStringList{});
}

// The game's answer to a key is said by the cell under the keys, in place
// of its words: the object the reader is on, so that nothing is said
// before it ("notification") and nothing drops it as spam. The place it
// leaves as it was, for the next move.
TEST_F(GrilleAccessibleLecteurEcran, AnAnswerIsSaidByTheCellUnderTheKeysInPlaceOfIt)
{
    Grille g;
    dimensionneDuJeu(g, 4, 5);
    QAccessibleTableInterface* t = joueSur(g, 2, 3);
    QAccessible::Id dernier = QAccessible::uniqueId(t->cellAt(2, 3));
    const auto entend = [&] { return focusEntendus(dernier); };
    evenements.clear();

    g.repond(QStringLiteral("7 mines restantes, 157 secondes"));
    EXPECT_EQ(entend(), QStringList{"7 mines restantes, 157 secondes"});
    // The same answer twice is heard twice: each time a fresh object.
    g.repond(QStringLiteral("bord"));
    EXPECT_EQ(entend(), QStringList{"bord"});
    g.repond(QStringLiteral("bord"));
    EXPECT_EQ(entend(), QStringList{"bord"});
    EXPECT_EQ(g.ligneClavier(), 2);
    EXPECT_EQ(g.colonneClavier(), 3);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&g)->childCount(), 20) << "the cells, and nothing else";

    g.placeClavier(2, 4);
    EXPECT_EQ(entend(), QStringList{"couverte, 5"});
    EXPECT_EQ(t->cellAt(2, 3)->text(QAccessible::Name), "couverte, ligne 3, colonne 4");

    // An answer about the cell's row names it, but right after the cell
    // has said it.
    g.repond(QStringLiteral("3 couvertes"), QStringLiteral("ligne 3"));
    EXPECT_EQ(entend(), QStringList{"ligne 3, 3 couvertes"}) << "the move said the column only";
    g.placeClavier(3, 4);
    EXPECT_EQ(entend(), QStringList{"couverte, 4"});
    g.repond(QStringLiteral("5 couvertes"), QStringLiteral("ligne 4"));
    EXPECT_EQ(entend(), QStringList{"5 couvertes"});
    g.repond(QStringLiteral("5 couvertes"), QStringLiteral("ligne 4"));
    EXPECT_EQ(entend(), QStringList{"ligne 4, 5 couvertes"}) << "the answer before did not say it";

    // Without the focus, nothing.
    g.clearFocus();
    g.repond(QStringLiteral("bord"));
    EXPECT_EQ(entend(), QStringList{});
}

TEST_F(GrilleAccessibleLecteurEcran, NothingIsSaidOfAPressWhileItsHandlerWaitsInAMessageBox)
{
    // The box opens inside the handler: until it takes the focus, the board
    // still has it, and a screen reader told of the cell then would drop it
    // for the box. The cell, with what the press opened, comes after.
    Grille g;
    dimensionneDuJeu(g, 1, 3);
    activeFenetre(g);
    g.setFocus();
    QCoreApplication::processEvents();
    evenements.clear();
    std::size_t pendant = 0;
    QObject::connect(&g, &Grille::MouseDown, [&] {
        g.setRow(0);
        g.setCol(0);
        g.setText(QStringLiteral("0"));
        g.donneBilan(QStringLiteral("2 découvertes"));
        QCoreApplication::processEvents(); // the box's own event loop
        pendant = du(QAccessible::Focus).size();
    });
    g.presseCellule(0, 0, BoutonCellule::Gauche);
    EXPECT_EQ(pendant, 0u);
    EXPECT_TRUE(du(QAccessible::NameChanged).empty())
        << "the cell pressed is told of once the press is over, not before the box";
    QAccessible::Id aucun = 0;
    EXPECT_EQ(focusEntendus(aucun), QStringList{"0, 2 découvertes"});
}
