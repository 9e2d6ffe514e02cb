/*
 * Builds Qt events by hand and delivers them to the widget at once, so their direct effects are in
 * place when a call returns. No real pointer or keyboard is involved: the caller picks the
 * receiver, whatever lies above it on the screen. The focus functions also run the event loop once
 * for follow-up events, and WhenModalOpens alone works later, from a timer.
 */
#include "WidgetDriver.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>
#include <QtTest/qtestspontaneevent.h>

#include <memory>

void TypeText(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        // The key code is 0 and only the text is given, so handlers that look for a key code do
        // not match. A character outside the basic plane is sent as two halves, each with its own
        // press.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

void PressKey(QWidget* widget, int key, Qt::KeyboardModifiers modifiers)
{
    // The event carries no text, so a letter key sent this way types nothing; use TypeText for
    // that. The widget must survive the press, because the release goes to it too.
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(widget, &release);
}

static void sendMouse(QWidget* widget, QEvent::Type type)
{
    const QPointF local = QRectF(widget->rect()).center();
    // Qt's buttons() holds the state after the event: the left button is in it on a press and no
    // longer on the release.
    QMouseEvent event(type, local, widget->mapToGlobal(local), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

void MouseDownOn(QWidget* widget) { sendMouse(widget, QEvent::MouseButtonPress); }
void MouseUpOn(QWidget* widget) { sendMouse(widget, QEvent::MouseButtonRelease); }

void MouseEnters(QWidget* widget)
{
    const QPointF local = QRectF(widget->rect()).center();
    QEnterEvent event(local, local, widget->mapToGlobal(local));
    QApplication::sendEvent(widget, &event);
}

void MouseLeaves(QWidget* widget)
{
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(widget, &event);
}

void DropText(QWidget* widget, const QString& text)
{
    QMimeData data;
    data.setText(text);
    const QPoint at(2, 2);
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    // The enter must come first, as the application passes the move and the drop on to the widget
    // that accepted it. The events only borrow the data, which lives until the function ends.
    QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &enter);
    QDragMoveEvent move(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
    QDropEvent drop(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &drop);
}

void CommitText(QWidget* widget, const QString& text)
{
    // The text arrives without any key event, so key handlers do not see it.
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(widget, &event);
}

void ChoosePopupRow(QComboBox* popup, int row)
{
    popup->showPopup();
    QAbstractItemView* list = popup->view();
    // This only moves the highlight in the list; Return then makes the choice, so the box also
    // signals activation when the row was current before.
    list->setCurrentIndex(popup->model()->index(row, popup->modelColumn(), popup->rootModelIndex()));
    PressKey(list, Qt::Key_Return);
}

void TurnWheel(QWidget* widget, int notches)
{
    QWidget* window = widget->window();
    if (!window->isVisible())
        window->show();
    const QPointF local = QRectF(widget->rect()).center();
    // One notch is 120 units, so -2 notches give an angle delta of -240, a turn towards the
    // writer.
    QWheelEvent event(local, widget->mapToGlobal(local), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // Only a wheel of the window system passes from a widget to its
    // parents; the application does the passing.
    QSpontaneKeyEvent::setSpontaneous(&event);
    // sendEvent would clear the spontaneous mark just set, so notify is called directly.
    qApp->notify(widget, &event);
}

void GiveFocus(QWidget* widget)
{
    QWidget* window = widget->window();
    if (!window->isVisible())
        window->show();
    window->activateWindow();
    // activateWindow is only a request to the window system, while a widget gets its focus-in only
    // in the active window; this makes the window active at once.
    QApplication::setActiveWindow(window);
    widget->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
}

void TakeFocus(QWidget* widget)
{
    widget->clearFocus();
    QApplication::processEvents();
}

// Call this before the code that opens the dialog, since exec() does not return until the dialog
// is closed. The time-out counts from this call, and when it passes the action is dropped
// silently, so a test should check that it ran.
void WhenModalOpens(std::function<void(QWidget*)> action, int timeoutMs)
{
    auto* timer = new QTimer(qApp);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    // An interval of 0 fires on each pass of the event loop, including the dialog's own loop
    // inside exec().
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, clock, action = std::move(action), timeoutMs] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            // Stopped before the action runs, or a further dialog opened by the action would
            // trigger it again. deleteLater is needed because the timer owns the lambda now
            // running.
            timer->stop();
            timer->deleteLater();
            action(dialog);
        } else if (clock->elapsed() > timeoutMs) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
}
