// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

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
