// The windows' frames on a real window manager, which draws a title bar
// above each window and tells its size only once the window is mapped:
// each frame opens centred in the work area where it fits, else with its
// top-left at the area's top-left, so that its title bar is never off the
// screen. Run on a laptop's screen, where the tool windows do not fit, and
// on a larger one, where every window opens centred (tests/CMakeLists.txt).

#include "Desktop.h"
#include "ProcessUntil.h"
#include "dlgChooseGenre.h"
#include "wIdea.h"
#include "wStart.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>

#include <functional>

namespace {

bool Fits(const QRect& frame, const QRect& area)
{
    return frame.width() <= area.width() && frame.height() <= area.height();
}

bool PlacedIn(const QRect& frame, const QRect& area)
{
    if (frame.isNull())
        return false;
    if (Fits(frame, area))
        return area.contains(frame) && (frame.center() - area.center()).manhattanLength() <= 2;
    return frame.topLeft() == area.topLeft();
}

class Frames : public DesktopTest {
protected:
    // Shows the window and waits until its frame is placed; the frame as
    // the window manager holds it.
    QRect open(QWidget* window)
    {
        window->show();
        QRect frame;
        ProcessUntil(
            [&] {
                frame = FrameOnScreen(window);
                return PlacedIn(frame, area);
            },
            5000);
        return frame;
    }

    const QRect area = WorkArea();
};

TEST_F(Frames, TheWorkAreaIsTheScreenLessThePanel)
{
    EXPECT_EQ(area, ScreenArea().adjusted(0, 0, 0, -40));
    EXPECT_TRUE(ProcessUntil([&] { return QGuiApplication::primaryScreen()->availableGeometry() == area; }, 5000));
}

TEST_F(Frames, EachWindowOpensWithItsFrameCentredWhereItFitsElseAtTheWorkAreasTopLeft)
{
    const std::function<QWidget*()> windows[] = {
        [] { return wStart::ImplicitInstance(); },
        [] { return new wIdea(); },
        [] { return new dlgChooseGenre(); },
    };
    for (const auto& make : windows) {
        QWidget* window = make();
        const QRect frame = open(window);
        SCOPED_TRACE(window->metaObject()->className() + std::string(": frame ") + Describe(frame) + " in "
                     + Describe(area));
        EXPECT_TRUE(PlacedIn(frame, area));
        // The whole title bar is on the screen: the frame's top edge lies
        // inside the work area from end to end.
        EXPECT_TRUE(area.contains(frame.topLeft()));
        EXPECT_LE(frame.right(), area.right());
        // Qt knows the frame the window manager drew.
        EXPECT_EQ(window->windowHandle()->frameGeometry(), frame);
        window->close();
    }
}

TEST_F(Frames, TheStartWindowShrinksToTheWorkAreaButNotBelowItsMinimum)
{
    wStart* start = wStart::ImplicitInstance();
    const QRect frame = open(start);
    SCOPED_TRACE("frame " + Describe(frame) + " in " + Describe(area));
    EXPECT_TRUE(area.contains(frame));
    EXPECT_GE(start->centralWidget()->width(), 876);
    EXPECT_GE(start->centralWidget()->height(), 556);
    // It shrinks only where it must: on a screen that holds its whole
    // height it keeps it.
    const int designHeight = 768 + start->menuBar()->sizeHint().height();
    if (frame.height() - start->height() + designHeight <= area.height()) {
        EXPECT_EQ(start->height(), designHeight);
    }
    start->close();
}

} // namespace
