// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
// A Windows .ico: the 16-colour 32 x 32 picture as a 4-bit bitmap with its
// transparency mask, so that every version of Windows reads it, then the
// larger full-colour sizes as PNG.
#include "assets/Dessin.h"

#include <QBuffer>
#include <QtEndian>

namespace dessin {

namespace {

void mot(QByteArray& o, quint16 v)
{
    char b[2];
    qToLittleEndian(v, b);
    o.append(b, 2);
}

void dmot(QByteArray& o, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    o.append(b, 4);
}

QByteArray bitmap4Bits(const QImage& im)
{
    const int w = im.width();
    const int h = im.height();
    QByteArray o;
    dmot(o, 40);
    dmot(o, quint32(w));
    dmot(o, quint32(2 * h)); // the colours, then the mask
    mot(o, 1);
    mot(o, 4);
    dmot(o, 0);
    const int ligneCouleurs = ((w * 4 + 31) / 32) * 4;
    const int ligneMasque = ((w + 31) / 32) * 4;
    dmot(o, quint32((ligneCouleurs + ligneMasque) * h));
    dmot(o, 0);
    dmot(o, 0);
    dmot(o, 16);
    dmot(o, 0);
    // In the file the transparent entry holds its real colour; the mask
    // says where the surround is.
    for (int i = 0; i < 16; ++i) {
        const QRgb c = i == 5 ? qRgb(128, 0, 128) : im.color(i);
        o.append(char(qBlue(c)));
        o.append(char(qGreen(c)));
        o.append(char(qRed(c)));
        o.append(char(0));
    }
    auto estTransparent = [&](int x, int y) { return qAlpha(im.color(im.pixelIndex(x, y))) == 0; };
    for (int y = h - 1; y >= 0; --y) {
        QByteArray ligne(ligneCouleurs, 0);
        for (int x = 0; x < w; ++x) {
            const int index = estTransparent(x, y) ? 0 : im.pixelIndex(x, y);
            ligne[x / 2] = char(ligne[x / 2] | (x % 2 ? index : index << 4));
        }
        o.append(ligne);
    }
    for (int y = h - 1; y >= 0; --y) {
        QByteArray ligne(ligneMasque, 0);
        for (int x = 0; x < w; ++x)
            if (estTransparent(x, y))
                ligne[x / 8] = char(ligne[x / 8] | (0x80 >> (x % 8)));
        o.append(ligne);
    }
    return o;
}

QByteArray png(const QImage& im)
{
    QByteArray o;
    QBuffer tampon(&o);
    tampon.open(QIODevice::WriteOnly);
    im.save(&tampon, "PNG");
    return o;
}

} // namespace

QByteArray fichierIco(const QImage& icone16, const QList<QImage>& grandes)
{
    struct Entree {
        int taille;
        int bits;
        QByteArray donnees;
    };
    QList<Entree> entrees{{icone16.width(), 4, bitmap4Bits(icone16)}};
    for (const QImage& im : grandes)
        entrees.append({im.width(), 32, png(im)});

    QByteArray o;
    mot(o, 0);
    mot(o, 1);
    mot(o, quint16(entrees.size()));
    quint32 decalage = 6 + 16 * quint32(entrees.size());
    for (const Entree& e : entrees) {
        o.append(char(e.taille >= 256 ? 0 : e.taille));
        o.append(char(e.taille >= 256 ? 0 : e.taille));
        o.append(char(e.bits == 4 ? 16 : 0));
        o.append(char(0));
        mot(o, 1);
        mot(o, quint16(e.bits));
        dmot(o, quint32(e.donnees.size()));
        dmot(o, decalage);
        decalage += quint32(e.donnees.size());
    }
    for (const Entree& e : entrees)
        o.append(e.donnees);
    return o;
}

} // namespace dessin
