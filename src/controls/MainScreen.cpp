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

// The size of the window's frame round its content, as far as the platform
// knows it: made now, the platform window tells its frame where the
// platform knows it before the window shows; on X11 it knows only the
// client area until the window manager has framed the mapped window.
QSize frameSize(QWidget* window)
{
    window->winId();
    return window->frameGeometry().size();
}

void centre(QWidget* window)
{
    const QRect area = mainScreenArea();
    if (area.isEmpty())
        return;
    window->move(FramePosition(frameSize(window), area));
}

void fit(QWidget* window)
{
    const QRect area = mainScreenArea();
    if (area.isEmpty())
        return;
    const QSize frame = frameSize(window) - window->size();
    const QSize fits = window->size().boundedTo(area.size() - frame);
    window->resize(fits.expandedTo(window->minimumSizeHint()).expandedTo(window->minimumSize()));
    centre(window);
}

// Places the window once more when it is next exposed: the window manager
// has framed it by then, so the frame, not the client area, lands inside
// the area. Only the first exposure after a placement counts, and only
// while the window is as it was placed: one moved or resized meanwhile, by
// the program or by the window manager, or later by the writer, stays as
// it is.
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
        if (m_placed && event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            const bool asPlaced = m_window->geometry() == *m_placed;
            m_placed.reset();
            if (asPlaced)
                m_place(m_window);
        }
        return false;
    }

private:
    QWidget* m_window;
    void (*m_place)(QWidget*);
    // The window's geometry as placed, until its next exposure.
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
