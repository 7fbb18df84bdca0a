// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
// The board's grid showing every text a cell of the game can show, two rows
// of seven in the order of the game's table of cells, for the desktop test
// that reads them back through the accessibility bus as a screen reader or a
// tool does: a game cannot be made to show a cell with eight mines around
// it on demand.
#include "platform/accessibilite/Accessibles.h"
#include "platform/grille/Grille.h"
#include "tests/outils/GrilleDeJeu.h"
#include "window/Cellules.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Read back as a screen reader reads the game's board.
    accessibles::installe();
    constexpr int lignes = 2;
    constexpr int colonnes = 7;
    // A main window, as the game's: a screen reader finds it as a frame.
    QMainWindow fenetre;
    fenetre.setWindowTitle(QStringLiteral("Vitrine des cellules"));
    auto* fond = new QWidget(&fenetre);
    fenetre.setCentralWidget(fond);
    // Declared before the grid, which points to it until it goes.
    const cellules::Description description;
    Grille grille(fond);
    grille.setAccessibleName(QStringLiteral("Plateau"));
    // Sized and described as a new game's grid; shown with the window.
    dimensionne(grille, lignes, colonnes, description);
    static_assert(cellules::sens.size() == lignes * colonnes);
    for (int k = 0; k < lignes * colonnes; ++k) {
        grille.setRow(k / colonnes);
        grille.setCol(k % colonnes);
        grille.setText(cellules::sens[std::size_t(k)].texte.toString());
    }
    fenetre.resize(grille.sizeHint());
    fenetre.show();
    grille.setFocus();
    return app.exec();
}
