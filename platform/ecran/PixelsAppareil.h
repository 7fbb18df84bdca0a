// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

class QPainter;

// Drawing in the screen's own pixels. At 125 % or 150 % a widget's corner
// falls between two device pixels, and whatever is drawn in its pixels is
// spread over the screen's unevenly: a line one pixel wide comes out one or
// two device pixels wide, a picture is resampled. What must stay sharp is
// drawn instead from the whole device pixel nearest to the corner, one
// device pixel at a time.
namespace appareil {

// To the nearest whole number, halves up, as Qt rounds a widget's edges.
int arrondi(double v);

// Sets the painter to draw in its device's pixels from the whole device
// pixel nearest to the top-left corner of the widget it paints, and gives
// a zone of the widget's pixels in those units (every device pixel it
// touches). With one device pixel to the pixel, nothing changes.
QRect enPixelsAppareil(QPainter& p, const QRect& zone);

// How wide a line one pixel wide is drawn: the whole device pixels there
// are to a pixel, one at least.
int epaisseur(double ratio);

} // namespace appareil
