// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// What the flood fill's own working storage costs per cell of the board, at
// most: a one-byte frame for each cell its stack goes into, and a zero
// region can span the whole board.
constexpr std::int64_t octetsRemplissageParCase = 1;
