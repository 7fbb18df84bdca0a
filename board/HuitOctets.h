// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <cstring>

// The whole-board passes read cells eight bytes at a time where long runs
// are alike: eight grid codes, or four board cells, in one word.
inline std::uint64_t huitOctets(const void* p)
{
    std::uint64_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
