// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ecran/PixelsAppareil.h"

#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>

// Lets a widget paint on whole device pixels: enPixelsAppareil moves the painter's origin, and the
// caller restores the painter afterwards.
int appareil::arrondi(double v)
{
    return static_cast<int>(std::floor(v + 0.5));
}

QRect appareil::enPixelsAppareil(QPainter& p, const QRect& zone)
{
    if (p.device()->devicePixelRatio() == 1.0)
        return zone;
    const QTransform base = p.deviceTransform();
    const QPointF coin = base.map(QPointF(0, 0));
    const QPointF origine(arrondi(coin.x()), arrondi(coin.y()));
    // With no world transform set beforehand, base cancels out and the translation alone remains.
    p.setWorldTransform(QTransform::fromTranslate(origine.x(), origine.y()) * base.inverted());
    return base.mapRect(QRectF(zone)).translated(-origine).toAlignedRect();
}

int appareil::epaisseur(double ratio)
{
    // The small margin keeps a ratio a hair under 2 at 2; 1.5 gives 1.
    return std::max(1, static_cast<int>(std::floor(ratio + 1e-9)));
}
