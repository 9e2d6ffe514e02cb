/*
 * Paints an icon over the whole widget, scaled through Funcs at each paint to the present size;
 * without a picture, Funcs or a scaled image it draws nothing and stays transparent.
 */
#include "HeaderPicture.h"

#include "MyFunctions.h"

#include <QPainter>

HeaderPicture::HeaderPicture(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
}

void HeaderPicture::setPicture(const QIcon& picture)
{
    m_picture = picture;
    update();
}

void HeaderPicture::paintEvent(QPaintEvent*)
{
    if (m_picture.isNull() || !Funcs)
        return;
    const QImage scaled = Funcs->ImgScale(m_picture, width(), height());
    if (scaled.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), scaled, scaled.rect());
}
