// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
// A grid that knows the game's board: what the layer check exists to
// refuse. Never compiled.
#pragma once

#include "Terrain.h"
