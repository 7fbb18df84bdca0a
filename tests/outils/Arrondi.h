// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>

// What reading a 16-bit integer must make of a number, worked out the plain
// way, apart from the game's own conversions that it checks: the nearest
// integer, a half to the even one; none outside 16 bits, nor for a number
// that is not finite.
inline std::optional<std::int16_t> arrondi16(double x)
{
    if (!std::isfinite(x))
        return std::nullopt;
    const double bas = std::floor(x);
    const double reste = x - bas; // exact for a double
    double r = bas;
    if (reste > 0.5 || (reste == 0.5 && std::fmod(bas, 2.0) != 0))
        r = bas + 1;
    if (r < -32768 || r > 32767)
        return std::nullopt;
    return std::int16_t(r);
}
