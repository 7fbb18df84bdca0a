// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
// The neighbour the grid names without its path. Never compiled.
#pragma once
