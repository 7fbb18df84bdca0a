// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
// The backdrop: streams of small glyphs falling on a black ground, bright at
// the head and darkening along the trail, and a few phrases spelt downwards
// in larger capitals.
#include "assets/Dessin.h"

#include <QPainter>
#include <QString>

#include <cmath>
#include <vector>

namespace dessin {

namespace {

constexpr int largeur = 1152;
constexpr int hauteur = 864;
constexpr int pasX = 12;
constexpr int pasY = 14;
constexpr int colonnes = largeur / pasX;
constexpr int lignes = hauteur / pasY + 1;

const QString signes = QStringLiteral("0123456789ABCDEFHKLMNPRTUVXZ=+*<>:|$#");

struct Phrase {
    int x;
    int y;
    const char* texte;
};

// Where the phrases stand; the first one shows beside the easy board.
const Phrase phrases[] = {
    {292, 136, "TU ES L'ELU"},
    {556, 30, "SUIS LE LAPIN BLANC"},
    {832, 200, "IL N'Y A PAS DE CUILLERE"},
    {1084, 372, "REVEILLE-TOI"},
};

// One glyph, mirrored now and then so that the streams read as a strange
// script rather than as text.
void glyphe(QPainter& p, Hasard& h, int x, int y, const QColor& couleur)
{
    const QChar c = signes.at(h.entier(int(signes.size())));
    // A glyph replaces whatever was in its cell.
    p.fillRect(QRect(x, y, pasX, pasY), Qt::black);
    p.save();
    p.setPen(couleur);
    p.translate(x + pasX / 2, y);
    if (h.entier(3) == 0)
        p.scale(-1, 1);
    p.drawText(QRect(-pasX / 2, 0, pasX, pasY), Qt::AlignCenter, QString(c));
    p.restore();
}

QColor teinteTrainee(double t)
{
    // t = 0 just behind the head, 1 at the tail's end.
    const int v = int(235 - 175 * t);
    return QColor(0, v, int(v * 0.25));
}

bool presDUnePhrase(int x)
{
    for (const Phrase& ph : phrases)
        if (x > ph.x - 16 && x < ph.x + 26)
            return true;
    return false;
}

} // namespace

QImage fond(double ratio)
{
    QImage image(int(std::ceil(largeur * ratio)), int(std::ceil(hauteur * ratio)), QImage::Format_RGB32);
    // The painter then draws in the picture's own pixels, text included.
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    Hasard h(1999);

    QFont petite(QStringLiteral("Liberation Mono"));
    petite.setPixelSize(12);
    petite.setBold(true);
    p.setFont(petite);

    // A faint scattering of glyphs under everything.
    for (int i = 0; i < 1400; ++i) {
        const int x = h.entier(colonnes) * pasX;
        const int y = h.entier(lignes) * pasY;
        glyphe(p, h, x, y, QColor(0, 45 + h.entier(30), 10));
    }

    // The streams: each column holds a few, heads at random heights.
    for (int c = 0; c < colonnes; ++c) {
        const int x = c * pasX;
        if (presDUnePhrase(x))
            continue;
        const int flots = 1 + h.entier(3);
        for (int f = 0; f < flots; ++f) {
            const int tete = h.entier(lignes + 10) - 2;
            const int longueur = 4 + h.entier(22);
            for (int k = longueur; k >= 1; --k) {
                const int ligne = tete - k;
                if (ligne < 0 || ligne >= lignes)
                    continue;
                glyphe(p, h, x, ligne * pasY, teinteTrainee(double(k) / longueur));
            }
            if (tete >= 0 && tete < lignes)
                glyphe(p, h, x, tete * pasY, QColor(200, 255, 200));
        }
    }

    // The phrases, one capital under the other, with a soft glow.
    QFont grande(QStringLiteral("Liberation Sans"));
    grande.setPixelSize(21);
    grande.setBold(true);
    p.setFont(grande);
    p.setRenderHint(QPainter::Antialiasing);
    for (const Phrase& ph : phrases) {
        const QString texte = QString::fromLatin1(ph.texte);
        for (int i = 0; i < texte.size(); ++i) {
            const QRect boite(ph.x - 6, ph.y + i * 24, 32, 24);
            const QString lettre(texte.at(i));
            p.setPen(QColor(0, 90, 25));
            for (const QPoint d : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)})
                p.drawText(boite.translated(d), Qt::AlignCenter, lettre);
            const bool derniere = i + 1 == texte.size();
            p.setPen(derniere ? QColor(210, 255, 210) : QColor(40, 255, 70));
            p.drawText(boite, Qt::AlignCenter, lettre);
        }
    }
    return image;
}

} // namespace dessin
