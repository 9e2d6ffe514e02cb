#include "InputHold.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <deque>
#include <memory>

namespace {

// The writer's input: what changes a control when it reaches it.
bool isInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::Drop:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
        return true;
    default:
        return false;
    }
}

std::unique_ptr<QMimeData> copyOf(const QMimeData* source)
{
    auto copy = std::make_unique<QMimeData>();
    if (source)
        for (const QString& format : source->formats())
            copy->setData(format, source->data(format));
    return copy;
}

// One piece of input that waits for its window's fill to end.
struct Waiting {
    QPointer<QObject> receiver;
    const QWidget* window;
    std::unique_ptr<QMimeData> data; // a drop's data, copied: the drag's own ends with the drop
    std::unique_ptr<QEvent> event;
};

// The one keeper of the holds: while a hold or waiting input exists it
// watches every event of the application.
class Keeper : public QObject {
public:
    static Keeper& Instance()
    {
        static QPointer<Keeper> keeper;
        if (!keeper)
            keeper = new Keeper(QCoreApplication::instance());
        return *keeper;
    }

    void hold(const QWidget* window)
    {
        m_holds.append(window);
        watch(true);
    }

    void end(const QWidget* window)
    {
        m_holds.removeOne(window);
        if (isHeld(window))
            return;
        // Delivered after the code that held the input has returned to the
        // event loop. The posted call also wakes the loop for the input that
        // the platform kept in its own queue during the yields.
        if (!m_deliveryPosted) {
            m_deliveryPosted = true;
            QMetaObject::invokeMethod(this, &Keeper::deliver, Qt::QueuedConnection);
        }
    }

    bool isHeld(const QWidget* window) const { return m_holds.contains(window); }
    bool anyHeld() const { return !m_holds.isEmpty(); }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (!isInput(event->type()) || !receiver->isWidgetType())
            return false;
        const QWidget* window = static_cast<QWidget*>(receiver)->window();
        // While held input is being delivered, what it causes (a mouse
        // press handed on to the parent, say) goes through.
        if (!isHeld(window) && (m_delivering > 0 || !isWaiting(window)))
            return false;

        Waiting waiting{receiver, window, nullptr, nullptr};
        if (event->type() == QEvent::Drop) {
            auto* drop = static_cast<QDropEvent*>(event);
            // Taken as a copy, so that the source keeps its own whatever
            // happens to the window before the drop is delivered.
            if (!(drop->possibleActions() & Qt::CopyAction)) {
                drop->ignore();
                return true;
            }
            waiting.data = copyOf(drop->mimeData());
            waiting.event = std::make_unique<QDropEvent>(drop->position(), Qt::CopyAction, waiting.data.get(),
                                                         drop->buttons(), drop->modifiers());
            drop->setDropAction(Qt::CopyAction);
        } else {
            waiting.event.reset(event->clone());
        }
        event->accept();
        m_waiting.push_back(std::move(waiting));
        return true;
    }

private:
    explicit Keeper(QObject* parent)
        : QObject(parent)
    {
    }

    bool isWaiting(const QWidget* window) const
    {
        return std::any_of(m_waiting.begin(), m_waiting.end(), [window](const Waiting& w) { return w.window == window; });
    }

    void watch(bool on)
    {
        if (on == m_watching || !QCoreApplication::instance())
            return;
        m_watching = on;
        if (on)
            QCoreApplication::instance()->installEventFilter(this);
        else
            QCoreApplication::instance()->removeEventFilter(this);
    }

    // The drag of a held drop has ended: the drop comes again as a drag of
    // its own that enters its widget, moves there and drops.
    static void dropAgain(QObject* receiver, const QDropEvent& held)
    {
        const QPointF at = held.position();
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, held.mimeData(), held.buttons(), held.modifiers());
        QCoreApplication::sendEvent(receiver, &enter);
        if (!enter.isAccepted())
            return;
        QDragMoveEvent move(at.toPoint(), Qt::CopyAction, held.mimeData(), held.buttons(), held.modifiers());
        QCoreApplication::sendEvent(receiver, &move);
        QDropEvent drop(at, Qt::CopyAction, held.mimeData(), held.buttons(), held.modifiers());
        QCoreApplication::sendEvent(receiver, &drop);
    }

    void deliver()
    {
        m_deliveryPosted = false;
        for (;;) {
            // The first input whose window is no longer held; input of a
            // window held again (the input delivered started another fill)
            // waits for that fill.
            const auto next = std::find_if(m_waiting.begin(), m_waiting.end(),
                                           [this](const Waiting& w) { return !isHeld(w.window); });
            if (next == m_waiting.end())
                break;
            Waiting waiting = std::move(*next);
            m_waiting.erase(next);
            if (!waiting.receiver)
                continue;
            struct Delivering {
                int& depth;
                explicit Delivering(int& d)
                    : depth(d)
                {
                    ++depth;
                }
                ~Delivering() { --depth; }
            } delivering(m_delivering);
            if (waiting.event->type() == QEvent::Drop)
                dropAgain(waiting.receiver, *static_cast<QDropEvent*>(waiting.event.get()));
            else
                QCoreApplication::sendEvent(waiting.receiver, waiting.event.get());
        }
        if (m_holds.isEmpty() && m_waiting.empty())
            watch(false);
    }

    QList<const QWidget*> m_holds; // one entry per live hold
    std::deque<Waiting> m_waiting;
    int m_delivering = 0;
    bool m_deliveryPosted = false;
    bool m_watching = false;
};

} // namespace

InputHold::InputHold(QWidget* widget)
    : m_window(widget->window())
{
    Keeper::Instance().hold(m_window);
}

InputHold::~InputHold() { Keeper::Instance().end(m_window); }

void InputHold::Yield()
{
    QCoreApplication::processEvents(Keeper::Instance().anyHeld() ? QEventLoop::ExcludeUserInputEvents
                                                                 : QEventLoop::AllEvents);
}

bool InputHold::IsHeld(const QWidget* widget) { return widget && Keeper::Instance().isHeld(widget->window()); }
