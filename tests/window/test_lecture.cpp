// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
// The board by ear beyond the cell under the keys: the keys that read
// around it, the jumps to cells worth playing, the edge, the coordinates
// turned off, presses that change nothing and why, and the mines after a
// win.
#include "tests/outils/PartieFixe.h"

#include <QAccessible>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <ostream>
#include <utility>

// What was said, readable when a test fails.
void PrintTo(const QString& texte, std::ostream* os)
{
    *os << '"' << texte.toStdString() << '"';
}

namespace {

struct Lecture : PartieFixe {
    QSignalSpy dits{&grille, &Grille::reponseDonnee};
    QSignalSpy bilans{&grille, &Grille::bilanDonne};

    void touche(int key, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QTest::keyClick(&grille, Qt::Key(key), m);
    }
    std::pair<int, int> clavier() const { return {grille.ligneClavier(), grille.colonneClavier()}; }
    QString dernier(QSignalSpy& spy) const { return spy.isEmpty() ? QString() : spy.last()[0].toString(); }
    QString nom(int row, int col) const
    {
        return QAccessible::queryAccessibleInterface(&grille)->tableInterface()->cellAt(row, col)->text(
            QAccessible::Name);
    }
};

TEST_F(Lecture, TheKeysReadAroundThePositionAndItsRowWithoutMovingIt)
{
    // Mines at (0, 0) and (2, 2); a press at (0, 4) opens the right side.
    plateau({"*....", ".....", "..*..", "....."});
    gauche(0, 4);
    ASSERT_EQ(textes(), (std::vector<std::string>{"|1|0|0|0", "|2|1|1|0", "|||1|0", "|||1|0"}));
    grille.placeClavier(1, 2);

    touche(Qt::Key_V);
    EXPECT_EQ(dernier(dits), "haut 1, 0, 0. gauche 2. droite 1. bas 2 couvertes, 1");
    touche(Qt::Key_L);
    EXPECT_EQ(dernier(dits), "couverte, 2, 1, 1, 0") << "two alike counts are shorter said twice";
    EXPECT_EQ(dits.last()[1].toString(), "ligne 2") << "the row it reads";
    EXPECT_EQ(clavier(), std::make_pair(1, 2));

    // In a corner each missing cell is the edge, a missing side in a word.
    grille.placeClavier(3, 4);
    touche(Qt::Key_V, Qt::ShiftModifier);
    EXPECT_EQ(dernier(dits), "haut 1, 0, bord. gauche 1. droite bord. bas bord");
    grille.placeClavier(1, 0);
    touche(Qt::Key_V);
    EXPECT_EQ(dernier(dits), "haut bord, couverte, 1. gauche bord. droite 2. bas bord, 2 couvertes");
}

TEST_F(Lecture, AnArrowAgainstTheEdgeSaysSoAndOneInsideDoesNot)
{
    plateau({"*..", "...", "..."});
    const struct {
        int key;
        Qt::KeyboardModifiers m;
        bool bord;
    } cles[] = {
        {Qt::Key_Up, Qt::NoModifier, true},        {Qt::Key_Left, Qt::NoModifier, true},
        {Qt::Key_Home, Qt::ControlModifier, true}, {Qt::Key_Right, Qt::NoModifier, false},
        {Qt::Key_End, Qt::NoModifier, false},      {Qt::Key_Right, Qt::NoModifier, true},
        {Qt::Key_End, Qt::ControlModifier, false}, {Qt::Key_Down, Qt::NoModifier, true},
        {Qt::Key_PageDown, Qt::NoModifier, true},
    };
    for (const auto& c : cles) {
        dits.clear();
        touche(c.key, c.m);
        EXPECT_EQ(dernier(dits), c.bord ? "bord" : "")
            << c.key << " from " << clavier().first << "," << clavier().second;
    }
    EXPECT_EQ(clavier(), std::make_pair(2, 2));
}

// What a press changed is said with the cell, and why when it changed
// nothing: the space bar on a count or a flag is the mouse's left press,
// which the game takes and which changes nothing there.
TEST_F(Lecture, APressThatChangesNothingSaysWhy)
{
    plateau({"*..", "...", "..."});
    bilans.clear();
    gauche(1, 1);
    EXPECT_TRUE(bilans.isEmpty()) << "one cell uncovered: the cell says it";
    grille.placeClavier(1, 1);
    touche(Qt::Key_Space);
    EXPECT_EQ(dernier(bilans), "déjà découverte");
    droit(2, 2);
    EXPECT_EQ(dernier(bilans), "0 mine restante");
    grille.placeClavier(2, 2);
    touche(Qt::Key_Return);
    EXPECT_EQ(dernier(bilans), "à retirer d'abord");
    EXPECT_EQ(grille.TextMatrix(2, 2), "$");
    gauche(0, 2);
    EXPECT_EQ(dernier(bilans), "6 découvertes, lignes 1 à 3, colonnes 1 à 3")
        << "the region, rows and columns";

    // A finished board takes no press, and says so.
    gauche(0, 0);
    bilans.clear();
    grille.placeClavier(1, 2);
    touche(Qt::Key_Space);
    EXPECT_EQ(dernier(bilans), "partie terminée");
    touche(Qt::Key_F);
    EXPECT_EQ(dernier(bilans), "partie terminée");
}

TEST_F(Lecture, FOnAnUncoveredCountIsRefusedWhileTheRightButtonStillFlagsIt)
{
    plateau({"*..", "...", "..."});
    gauche(1, 1);
    grille.placeClavier(1, 1);
    touche(Qt::Key_F);
    EXPECT_EQ(grille.TextMatrix(1, 1), "1");
    EXPECT_EQ(fenetre.nbmine->text(), "1");
    EXPECT_EQ(dernier(bilans), "déjà découverte");

    // The same through a screen reader's action.
    bilans.clear();
    auto* cellule = QAccessible::queryAccessibleInterface(&grille)->tableInterface()->cellAt(1, 1);
    cellule->actionInterface()->doAction(QStringLiteral("Drapeau"));
    QCoreApplication::processEvents();
    EXPECT_EQ(grille.TextMatrix(1, 1), "1");
    EXPECT_EQ(dernier(bilans), "déjà découverte");

    // F on a covered cell flags it, and the mouse flags even a count.
    grille.placeClavier(2, 2);
    touche(Qt::Key_F);
    EXPECT_EQ(grille.TextMatrix(2, 2), "$");
    droit(1, 1);
    EXPECT_EQ(grille.TextMatrix(1, 1), "$");
    EXPECT_EQ(fenetre.nbmine->text(), "-1");
}

TEST_F(Lecture, JumpsGoToTheFrontierAndToCoveredCellsOrSayThereIsNone)
{
    plateau({"*....", ".....", "..*..", "....."});
    touche(Qt::Key_S);
    EXPECT_EQ(dernier(dits), "aucune autre case couverte près d'un chiffre") << "no count yet";
    EXPECT_EQ(clavier(), std::make_pair(0, 0));
    touche(Qt::Key_N);
    EXPECT_EQ(clavier(), std::make_pair(0, 1));

    gauche(0, 4);
    grille.placeClavier(0, 1);
    touche(Qt::Key_S);
    EXPECT_EQ(clavier(), std::make_pair(1, 0)) << "(1, 0) is the next covered cell beside a count";
    touche(Qt::Key_S, Qt::ShiftModifier);
    EXPECT_EQ(clavier(), std::make_pair(0, 0));
    touche(Qt::Key_N, Qt::ShiftModifier);
    EXPECT_EQ(clavier(), std::make_pair(3, 2)) << "back round the board";
}

TEST_F(Lecture, CoordinatesTurnOffAndOnAndAWinsMinesAreMines)
{
    plateau({"*.", ".."});
    EXPECT_EQ(nom(0, 1), "couverte, ligne 1, colonne 2");
    touche(Qt::Key_P);
    EXPECT_EQ(dernier(dits), "coordonnées tues");
    // Only a step to the next cell goes without its place (the grid
    // accessible's tests): any other cell still says it.
    EXPECT_EQ(nom(0, 1), "couverte, ligne 1, colonne 2");
    touche(Qt::Key_P);
    EXPECT_EQ(dernier(dits), "coordonnées dites");
    EXPECT_EQ(nom(0, 1), "couverte, ligne 1, colonne 2");

    gauche(0, 1);
    gauche(1, 0);
    gauche(1, 1);
    ASSERT_EQ(messages(), std::vector<QString>{"TU ES L'ELU !"});
    ASSERT_EQ(grille.TextMatrix(0, 0), "#");
    EXPECT_EQ(nom(0, 0), "mine, ligne 1, colonne 1");

    // A loss leaves the mines not found.
    plateau({"*.", ".*"});
    gauche(0, 0);
    ASSERT_EQ(grille.TextMatrix(1, 1), "#");
    EXPECT_EQ(nom(1, 1), "mine non trouvée, ligne 2, colonne 2");
}

} // namespace

