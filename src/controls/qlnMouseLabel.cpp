/*
 * Turns mouse events into signals; a press is accepted, so it does not travel on to the parent
 * widget.
 */
#include "qlnMouseLabel.h"

#include <QMouseEvent>

qlnMouseLabel::qlnMouseLabel(QWidget* parent)
    : QLabel(parent)
{
}

void qlnMouseLabel::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    emit MouseDown();
}

void qlnMouseLabel::enterEvent(QEnterEvent* event)
{
    QLabel::enterEvent(event);
    emit MouseEnter();
}

void qlnMouseLabel::leaveEvent(QEvent* event)
{
    QLabel::leaveEvent(event);
    emit MouseExit();
}
