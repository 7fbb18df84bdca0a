// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
// A grid, in a room of the platform, that knows the game's board, calls
// into the accessibility room that reads it, and names a neighbour without
// its path: what the layer check exists to refuse. Never compiled.
#pragma once

#include "Twips.h"
#include "board/Terrain.h"
#include "platform/accessibilite/Accessibles.h"
