#include "MainScreen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <optional>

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

// The window's frame round its content, as far as the platform knows it:
// made now, the platform window tells its frame where the platform knows
// it before the window shows; on X11 it knows only the client area until
// the window manager has framed the mapped window. Asked of the platform
// window each time: the widget keeps the frame it was told at its last
// move or resize, which may be from before the frame was drawn.
QMargins frameMargins(QWidget* window)
{
    window->winId();
    return window->windowHandle()->frameMargins();
}

void centre(QWidget* window)
{
    const QRect area = mainScreenArea();
    if (area.isEmpty())
        return;
    const QMargins frame = frameMargins(window);
    const QPoint at = FramePosition(window->size().grownBy(frame), area);
    // The content's place, not the frame's: the widget would turn a frame
    // position into the content's by the frame it last knew.
    window->setGeometry(QRect(at + QPoint(frame.left(), frame.top()), window->size()));
}

void fit(QWidget* window)
{
    const QRect area = mainScreenArea();
    if (area.isEmpty())
        return;
    const QSize fits = window->size().boundedTo(area.size().shrunkBy(frameMargins(window)));
    window->resize(fits.expandedTo(window->minimumSizeHint()).expandedTo(window->minimumSize()));
    centre(window);
}

// Places the window once more when it is exposed with its frame known: a
// window manager frames a window before it shows it, so the frame, not the
// client area, lands inside the area. Only the first such moment after a
// placement counts, and only while the window is as it was placed: one
// moved or resized meanwhile, by the program or by the window manager, or
// later by the writer, stays as it is.
class PlaceOnceFramed : public QObject {
    Q_OBJECT

public:
    PlaceOnceFramed(QWidget* window, void (*place)(QWidget*))
        : QObject(window)
        , m_window(window)
        , m_place(place)
    {
        window->windowHandle()->installEventFilter(this);
    }

    void expect() { m_placed = m_window->geometry(); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!m_placed || event->type() != QEvent::Expose)
            return false;
        const auto* handle = static_cast<QWindow*>(watched);
        if (m_window->geometry() != *m_placed)
            m_placed.reset();
        else if (handle->isExposed() && !handle->frameMargins().isNull()) {
            m_placed.reset();
            m_place(m_window);
        }
        return false;
    }

private:
    QWidget* m_window;
    void (*m_place)(QWidget*);
    // The window's geometry as placed, until it is placed again.
    std::optional<QRect> m_placed;
};

void placeNowAndOnceFramed(QWidget* window, void (*place)(QWidget*))
{
    place(window);
    const QWindow* handle = window->windowHandle();
    if (!handle || handle->isExposed())
        return;
    auto* again = window->findChild<PlaceOnceFramed*>(QString(), Qt::FindDirectChildrenOnly);
    if (!again)
        again = new PlaceOnceFramed(window, place);
    again->expect();
}

} // namespace

void CentreOnMainScreen(QWidget* window) { placeNowAndOnceFramed(window, centre); }

void FitOnMainScreen(QWidget* window) { placeNowAndOnceFramed(window, fit); }

#include "MainScreen.moc"
