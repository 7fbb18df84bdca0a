// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "design/Charte.h"

#include "assets/Images.h"
#include "platform/ecran/PixelsAppareil.h"
#include "platform/grille/Grille.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

// Dresses widgets and paints the backdrop without keeping anything between calls. Labels and
// buttons get an edited copy of their own palette, so roles not named here keep their colours,
// while the grid takes its colours directly. All three draw their font from arialGras.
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
    // Without this the label would not fill its own rectangle, and the Window colour set above
    // would not show.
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
    // The picture drawn for the screen's pixels, and laid on them one to
    // one from the whole device pixel nearest the corner.
    const QPixmap image = images::fondPour(peintre.device()->devicePixelRatio());
    // Saved before the painter is handed to the conversion, so the caller gets its state back
    // whatever that changes.
    peintre.save();
    const QRect ici = appareil::enPixelsAppareil(peintre, zone);
    peintre.fillRect(ici, sol);
    // Only the part that needs painting.
    const QRect partie = ici & image.rect();
    // The same rectangle is source and target, so a partial repaint stays aligned: picture pixel
    // (100, 50) lands on device pixel (100, 50). A zone wholly past the picture keeps just the
    // ground.
    if (!partie.isEmpty())
        peintre.drawPixmap(partie, image, partie);
    peintre.restore();
}
