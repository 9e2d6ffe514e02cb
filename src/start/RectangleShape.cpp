/*
 * Paints a bordered, rounded box; the setters store a value and schedule a repaint, and paintEvent
 * derives the geometry.
 */
#include "RectangleShape.h"

#include <QPainter>
#include <QPen>

RectangleShape::RectangleShape(QWidget* parent)
    : QWidget(parent)
{
}

void RectangleShape::setFillColor(const QColor& color)
{
    m_fill = color;
    update();
}

void RectangleShape::setBorderColor(const QColor& color)
{
    m_border = color;
    update();
}

void RectangleShape::setBorderWidth(int width)
{
    m_borderWidth = width;
    update();
}

void RectangleShape::setCornerSize(int size)
{
    m_cornerSize = size;
    update();
}

void RectangleShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A pen is centred on its outline, so half its width is kept inside the widget: width 1 insets
    // by 0.5.
    const qreal inset = m_borderWidth / 2.0;
    const QRectF box = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    if (m_borderWidth > 0)
        painter.setPen(QPen(m_border, m_borderWidth));
    else
        painter.setPen(Qt::NoPen);
    painter.setBrush(m_fill);
    // The size spans the arc's whole box, so 16 gives a radius of 8.
    const qreal radius = m_cornerSize / 2.0;
    painter.drawRoundedRect(box, radius, radius);
}