namespace {

// A box says its own text on the screen; a screen reader is also told what
// it is about and what the press that opened it did.
TEST_F(Lecture, EachBoxTellsAScreenReaderWhatItIsAbout)
{
    const auto description = [&] {
        return boite.appels.empty() ? QString() : boite.appels.back().description;
    };

    plateau({"*....", ".....", "....."});
    gauche(0, 1);
    bilans.clear();
    gauche(2, 4);
    EXPECT_EQ(description(), "Partie gagnée, 13 découvertes, lignes 1 à 3, colonnes 1 à 5, depuis ligne 3, "
                             "colonne 5");
    EXPECT_TRUE(bilans.isEmpty()) << "said by the box, once, not again with the cell";

    plateau({"*.", ".."});
    gauche(0, 1);
    gauche(1, 0);
    gauche(1, 1);
    EXPECT_EQ(description(), "Partie gagnée, 1, ligne 2, colonne 2") << "one cell, said as it is heard";

    plateau({"*.", ".."});
    bilans.clear();
    droit(0, 0);
    EXPECT_EQ(description(), "Partie gagnée, drapeau, ligne 1, colonne 1") << "won by the flags";
    EXPECT_TRUE(bilans.isEmpty());

    plateau({"*.", ".."});
    gauche(0, 0);
    EXPECT_EQ(description(), "Partie perdue, mine, ligne 1, colonne 1");

    fenetre.quit_Click();
    EXPECT_EQ(boite.appels.back().prompt, "Veux tu prendre la pillule bleue ?");
    EXPECT_EQ(description(), "Quitter le jeu ?");
}

} // namespace
