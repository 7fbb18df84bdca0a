// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controles/BoutonImage.h"

#include "platform/ecran/PixelsAppareil.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace {

// The raised edge around the face.
constexpr int bordure = 2;

} // namespace

BoutonImage::BoutonImage(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent)
{
}

void BoutonImage::setPicture(const QPixmap& image)
{
    m_image = image;
    update();
}

void BoutonImage::setPicturePourEcran(PicturePourEcran source)
{
    m_pourEcran = std::move(source);
    update();
}

QRect BoutonImage::face() const
{
    return rect().adjusted(bordure, bordure, -bordure, -bordure);
}

void BoutonImage::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    p.drawControl(QStyle::CE_PushButtonBevel, option);

    const double ratio = p.device()->devicePixelRatio();
    const QPixmap image = ratio != 1.0 && m_pourEcran ? m_pourEcran(ratio) : m_image;
    if (!image.isNull()) {
        p.save();
        // In the screen's own pixels, so that a picture drawn for them
        // lands on them one to one.
        const QRect bouton = appareil::enPixelsAppareil(p, rect());
        const int e = appareil::epaisseur(ratio);
        const int b = appareil::arrondi(bordure * ratio);
        // Pressed, the picture sinks by a pixel with the face.
        const QPoint enfoncement = isDown() || isChecked() ? QPoint(e, e) : QPoint(0, 0);
        const QSize taille = (image.deviceIndependentSize() * ratio).toSize();
        const QPoint coin =
            bouton.topLeft()
            + QPoint((bouton.width() - taille.width()) / 2, (bouton.height() - taille.height()) / 2);
        p.setClipRect(bouton.adjusted(b, b, -b, -b));
        p.drawPixmap(QRect(coin + enfoncement, taille), image, image.rect());
        p.restore();
    }

    p.drawControl(QStyle::CE_PushButtonLabel, option);
    if (hasFocus()) {
        QStyleOptionFocusRect cadre;
        cadre.initFrom(this);
        cadre.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        p.drawPrimitive(QStyle::PE_FrameFocusRect, cadre);
    }
}
