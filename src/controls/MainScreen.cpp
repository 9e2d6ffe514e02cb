#include "MainScreen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

QPoint FramePosition(const QSize& frame, const QRect& area)
{
    if (frame.width() > area.width() || frame.height() > area.height())
        return area.topLeft();
    QRect placed(QPoint(0, 0), frame);
    placed.moveCenter(area.center());
    return placed.topLeft();
}

namespace {

QRect mainScreenArea()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// The size of the window's frame round its content: made now, the platform
// window tells its frame where the platform knows it before the window
// shows.
QSize frameSize(QWidget* window)
{
    window->winId();
    return window->frameGeometry().size();
}

} // namespace

void CentreOnMainScreen(QWidget* window)
{
    const QRect area = mainScreenArea();
    if (area.isEmpty())
        return;
    window->move(FramePosition(frameSize(window), area));
}

void FitOnMainScreen(QWidget* window)
{
    const QRect area = mainScreenArea();
    if (area.isEmpty())
        return;
    const QSize frame = frameSize(window) - window->size();
    const QSize fits = window->size().boundedTo(area.size() - frame);
    window->resize(fits.expandedTo(window->minimumSizeHint()).expandedTo(window->minimumSize()));
    CentreOnMainScreen(window);
}
