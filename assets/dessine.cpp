// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the game's pictures into the folder given on the command line:
//     dessine_images assets/images
// The build's "images" target runs it on the source tree.
#include "assets/Dessin.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>

namespace {

bool ecrit(const QImage& image, const QString& chemin)
{
    if (image.save(chemin, "PNG"))
        return true;
    std::fprintf(stderr, "impossible d'ecrire %s\n", qPrintable(chemin));
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    // Text needs the font machinery, not a screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage : dessine_images DOSSIER\n");
        return 2;
    }
    const QDir dossier(QString::fromLocal8Bit(argv[1]));
    if (!dossier.exists() && !QDir().mkpath(dossier.path())) {
        std::fprintf(stderr, "impossible de creer %s\n", argv[1]);
        return 1;
    }

    bool ok = ecrit(dessin::fond(), dossier.filePath(QStringLiteral("fond.png")));
    ok = ecrit(dessin::bouton(), dossier.filePath(QStringLiteral("bouton.png"))) && ok;
    const QImage icone16 = dessin::icone16Couleurs();
    ok = ecrit(icone16, dossier.filePath(QStringLiteral("icone.png"))) && ok;
    // The small sizes are for the desktop's menus and lists; the ones from 48
    // up also go into the Windows icon.
    for (int taille : {16, 24})
        ok = ecrit(dessin::icone(taille), dossier.filePath(QStringLiteral("icone-%1.png").arg(taille))) && ok;
    QList<QImage> grandes;
    for (int taille : {48, 64, 128, 256}) {
        grandes.append(dessin::icone(taille));
        ok = ecrit(grandes.last(), dossier.filePath(QStringLiteral("icone-%1.png").arg(taille))) && ok;
    }
    QFile svg(dossier.filePath(QStringLiteral("icone.svg")));
    if (!svg.open(QIODevice::WriteOnly) || svg.write(dessin::iconeSvg()) < 0) {
        std::fprintf(stderr, "impossible d'ecrire %s\n", qPrintable(svg.fileName()));
        ok = false;
    }
    QFile ico(dossier.filePath(QStringLiteral("icone.ico")));
    if (!ico.open(QIODevice::WriteOnly) || ico.write(dessin::fichierIco(icone16, grandes)) < 0) {
        std::fprintf(stderr, "impossible d'ecrire %s\n", qPrintable(ico.fileName()));
        ok = false;
    }
    return ok ? 0 : 1;
}
