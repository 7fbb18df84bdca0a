// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
// The new-game button's picture: a dark, green-tinted photograph of someone
// in dark glasses with both hands raised to the head, in front of green
// streaks, inside black margins. The button shows only its middle.
#include "assets/Dessin.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace dessin {

namespace {

constexpr int largeur = 173;
constexpr int hauteur = 139;
const QRect photo(7, 12, 159, 117);

void trainees(QPainter& p, Hasard& h)
{
    QLinearGradient ciel(photo.topLeft(), photo.bottomLeft());
    ciel.setColorAt(0, QColor(0, 34, 12));
    ciel.setColorAt(1, QColor(0, 14, 5));
    p.fillRect(photo, ciel);
    for (int i = 0; i < 70; ++i) {
        const int x = photo.left() + h.entier(photo.width());
        const int y = photo.top() + h.entier(photo.height());
        const int l = 8 + h.entier(50);
        const int v = 70 + h.entier(150);
        p.setPen(QPen(QColor(0, v, v / 4, 60 + h.entier(120)), 1 + h.entier(2)));
        p.drawLine(x, y, x, y + l);
    }
}

void bras(QPainter& p, QPointF epaule, QPointF coude, QPointF main)
{
    const QColor manche(12, 36, 18);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 95, 40), 15, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath chemin(epaule);
    chemin.lineTo(coude);
    chemin.lineTo(main);
    p.drawPath(chemin);
    p.setPen(QPen(manche, 13, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(chemin);
}

void mainOuverte(QPainter& p, QPointF centre, double sens)
{
    p.setPen(QPen(QColor(0, 60, 25), 1));
    p.setBrush(QColor(52, 98, 58));
    p.drawEllipse(centre, 7.5, 6.5);
    // Fingers spread over the hair.
    for (int k = 0; k < 4; ++k) {
        const double a = (-110 + sens * (k * 18 - 20)) * M_PI / 180;
        const QPointF bout = centre + QPointF(std::cos(a) * 11 * sens, std::sin(a) * 11);
        p.setPen(QPen(QColor(48, 92, 54), 3.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(centre, bout);
    }
}

void personnage(QPainter& p)
{
    const double cx = 86;

    // The coat, its shoulders and collar.
    QPainterPath manteau;
    manteau.moveTo(cx - 40, photo.bottom() + 1);
    manteau.cubicTo(cx - 38, 112, cx - 30, 101, cx - 14, 97);
    manteau.lineTo(cx + 14, 97);
    manteau.cubicTo(cx + 30, 101, cx + 38, 112, cx + 40, photo.bottom() + 1);
    manteau.closeSubpath();
    p.setPen(QPen(QColor(0, 95, 40), 1.5));
    p.setBrush(QColor(10, 30, 15));
    p.drawPath(manteau);
    p.setPen(QPen(QColor(0, 70, 30), 1));
    p.drawLine(QPointF(cx - 6, 99), QPointF(cx - 2, 128));
    p.drawLine(QPointF(cx + 6, 99), QPointF(cx + 2, 128));

    // The neck.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 64, 36));
    p.drawRect(QRectF(cx - 6, 82, 12, 16));

    // The arms, raised, elbows out, hands on the head.
    bras(p, {cx - 30, 104}, {cx - 47, 68}, {cx - 15, 49});
    bras(p, {cx + 30, 104}, {cx + 47, 68}, {cx + 15, 49});

    // The head, lit from the streaks behind.
    QRadialGradient peau(QPointF(cx + 4, 60), 22);
    peau.setColorAt(0, QColor(70, 122, 74));
    peau.setColorAt(1, QColor(26, 56, 32));
    p.setPen(QPen(QColor(0, 110, 45), 1));
    p.setBrush(peau);
    p.drawEllipse(QPointF(cx, 66), 15, 19);

    // Short dark hair.
    QPainterPath cheveux;
    cheveux.moveTo(cx - 15, 62);
    cheveux.cubicTo(cx - 16, 42, cx + 16, 42, cx + 15, 62);
    cheveux.cubicTo(cx + 10, 53, cx - 10, 53, cx - 15, 62);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(4, 16, 7));
    p.drawPath(cheveux);

    // The dark glasses, with a green glint.
    p.setBrush(QColor(2, 6, 3));
    p.setPen(QPen(QColor(0, 0, 0), 1.2));
    p.drawEllipse(QPointF(cx - 7, 64), 6.2, 4.2);
    p.drawEllipse(QPointF(cx + 7, 64), 6.2, 4.2);
    p.drawLine(QPointF(cx - 1, 63), QPointF(cx + 1, 63));
    p.drawLine(QPointF(cx - 13, 63), QPointF(cx - 15, 61));
    p.drawLine(QPointF(cx + 13, 63), QPointF(cx + 15, 61));
    p.setPen(QPen(QColor(90, 230, 110), 1));
    p.drawPoint(QPointF(cx - 9, 62.5));
    p.drawPoint(QPointF(cx + 5, 62.5));

    // Nose and an open mouth.
    p.setPen(QPen(QColor(20, 45, 25), 1));
    p.drawLine(QPointF(cx, 67), QPointF(cx - 1.5, 73));
    p.setBrush(QColor(6, 16, 8));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(cx, 78.5), 3.2, 2.6);

    mainOuverte(p, {cx - 14, 50}, 1);
    mainOuverte(p, {cx + 14, 50}, -1);
}

// Film grain and darker corners, as on an old print: every pixel of the
// picture, however many there are to the picture's pixel.
void grain(QImage& image, Hasard& h, double ratio)
{
    const QPointF centre(largeur / 2.0, hauteur / 2.0);
    auto bord = [ratio](int v) { return int(std::floor(v * ratio + 0.5)); };
    const int y1 = bord(photo.bottom() + 1);
    const int x1 = bord(photo.right() + 1);
    for (int y = bord(photo.top()); y < y1; ++y) {
        for (int x = bord(photo.left()); x < x1; ++x) {
            // Where the pixel lies in the picture's own pixels.
            const double px = (x + 0.5) / ratio - 0.5;
            const double py = (y + 0.5) / ratio - 0.5;
            const QColor c = image.pixelColor(x, y);
            const double d = std::hypot((px - centre.x()) / 90.0, (py - centre.y()) / 75.0);
            const double ombre = std::clamp(1.15 - 0.45 * d * d, 0.45, 1.0);
            const int bruit = h.entier(17) - 8;
            auto canal = [&](int v, double poids) {
                return std::clamp(int(v * ombre * poids) + bruit, 0, 255);
            };
            image.setPixelColor(x, y,
                                QColor(canal(c.red(), 0.8), canal(c.green(), 1.0), canal(c.blue(), 0.85)));
        }
    }
}

} // namespace

QImage bouton(double ratio)
{
    QImage image(int(std::ceil(largeur * ratio)), int(std::ceil(hauteur * ratio)), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::black);
    Hasard h(173139);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setClipRect(photo);
        trainees(p, h);
        personnage(p);
    }
    grain(image, h, ratio);

    // A caption too small to read, at the top left of the margin.
    QPainter p(&image);
    QFont minuscule(QStringLiteral("Liberation Sans"));
    minuscule.setPixelSize(6);
    p.setFont(minuscule);
    p.setPen(QColor(70, 110, 80));
    p.drawText(QRect(8, 2, 120, 9), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("vesk ombrel - la matrice vous tient - 1999"));
    p.end();
    QImage finale = image.convertToFormat(QImage::Format_RGB888);
    finale.setDevicePixelRatio(ratio);
    return finale;
}

} // namespace dessin
