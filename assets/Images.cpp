// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Images.h"

QIcon images::iconeFenetre()
{
    QIcon icone(images::icone);
    for (int taille : {16, 24, 48, 64, 128, 256})
        icone.addFile(QStringLiteral(":/images/icone-%1.png").arg(taille), QSize(taille, taille));
    return icone;
}
