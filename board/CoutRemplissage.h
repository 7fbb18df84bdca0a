// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// What the flood fill's own working storage costs per cell of the board, at
// most, rounded up to a byte: its stack is fixed (under a megabyte), and
// finding the cell it leaves current takes three bits a cell only on shapes
// that make it look far.
constexpr std::int64_t octetsRemplissageParCase = 1;
