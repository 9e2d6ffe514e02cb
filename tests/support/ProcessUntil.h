#pragma once

// A wait for a condition that the event loop brings about: a reply, a
// window mapped by the window manager, keys typed by another program.

#include <QApplication>
#include <QElapsedTimer>

#include <functional>

// Runs the event loop until the condition holds or the time is up; true
// when it holds.
inline bool ProcessUntil(const std::function<bool()>& condition, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}
