// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
// The window icon: a black ball with a bright-green splash across it and a
// white highlight, a grey rim with dark-blue specks, and its grey shadow
// falling to the lower left. One design at every size.
#include "assets/Dessin.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace dessin {

namespace {

// The classic 16-colour palette; its dark magenta, which the icon never
// uses, stands for the transparent surround.
const QRgb palette16[16] = {
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgba(0, 0, 0, 0), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
};
constexpr int transparent = 5;

const QPointF centre(18.5, 13.5);
constexpr double rayon = 11.5;
constexpr double rayonNoir = 9.6;

QPainterPath eclaboussure()
{
    // A splash thrown across the ball from lower left to upper right: a
    // ragged band, thicker in the middle, and a few drops around it.
    QPainterPath p;
    p.moveTo(9.5, 19.5);
    p.cubicTo(12, 15.5, 13.5, 17, 15.5, 13.5);
    p.cubicTo(16.5, 11, 19, 12.5, 21, 9.5);
    p.lineTo(24.5, 6.5);
    p.cubicTo(23.5, 9.5, 25.5, 10, 23, 12.5);
    p.cubicTo(21, 14.5, 22.5, 16, 19.5, 17);
    p.cubicTo(17, 18, 16.5, 20.5, 13.5, 20.5);
    p.cubicTo(12, 20.5, 11.5, 22.5, 9.5, 19.5);
    p.closeSubpath();
    p.addEllipse(QPointF(25.8, 15.5), 1.2, 1.2);
    p.addEllipse(QPointF(11.5, 12.0), 1.0, 1.0);
    p.addEllipse(QPointF(14.5, 23.2), 1.0, 1.0);
    return p;
}

} // namespace

void peintIcone(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);

    // The shadow, on the ground to the lower left.
    p.setBrush(QColor(128, 128, 128));
    p.save();
    p.translate(11.5, 26.0);
    p.rotate(-12);
    p.drawEllipse(QPointF(0, 0), 10.5, 4.6);
    p.restore();

    // The grey rim and its dark-blue specks.
    p.setBrush(QColor(160, 160, 160));
    p.drawEllipse(centre, rayon, rayon);
    p.setBrush(QColor(0, 0, 128));
    for (int angle : {20, 75, 130, 170, 215, 260, 305, 345}) {
        const double a = angle * M_PI / 180;
        const double r = (rayon + rayonNoir) / 2;
        p.drawEllipse(centre + QPointF(std::cos(a) * r, std::sin(a) * r), 0.75, 0.75);
    }

    // The black ball, the splash across it and the highlight.
    p.setBrush(QColor(0, 0, 0));
    p.drawEllipse(centre, rayonNoir, rayonNoir);
    p.setBrush(QColor(0, 255, 0));
    p.drawPath(eclaboussure());
    p.setBrush(QColor(255, 255, 255));
    p.save();
    p.translate(21.5, 7.8);
    p.rotate(35);
    p.drawEllipse(QPointF(0, 0), 2.6, 1.5);
    p.restore();
}

QImage icone(int taille)
{
    QImage image(taille, taille, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.scale(taille / 32.0, taille / 32.0);
    peintIcone(p);
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

QImage icone16Couleurs()
{
    const QImage pleine = icone(32);
    QImage image(32, 32, QImage::Format_Indexed8);
    image.setColorCount(16);
    for (int i = 0; i < 16; ++i)
        image.setColor(i, palette16[i]);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const QRgb c = pleine.pixel(x, y);
            int meilleure = transparent;
            if (qAlpha(c) >= 128) {
                long distance = -1;
                for (int i = 0; i < 16; ++i) {
                    if (i == transparent)
                        continue;
                    const long dr = qRed(c) - qRed(palette16[i]);
                    const long dg = qGreen(c) - qGreen(palette16[i]);
                    const long db = qBlue(c) - qBlue(palette16[i]);
                    const long d = dr * dr + dg * dg + db * db;
                    if (distance < 0 || d < distance) {
                        distance = d;
                        meilleure = i;
                    }
                }
            }
            image.setPixel(x, y, uint(meilleure));
        }
    }
    return image;
}

} // namespace dessin
