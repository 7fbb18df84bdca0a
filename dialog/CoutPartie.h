// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "board/CoutRemplissage.h"
#include "board/Terrain.h"
#include "platform/grille/TexteCellules.h"

#include <cstdint>
#include <optional>

// What a game needs per cell at most: the board's, the fill's and the
// grid's. The dialog refuses a board that asks for more than the machine
// has left, and every new game checks it again before it builds anything.
constexpr std::int64_t octetsParCasePartie =
    Terrain::octetsParCase + octetsRemplissageParCase + TexteCellules::octetsParCase;

// Whether a board of that many cells fits in what is left; when nobody can
// tell what is left, it is tried.
inline bool tientEnMemoire(std::int64_t cases, std::optional<std::int64_t> libre)
{
    return !libre || cases * octetsParCasePartie <= *libre;
}
