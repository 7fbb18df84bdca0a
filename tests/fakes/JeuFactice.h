// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "board/GenerateurHorloge.h"
#include "board/Module1.h"
#include "platform/grille/Grille.h"
#include "tests/fakes/Fakes.h"
#include "window/TivD.h"

#include <cstdint>
#include <optional>

// The main window over the board model, with every runtime service stood
// in for. The generator is the test's choice: the game's own by default,
// or one that replays or repeats its draws.
template <class G = GenerateurHorloge>
struct JeuFacticeAvec {
    G generateur;
    Module1 module{generateur};
    BoiteFactice boite;
    ModalFactice modal;
    FinFactice fin;
    MinuterieFactice minuterie;
    // What the machine has left, as the game is told; nothing when it
    // cannot tell, and each new game is tried.
    std::optional<std::int64_t> memoireLibre;
    TivD fenetre{module, {boite, modal, fin, minuterie, [this] { return memoireLibre; }}};
};

using JeuFactice = JeuFacticeAvec<>;

// The buttons as grille_MouseDown takes them.
constexpr int boutonGauche = int(BoutonCellule::Gauche);
constexpr int boutonDroit = int(BoutonCellule::Droit);
