// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of the grid: moves of the keyboard position and the two presses,
// at the edges and corners of a board.
#include "platform/grille/Clavier.h"

#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <ostream>
#include <string>

using clavier::Geste;

namespace clavier {
void PrintTo(const Effet& e, std::ostream* os)
{
    *os << "geste " << int(e.geste) << " at (" << e.position.row << ", " << e.position.col << ")"
        << " asking " << int(e.demande);
}
} // namespace clavier

namespace {

struct Cas {
    const char* nom;
    int touche;
    Qt::KeyboardModifiers modificateurs;
    clavier::Position depuis;
    clavier::Plateau plateau;
    clavier::Effet attendu;
};

// Named by its case in CTest's list, which would otherwise show the raw
// bytes, addresses among them, different at every build.
void PrintTo(const Cas& cas, std::ostream* os)
{
    *os << cas.nom;
}

// 7 rows by 5 columns, 3 rows to a screenful: rows and columns differ, so a
// swapped pair shows.
constexpr clavier::Plateau p7x5{7, 5, 3};
constexpr Qt::KeyboardModifiers rien = Qt::NoModifier;
constexpr Qt::KeyboardModifiers ctrl = Qt::ControlModifier;

clavier::Effet va(int row, int col)
{
    return {Geste::Deplace, {row, col}};
}
clavier::Effet decouvre(int row, int col)
{
    return {Geste::Decouvre, {row, col}};
}
clavier::Effet drapeau(int row, int col)
{
    return {Geste::Drapeau, {row, col}};
}
clavier::Effet demande(clavier::Demande d, int row, int col)
{
    return {Geste::Demande, {row, col}, d};
}
clavier::Effet compteurs(int row, int col)
{
    return demande(clavier::Demande::Compteurs, row, col);
}
clavier::Effet aucun(int row, int col)
{
    return {Geste::Aucun, {row, col}};
}

const Cas cas[] = {
    // One step, inside the board and against each edge.
    {"Up", Qt::Key_Up, rien, {3, 2}, p7x5, va(2, 2)},
    {"Up on the first row", Qt::Key_Up, rien, {0, 2}, p7x5, va(0, 2)},
    {"Down", Qt::Key_Down, rien, {3, 2}, p7x5, va(4, 2)},
    {"Down on the last row", Qt::Key_Down, rien, {6, 4}, p7x5, va(6, 4)},
    {"Left", Qt::Key_Left, rien, {3, 2}, p7x5, va(3, 1)},
    {"Left on the first column", Qt::Key_Left, rien, {0, 0}, p7x5, va(0, 0)},
    {"Right", Qt::Key_Right, rien, {3, 2}, p7x5, va(3, 3)},
    {"Right on the last column", Qt::Key_Right, rien, {6, 4}, p7x5, va(6, 4)},
    {"keypad arrow", Qt::Key_Down, Qt::KeypadModifier, {0, 0}, p7x5, va(1, 0)},
    // Along the row, and to the corners.
    {"Home", Qt::Key_Home, rien, {3, 2}, p7x5, va(3, 0)},
    {"End", Qt::Key_End, rien, {3, 2}, p7x5, va(3, 4)},
    {"Ctrl+Home", Qt::Key_Home, ctrl, {3, 2}, p7x5, va(0, 0)},
    {"Ctrl+End", Qt::Key_End, ctrl, {3, 2}, p7x5, va(6, 4)},
    {"Ctrl+End in the corner", Qt::Key_End, ctrl, {6, 4}, p7x5, va(6, 4)},
    // A screenful up or down, stopping at the first or last row.
    {"Page Down", Qt::Key_PageDown, rien, {1, 3}, p7x5, va(4, 3)},
    {"Page Down near the end", Qt::Key_PageDown, rien, {5, 3}, p7x5, va(6, 3)},
    {"Page Up", Qt::Key_PageUp, rien, {5, 1}, p7x5, va(2, 1)},
    {"Page Up near the top", Qt::Key_PageUp, rien, {1, 1}, p7x5, va(0, 1)},
    {"Page Down with no full row in view", Qt::Key_PageDown, rien, {1, 3}, {7, 5, 0}, va(2, 3)},
    // A screenful that carries the row past what an int holds, as the
    // fuzzing of the keys tries it: still the last or first row.
    {"Page Down by the most rows", Qt::Key_PageDown, rien, {5, 3}, {7, 5, INT_MAX}, va(6, 3)},
    {"Page Up by the most rows", Qt::Key_PageUp, rien, {5, 3}, {7, 5, INT_MAX}, va(0, 3)},
    {"Page Down by the most rows on the largest board",
     Qt::Key_PageDown,
     rien,
     {32766, 0},
     {32767, 32767, INT_MAX - 1},
     va(32766, 0)},
    // The two presses, where the keyboard position is.
    {"Space", Qt::Key_Space, rien, {6, 4}, p7x5, decouvre(6, 4)},
    {"Return", Qt::Key_Return, rien, {0, 4}, p7x5, decouvre(0, 4)},
    {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, {2, 0}, p7x5, decouvre(2, 0)},
    {"F", Qt::Key_F, rien, {6, 0}, p7x5, drapeau(6, 0)},
    {"Shift+F", Qt::Key_F, Qt::ShiftModifier, {6, 1}, p7x5, drapeau(6, 1)},
    {"Menu", Qt::Key_Menu, rien, {0, 0}, p7x5, drapeau(0, 0)},
    {"Shift+F10", Qt::Key_F10, Qt::ShiftModifier, {3, 3}, p7x5, drapeau(3, 3)},
    {"C", Qt::Key_C, rien, {4, 1}, p7x5, compteurs(4, 1)},
    {"Shift+C", Qt::Key_C, Qt::ShiftModifier, {6, 4}, p7x5, compteurs(6, 4)},
    {"Ctrl+C", Qt::Key_C, ctrl, {3, 2}, p7x5, aucun(3, 2)},
    // Reading around the position and looking for a cell: the position
    // stays, whatever the game then finds; Shift turns a search back.
    {"V", Qt::Key_V, rien, {0, 0}, p7x5, demande(clavier::Demande::Voisins, 0, 0)},
    {"Shift+V", Qt::Key_V, Qt::ShiftModifier, {6, 4}, p7x5, demande(clavier::Demande::Voisins, 6, 4)},
    {"L", Qt::Key_L, rien, {2, 3}, p7x5, demande(clavier::Demande::Ligne, 2, 3)},
    {"P", Qt::Key_P, rien, {2, 3}, p7x5, demande(clavier::Demande::Coordonnees, 2, 3)},
    {"S", Qt::Key_S, rien, {5, 1}, p7x5, demande(clavier::Demande::FrontiereSuivante, 5, 1)},
    {"Shift+S",
     Qt::Key_S,
     Qt::ShiftModifier,
     {5, 1},
     p7x5,
     demande(clavier::Demande::FrontierePrecedente, 5, 1)},
    {"N", Qt::Key_N, rien, {1, 4}, p7x5, demande(clavier::Demande::CouverteSuivante, 1, 4)},
    {"Shift+N",
     Qt::Key_N,
     Qt::ShiftModifier,
     {1, 4},
     p7x5,
     demande(clavier::Demande::CouvertePrecedente, 1, 4)},
    {"Ctrl+V", Qt::Key_V, ctrl, {3, 2}, p7x5, aucun(3, 2)},
    {"Alt+N", Qt::Key_N, Qt::AltModifier, {3, 2}, p7x5, aucun(3, 2)},
    {"Ctrl+Shift+S", Qt::Key_S, ctrl | Qt::ShiftModifier, {3, 2}, p7x5, aucun(3, 2)},
    // A single cell: every move stays on it.
    {"Up on one cell", Qt::Key_Up, rien, {0, 0}, {1, 1, 1}, va(0, 0)},
    {"Page Down on one cell", Qt::Key_PageDown, rien, {0, 0}, {1, 1, 1}, va(0, 0)},
    {"Ctrl+End on one cell", Qt::Key_End, ctrl, {0, 0}, {1, 1, 1}, va(0, 0)},
    // Left to the window and the desktop: menus' access keys, shortcuts,
    // focus keys and anything else.
    {"Alt+F", Qt::Key_F, Qt::AltModifier, {3, 2}, p7x5, aucun(3, 2)},
    {"Ctrl+F", Qt::Key_F, ctrl, {3, 2}, p7x5, aucun(3, 2)},
    {"Shift+Space", Qt::Key_Space, Qt::ShiftModifier, {3, 2}, p7x5, aucun(3, 2)},
    {"Ctrl+Up", Qt::Key_Up, ctrl, {3, 2}, p7x5, aucun(3, 2)},
    {"Shift+Down", Qt::Key_Down, Qt::ShiftModifier, {3, 2}, p7x5, aucun(3, 2)},
    {"Alt+Home", Qt::Key_Home, Qt::AltModifier, {3, 2}, p7x5, aucun(3, 2)},
    {"F10", Qt::Key_F10, rien, {3, 2}, p7x5, aucun(3, 2)},
    {"Tab", Qt::Key_Tab, rien, {3, 2}, p7x5, aucun(3, 2)},
    {"Escape", Qt::Key_Escape, rien, {3, 2}, p7x5, aucun(3, 2)},
    {"a letter", Qt::Key_D, rien, {3, 2}, p7x5, aucun(3, 2)},
    {"Space on a grid with no cell", Qt::Key_Space, rien, {0, 0}, {0, 0, 1}, aucun(0, 0)},
};

class Clavier : public ::testing::TestWithParam<Cas> {};

TEST_P(Clavier, MoveOrPressWhereTheKeyboardPositionIs)
{
    const Cas& c = GetParam();
    EXPECT_EQ(clavier::effet(c.touche, c.modificateurs, c.depuis, c.plateau), c.attendu);
}

INSTANTIATE_TEST_SUITE_P(Touches, Clavier, ::testing::ValuesIn(cas),
                         [](const ::testing::TestParamInfo<Cas>& info) {
                             std::string nom;
                             for (const char* p = info.param.nom; *p; ++p)
                                 nom += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return nom;
                         });

} // namespace
