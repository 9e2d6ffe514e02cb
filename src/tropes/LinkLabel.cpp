#include "LinkLabel.h"

#include "UrlOpener.h"

#include <QMouseEvent>
#include <QUrl>

LinkLabel::LinkLabel(QWidget* parent)
    : QLabel(parent)
{
}

bool LinkLabel::Event_MouseDown(int x, int y)
{
    // Handed on as written; OpenInBrowser refuses what is no web or mail
    // address, and the label reports nothing either way.
    if (!m_URL.isEmpty())
        OpenInBrowser(QUrl(m_URL));
    emit MouseDown(x, y);
    return false;
}

void LinkLabel::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (Event_MouseDown(at.x(), at.y()))
        event->accept();
    else
        event->ignore();
}
