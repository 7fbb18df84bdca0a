// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <Qt>

// The keys of the grid: what a key asks for, given where the keyboard
// position is. Moves stop at the edges of the board; they never wrap.
namespace clavier {

struct Position {
    int row;
    int col;
    friend bool operator==(Position, Position) = default;
};

enum class Geste {
    Aucun,    // not a key of the grid
    Deplace,  // the keyboard position goes to the position given
    Decouvre, // a left press on the cell at the keyboard position
    Drapeau,  // a right press on it
    Demande,  // something read aloud or looked for, asked of the game
};

// What a key asks of the game beyond the cell: words about the board, or
// another cell to go to that only the game can find.
enum class Demande {
    Aucune,
    Compteurs,           // what the counters show; the position stays
    Voisins,             // the eight cells around the keyboard position
    Ligne,               // its whole row
    Coordonnees,         // rows and columns said with each cell, or no longer
    FrontiereSuivante,   // the next covered cell beside an uncovered count
    FrontierePrecedente, // the one before
    CouverteSuivante,    // the next covered cell of all
    CouvertePrecedente,  // the one before
};

struct Effet {
    Geste geste;
    Position position;
    Demande demande = Demande::Aucune;
    friend bool operator==(const Effet&, const Effet&) = default;
};

// What the board looks like to the keys: its size, and how many rows a
// screenful holds (Page Up and Page Down move by that many, at least one).
struct Plateau {
    int rows;
    int cols;
    int lignesParPage;
};

Effet effet(int touche, Qt::KeyboardModifiers modificateurs, Position depuis, Plateau plateau);

} // namespace clavier
