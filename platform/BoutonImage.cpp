// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoutonImage.h"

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

QRect BoutonImage::face() const
{
    return rect().adjusted(bordure, bordure, -bordure, -bordure);
}

void BoutonImage::paintEvent(QPaintEvent*)
{
    // The bevel, the picture and the label are drawn separately so that the picture lies over the
    // face but under the caption and the focus frame.
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    p.drawControl(QStyle::CE_PushButtonBevel, option);

    if (!m_image.isNull()) {
        // Pressed, the picture sinks by a pixel with the face.
        const QPoint enfoncement = isDown() || isChecked() ? QPoint(1, 1) : QPoint(0, 0);
        // The size is in device-independent pixels, as width() and height() are: an image 64
        // pixels wide at ratio 2 counts as 32.
        const QSize taille = m_image.deviceIndependentSize().toSize();
        // The corner goes negative for a picture larger than the button: 60 wide on a button of 40
        // starts at -10, which centres it.
        const QPoint coin((width() - taille.width()) / 2, (height() - taille.height()) / 2);
        p.save();
        // The clip keeps the picture off the raised edge; restore() lifts it before the label is
        // drawn.
        p.setClipRect(face());
        p.drawPixmap(coin + enfoncement, m_image);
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
