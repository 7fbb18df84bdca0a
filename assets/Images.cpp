// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/Images.h"

#include "assets/Dessin.h"

#include <map>

namespace {

QPixmap pour(double ratio, const QString& fichier, QImage (*dessine)(double),
             std::map<double, QPixmap>& faites)
{
    if (ratio == 1.0)
        return QPixmap(fichier);
    auto it = faites.find(ratio);
    if (it == faites.end())
        it = faites.emplace(ratio, QPixmap::fromImage(dessine(ratio))).first;
    return it->second;
}

} // namespace

QPixmap images::fondPour(double ratio)
{
    static std::map<double, QPixmap> faites;
    return pour(ratio, fond, &dessin::fond, faites);
}

QPixmap images::boutonPour(double ratio)
{
    static std::map<double, QPixmap> faites;
    return pour(ratio, bouton, &dessin::bouton, faites);
}

QIcon images::iconeFenetre()
{
    // The files read at once, as pictures of so many pixels for a screen at
    // 100 %. Handed over as files, Qt 6.8 reads each one only when first
    // asked for it and takes it for a picture made for the scale asked then:
    // at 150 % it preferred them to every larger picture and gave the
    // desktop no icon above 48 pixels.
    QIcon icone{QPixmap(images::icone)};
    for (int taille : {16, 24, 48, 64, 128, 256})
        icone.addPixmap(QPixmap(QStringLiteral(":/images/icone-%1.png").arg(taille)));
    // The sizes a desktop asks for at 125 %, 150 %, 200 % and 300 % (a
    // title bar's 16 and 22 pixels, a task bar's 24, 32 and 48, a
    // switcher's 64, each so many times) that no file has: drawn at start,
    // as small as they are.
    for (int taille : {20, 22, 28, 30, 33, 36, 40, 44, 60, 66, 72, 80, 96, 144, 192})
        icone.addPixmap(QPixmap::fromImage(dessin::icone(taille)));
    return icone;
}
