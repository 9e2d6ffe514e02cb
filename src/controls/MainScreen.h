#pragma once

// Window placement on the main screen (the primary screen's area that
// windows may take, without task bars and docks).

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Where a window's frame of the size goes on the area, its top-left
// corner: centred where the whole frame fits; otherwise at the area's
// top-left, so that its title bar lies inside the area and the window can
// always be moved.
QPoint FramePosition(const QSize& frame, const QRect& area);

// Places the window on the main screen by FramePosition, its frame
// counted. Call it once the window has its opening size, before it is
// shown. Where the platform tells the frame only once the window is
// mapped (X11 under a window manager), the window is placed again at its
// first exposure after the call, when the frame is known.
void CentreOnMainScreen(QWidget* window);

// The same for a resizable window that may open smaller than made: it is
// first made no larger than the main screen's area (never smaller than
// its minimum), then placed; again at its first exposure, as above.
void FitOnMainScreen(QWidget* window);
