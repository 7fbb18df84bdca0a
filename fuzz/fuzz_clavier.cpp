// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of the grid with any key, any modifiers, on any board a game can
// have and from any cell of it. The input is 20 bytes, little-endian,
// zero-padded when shorter:
//   0-3    the key, as Qt numbers it
//   4-7    the modifiers, every bit as it comes
//   8-9    the rows, 1 + the value modulo 32767
//   10-11  the columns, the same
//   12-15  the rows of a screenful, any int (the keys take at least one)
//   16-17  the row of the keyboard position, modulo the rows
//   18-19  its column, modulo the columns
// Whatever the key, the keyboard position stays on the board, and a key
// that is not a move leaves it where it was. Each input is tried with its
// own screenful and with the extremes, which random bytes seldom reach:
// one row, the board's rows, and the most an int holds.
#include "fuzz/Faute.h"
#include "platform/grille/Clavier.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

template <class T>
T lu(const unsigned char* octets, std::size_t position)
{
    T v;
    std::memcpy(&v, octets + position, sizeof v);
    return v;
}

void verifie(int touche, Qt::KeyboardModifiers modificateurs, clavier::Position depuis,
             clavier::Plateau plateau)
{
    const clavier::Effet e = clavier::effet(touche, modificateurs, depuis, plateau);
    const auto donneesLisibles = [&] {
        return "key " + std::to_string(touche) + ", modifiers " + std::to_string(modificateurs.toInt())
               + ", board " + std::to_string(plateau.rows) + " x " + std::to_string(plateau.cols)
               + ", screenful " + std::to_string(plateau.lignesParPage) + ", from ("
               + std::to_string(depuis.row) + ", " + std::to_string(depuis.col) + "), gives gesture "
               + std::to_string(int(e.geste)) + " at (" + std::to_string(e.position.row) + ", "
               + std::to_string(e.position.col) + ")";
    };
    if (e.position.row < 0 || e.position.row >= plateau.rows || e.position.col < 0
        || e.position.col >= plateau.cols)
        faute("the keyboard position stays on the board", donneesLisibles());
    if (e.geste != clavier::Geste::Deplace && e.position != depuis)
        faute("a key that is not a move leaves the keyboard position", donneesLisibles());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    unsigned char octets[20] = {};
    std::memcpy(octets, donnees, std::min(taille, sizeof octets));

    const int touche = lu<std::int32_t>(octets, 0);
    const auto modificateurs = Qt::KeyboardModifiers::fromInt(lu<std::uint32_t>(octets, 4));
    clavier::Plateau plateau;
    plateau.rows = 1 + lu<std::uint16_t>(octets, 8) % 32767;
    plateau.cols = 1 + lu<std::uint16_t>(octets, 10) % 32767;
    const clavier::Position depuis{lu<std::uint16_t>(octets, 16) % plateau.rows,
                                   lu<std::uint16_t>(octets, 18) % plateau.cols};
    for (const int page : {lu<std::int32_t>(octets, 12), 1, plateau.rows, INT_MAX}) {
        plateau.lignesParPage = page;
        verifie(touche, modificateurs, depuis, plateau);
    }
    return 0;
}
