// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fond.h"

#include <QPaintEvent>
#include <QPainter>

Fond::Fond(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Fond::setImage(const QPixmap& image)
{
    m_image = image;
    update();
}

void Fond::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    p.fillRect(event->rect(), Qt::black);
    // Only the part of the picture that needs painting; the picture is one
    // pixel per device-independent pixel.
    const QRect zone = event->rect() & m_image.rect();
    if (!zone.isEmpty())
        p.drawPixmap(zone.topLeft(), m_image, zone);
}
