// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
// A board that looks up at the grid and at Qt: what the layer check exists
// to refuse. Never compiled.
#pragma once

#include "platform/grille/Grille.h"

#include <QString>
