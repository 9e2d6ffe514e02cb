/*
 * Draws one icon over the widget and turns a press of any mouse button, or of an activation key,
 * into the same MouseDown signal, so a listener needs one handler for both. A new picture or a
 * change of focus only schedules a repaint; paintEvent then reads the current state.
 */
#include "ImageViewer.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

ImageViewer::ImageViewer(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::TabFocus);
}

void ImageViewer::setImage(const QIcon& image)
{
    m_image = image;
    update();
}

void ImageViewer::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!m_image.isNull())
        m_image.paint(&painter, rect());
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        // The mark lies one pixel inside the edge: a 200 by 200 viewer gets a 198 by 198 mark.
        option.rect = rect().adjusted(1, 1, -1, -1);
        option.backgroundColor = palette().color(QPalette::Window);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

void ImageViewer::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    const QPoint at = event->position().toPoint();
    emit MouseDown(at.x(), at.y());
}

void ImageViewer::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    emit MouseEnter();
}

void ImageViewer::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // With Shift, Ctrl or Alt held the key goes to the base class; the keypad modifier is
        // masked out because the number pad's Enter carries it.
        if (event->modifiers() & ~Qt::KeypadModifier)
            break;
        event->accept();
        // Held down, the key opens one window, not one per repeat.
        if (!event->isAutoRepeat()) {
            const QPoint middle = rect().center();
            emit MouseDown(middle.x(), middle.y());
        }
        return;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

void ImageViewer::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void ImageViewer::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}
