// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Charte.h"

#include "Grille.h"
#include "Images.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

QFont charte::arialGras(double points)
{
    QFont police(QStringLiteral("Arial"));
    police.setPointSizeF(points);
    police.setBold(true);
    return police;
}

void charte::habille(QLabel& label, const StyleEtiquette& style)
{
    QPalette p = label.palette();
    p.setColor(QPalette::Window, style.fond.isValid() ? style.fond : p.color(QPalette::Button));
    p.setColor(QPalette::WindowText, style.texte.isValid() ? style.texte : p.color(QPalette::ButtonText));
    label.setPalette(p);
    label.setAutoFillBackground(true);
    label.setFrameShape(QFrame::NoFrame);
    label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label.setFont(arialGras(style.points));
}

void charte::habille(QAbstractButton& bouton, const StyleBouton& style)
{
    QPalette p = bouton.palette();
    p.setColor(QPalette::Button, style.face);
    bouton.setPalette(p);
    bouton.setAutoFillBackground(true);
    bouton.setFont(arialGras(style.points));
}

void charte::habille(Grille& grille)
{
    grille.setCouleurs({vertVif, noir, vertSelection, noir, noir});
    grille.setFont(arialGras(11.25));
}

void charte::peintFond(QPainter& peintre, const QRect& zone, const QColor& sol)
{
    // Loaded once and then taken from Qt's pixmap cache.
    const QPixmap image(images::fond);
    peintre.fillRect(zone, sol);
    // Only the part that needs painting; the picture is one pixel per
    // device-independent pixel.
    const QRect partie = zone & image.rect();
    if (!partie.isEmpty())
        peintre.drawPixmap(partie.topLeft(), image, partie);
}
