// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

#include <algorithm>
#include <cmath>
#include <cstdint>

// The game measures its layout in twips (1/1440 inch). At 96 dots per inch
// a device-independent pixel is 15 twips; Qt scales those for high-DPI
// screens.
namespace twips {

constexpr int parPixel = 15;

// The pixel edge at a position given in twips: the first whole pixel whose
// left (or top) side lies at or past it. Every edge is converted from its
// own twips value, never by adding rounded widths, so that drawing and the
// mapping of a press back to twips agree everywhere.
constexpr int bord(std::int64_t t)
{
    return static_cast<int>(t >= 0 ? (t + parPixel - 1) / parPixel : -((-t) / parPixel));
}

// On a screen of `ratio` device pixels to the pixel (1.25, 1.5, 2...), the
// twips at the left (or top) side of device pixel d, whole: what a press on
// that device pixel means. At a ratio of 1 it is d pixels.
inline std::int64_t auPixelAppareil(std::int64_t d, double ratio)
{
    return static_cast<std::int64_t>(std::floor(static_cast<double>(d) * parPixel / ratio));
}

// The first device pixel whose twips lie at or past a position: edges are
// drawn where presses change cell, at any ratio. Worked out from
// auPixelAppareil itself, so that rounding cannot set the two apart.
inline std::int64_t bordAppareil(std::int64_t t, double ratio)
{
    auto d = static_cast<std::int64_t>(std::ceil(static_cast<double>(t) * ratio / parPixel));
    while (auPixelAppareil(d - 1, ratio) >= t)
        --d;
    while (auPixelAppareil(d, ratio) < t)
        ++d;
    return d;
}

// A length in twips as pixels, to the nearest pixel.
inline int pixels(double t)
{
    return static_cast<int>(std::lround(t / parPixel));
}

// A control's rectangle from its twips position and size.
inline QRect rect(int left, int top, int width, int height)
{
    const int x0 = bord(left);
    const int y0 = bord(top);
    return QRect(x0, y0, bord(std::int64_t(left) + width) - x0, bord(std::int64_t(top) + height) - y0);
}

} // namespace twips
