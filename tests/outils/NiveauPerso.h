// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "board/Module1.h"
#include "window/TivD.h"

#include <QAction>

#include <cstdint>

// The custom level chosen with these values, as the dialog leaves them, its
// mark in place of Facile's: the next new game builds that board, without
// the dialog opening. A count of -1 places no mine, for a caller that
// places its own.
inline void choisitPerso(Module1& module, TivD& fenetre, int rows, int cols, int mines)
{
    module.persolignes = std::int16_t(rows);
    module.persocolonnes = std::int16_t(cols);
    module.persomines = std::int16_t(mines);
    fenetre.easy->setChecked(false);
    fenetre.perso->setChecked(true);
}
