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
    if (!m_image.isNull())
        p.drawPixmap(0, 0, m_image);
}
