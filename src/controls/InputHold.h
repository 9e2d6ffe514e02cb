#pragma once

// Holds the writer's input to a window while code refills the window's
// controls and yields to the event loop between them. A key typed into a
// field that is not refilled yet would otherwise change that field's old
// text, and the change would be stored into the record the form already
// names: the previous record's text in the new one.
//
//     {
//         InputHold hold(form);              // holds input to form's window
//         for (QWidget* control : controls) {
//             refill(control);
//             InputHold::Yield();            // paints and runs timers
//         }
//     }                                      // the held input goes on now
//
// While a hold of a window is alive, the keys, mouse presses, releases and
// moves, wheel turns, touches, context-menu requests, input-method text
// and drops that reach a widget of that window are not handled: they wait
// in their order, never dropped, and reach their widgets once the last
// hold of the window has ended and the code that made it has returned to
// the event loop, so they change the refilled controls of the new record.
// Input that comes while held input waits queues up behind it.
//
// Yield() lets the event loop run once without the platform's user input
// (which stays in the platform's own queue while any hold is alive) and
// with every other event: paints, timers, window and socket events. Holds
// nest; a hold of one window leaves the input of every other window
// alone, so a message box shown during the fill answers as usual.
//
// Nothing refuses a write: a control whose record key moved without a
// refill stores the writer's next keystrokes at once.
//
// Every fill that yields after its record key changed takes a hold: the
// form's fill and clear walks, the radio group's own fill, a tool's own
// load that yields between its controls. User-interface thread only.

class QWidget;

class InputHold {
public:
    // Holds the input of the window that holds the widget.
    explicit InputHold(QWidget* widget);
    ~InputHold();
    InputHold(const InputHold&) = delete;
    InputHold& operator=(const InputHold&) = delete;

    // One pass of the event loop that holds the writer's input while any
    // hold is alive (and is a plain pass otherwise).
    static void Yield();

    // True while a hold of the widget's window is alive.
    static bool IsHeld(const QWidget* widget);

private:
    // Only a key: the window may go while the hold lives.
    const QWidget* m_window;
};
