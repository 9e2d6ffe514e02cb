#include "LinkCursor.h"

#include <QCursor>
#include <QGuiApplication>

void ShowLinkCursor()
{
    if (QGuiApplication::overrideCursor())
        QGuiApplication::changeOverrideCursor(QCursor(Qt::PointingHandCursor));
    else
        QGuiApplication::setOverrideCursor(QCursor(Qt::PointingHandCursor));
}

void ShowStandardCursor()
{
    // No application cursor is left in force: the standard pointer shows,
    // and text areas keep their own text cursor.
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}
