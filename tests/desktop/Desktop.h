#pragma once

// The desktop the tests run on (tests/support/under-openbox): an X server
// with openbox managing the windows. What the tests read there they read
// from the X server itself, as the window manager left it, and the keys
// they type go through the X server to the window that has the keyboard,
// as a writer's keys do.

#include "QtPrinters.h"
#include "TestEnvironment.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

class QWidget;

// The program's databases, state and utility object for the test; every
// window the test opened goes with it.
class DesktopTest : public ::testing::Test {
protected:
    DesktopTest();
    ~DesktopTest() override;

    TestDatabases databases;
};

// Runs an X client to its end (at most the time-out) while the event loop
// goes on, so that the program answers what the client's requests bring
// about; its standard output.
QString RunXClient(const QString& program, const QStringList& arguments, int timeoutMs = 20000);

// The screen and the work area (the screen less the panels) that the window
// manager tells on the root window.
QRect ScreenArea();
QRect WorkArea();

// The frame round the top-level window on the screen: where the window
// manager put the window, with the frame it drew round it; a null rect
// while it has drawn none.
QRect FrameOnScreen(const QWidget* window);

// The window manager's account of the program's top-level windows, by
// their X window ids: the windows it manages from the bottom of the stack
// to its top, the one it holds active (0: none), and the window one is a
// transient of, the window it belongs to (0: none).
QList<quint64> StackingOrder();
quint64 ActiveWindowOnScreen();
quint64 TransientFor(const QWidget* window);

// Types the text into the window that has the keyboard, one key after the
// other with the delay between them.
void TypeKeys(const QString& text, int delayMs);

// Moves the mouse over the widget's centre and clicks its left button.
void ClickOn(const QWidget* widget);

// "x,y wxh", for the failure messages.
std::string Describe(const QRect& r);
