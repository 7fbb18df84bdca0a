// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/Fond.h"

#include "design/Charte.h"

#include <QPaintEvent>
#include <QPainter>

// Hands each exposed rectangle to charte::peintFond, which must cover it whole:
// WA_OpaquePaintEvent stops Qt erasing it first.
Fond::Fond(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Fond::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    charte::peintFond(p, event->rect(), charte::noir);
}
