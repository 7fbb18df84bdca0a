// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

class QPainter;

#include <cstdint>
#include <random>

// The game's pictures, drawn from code so that anyone can redraw them.
namespace dessin {

// Draws from a fixed seed: the same pictures come out on every machine.
// The engine's output is fixed by the standard; the mapping to ranges is
// our own so that it does not depend on the library.
class Hasard {
public:
    explicit Hasard(std::uint32_t graine)
        : m_moteur(graine)
    {
    }
    // An integer in [0, n).
    int entier(int n) { return static_cast<int>(m_moteur() % static_cast<std::uint32_t>(n)); }
    // A number in [0, 1).
    double reel() { return static_cast<double>(m_moteur()) / 4294967296.0; }

private:
    std::mt19937 m_moteur;
};

// The pictures shown in the windows are drawn for a screen of `ratio`
// device pixels to the pixel: as many more pixels each way, carrying that
// ratio, so that every device pixel is drawn rather than enlarged. At 1
// they are the files in images/.

// The backdrop: 1152 x 864, streams of falling green glyphs on black.
QImage fond(double ratio = 1);

// The new-game button's picture: 173 x 139, 24-bit.
QImage bouton(double ratio = 1);

// The window icon at any size, in full colour with a transparent surround.
QImage icone(int taille);

// Paints the icon on a 32 x 32 canvas; the painter's transform scales it.
void peintIcone(QPainter& p);

// The same icon as a scalable picture, for desktops that draw it at any
// size. Only the picture program has it: it needs Qt's SVG module.
QByteArray iconeSvg();

// The 32 x 32 icon in 16 colours: the classic palette, one entry given over
// to transparency.
QImage icone16Couleurs();

// A Windows icon file holding the 16-colour 32 x 32 picture and the larger
// full-colour ones.
QByteArray fichierIco(const QImage& icone16, const QList<QImage>& grandes);

} // namespace dessin
