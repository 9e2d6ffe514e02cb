/*
 * Paints the product logo over the whole widget on a translucent background, scaling it anew at
 * each paint so that it follows the widget's size.
 */
#include "LogoCanvas.h"

#include "MyFunctions.h"
#include "ProgramPictures.h"

#include <QPainter>

LogoCanvas::LogoCanvas(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
}

void LogoCanvas::cnvIcon_Paint(QPainter& g)
{
    // The scaling is done through Funcs, so nothing is drawn while it is not set.
    if (!Funcs)
        return;
    const QImage logo = Funcs->ImgScale(LogoQuillnest_200x200(), width(), height());
    if (!logo.isNull())
        g.drawImage(QRect(0, 0, width(), height()), logo, logo.rect());
}

void LogoCanvas::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.setRenderHint(QPainter::SmoothPixmapTransform);
    cnvIcon_Paint(g);
}
