// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "board/Generateur.h"
#include "board/Terrain.h"

#include <cstdint>

// The board model: the board of the current game and the level settings,
// and the two procedures that build a new board for a level. One instance
// lives for the whole run; the main window is given it.
class Module1 {
public:
    explicit Module1(Generateur& generateur)
        : m_generateur(generateur)
    {
    }

    // The levels, stored in typeniveau as the 16-bit numbers 0 to 3.
    enum Niveau : std::int16_t { facile = 0, intermediaire = 1, difficile = 2, perso = 3 };

    Terrain terrain;
    std::int16_t typeniveau = facile;
    std::int16_t totalmines = 0;
    std::int16_t persolignes = 0; // custom level; 0 means not set
    std::int16_t persocolonnes = 0;
    std::int16_t persomines = 0;

    // Gives the board the size of the level, every cell 0, and reseeds the
    // generator. Throws std::invalid_argument for a custom size below 1 and
    // std::bad_alloc for one this machine cannot hold; the board is then
    // left as it was.
    void dimterrain(Terrain& board, std::int16_t level);

    // Stores the level's mine count in `mines`, reseeds the generator, places
    // the mines and gives every other cell its count of mined neighbours.
    // A count below 1 places no mine. Throws std::invalid_argument, before
    // touching the board, when there are more mines than cells, and
    // std::bad_alloc when the counting finds no room for its two rows of
    // work; the board is then of no use.
    void posemines(Terrain& board, std::int16_t& mines);

    // The placement behind posemines, for any number of mines up to the
    // number of cells, on a board of zeros: a game never asks for more than
    // 32767, but the placement's cost is measured on denser boards.
    void disperseMines(Terrain& board, std::int64_t mines);

    // The board size a level builds, with the custom fall-back to 9 x 9.
    struct Taille {
        int rows;
        int cols;
    };
    Taille tailleNiveau(std::int16_t level) const;
    // The mine count a level places, with the custom fall-back to 10.
    std::int16_t minesNiveau(std::int16_t level) const;
    // The custom board for given values, with the same fall-backs.
    static Taille taillePerso(std::int16_t lignes, std::int16_t colonnes);
    static std::int16_t minesPerso(std::int16_t mines);

private:
    void placeUneMine(Terrain& board);
    void marqueTirages(Terrain& board, std::int64_t combien, std::int16_t marque);
    static void compteVoisins(Terrain& board);

    Generateur& m_generateur;
};
