#pragma once

// A press and release of the left mouse button at a point of a widget, sent
// to it directly, as the benchmarks and the start-up probe click.

#include <QApplication>
#include <QMouseEvent>
#include <QPointF>
#include <QWidget>

inline void SendClick(QWidget* target, QPointF at)
{
    QMouseEvent down(QEvent::MouseButtonPress, at, target->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(target, &down);
    QMouseEvent up(QEvent::MouseButtonRelease, at, target->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                   Qt::NoModifier);
    QApplication::sendEvent(target, &up);
}
