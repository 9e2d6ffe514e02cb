#include "ImageViewer.h"

#include <QMouseEvent>
#include <QPainter>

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
    if (m_image.isNull())
        return;
    QPainter painter(this);
    m_image.paint(&painter, rect());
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
