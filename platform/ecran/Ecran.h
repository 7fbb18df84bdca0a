// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

#include <algorithm>

// A window's outer rectangle moved, without resizing, so that it lies
// within the free part of the screen (the top-left corner wins when it is
// larger than the screen).
inline QRect dansLEcran(QRect place, const QRect& libre)
{
    place.moveRight(std::min(place.right(), libre.right()));
    place.moveBottom(std::min(place.bottom(), libre.bottom()));
    place.moveLeft(std::max(place.left(), libre.left()));
    place.moveTop(std::max(place.top(), libre.top()));
    return place;
}
