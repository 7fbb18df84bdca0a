// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
// The icon as a scalable picture, for the desktop entry: the same painting
// as every other size, recorded by Qt's SVG module.
#include "assets/Dessin.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>

namespace dessin {

QByteArray iconeSvg()
{
    QBuffer tampon;
    QSvgGenerator svg;
    svg.setOutputDevice(&tampon);
    svg.setSize(QSize(32, 32));
    svg.setViewBox(QRectF(0, 0, 32, 32));
    svg.setTitle(QStringLiteral("Vesk Ombrel Demineur"));
    svg.setDescription(QStringLiteral("Icône du jeu"));
    QPainter p(&svg);
    peintIcone(p);
    p.end();
    return tampon.data();
}

} // namespace dessin
