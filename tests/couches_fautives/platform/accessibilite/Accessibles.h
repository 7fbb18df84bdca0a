// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
// The accessibility room, which may read the grid: the way the layer check
// lets through. Never compiled.
#pragma once

#include "platform/grille/Grille.h"
