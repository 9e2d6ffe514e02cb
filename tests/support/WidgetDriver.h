#pragma once

// Drives real widgets in offscreen tests as a writer would: typing, keys,
// mouse presses, the mouse entering and leaving, focus, and the answer to
// a modal dialog that the code under test opens with exec().

#include <QString>

#include <functional>

class QComboBox;
class QWidget;

// Types the text into the widget, one key press and release per character.
void TypeText(QWidget* widget, const QString& text);
// Presses and releases a key (e.g. Qt::Key_Backspace, Qt::Key_Tab).
void PressKey(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// The left mouse button goes down on the widget's centre (no release).
void MouseDownOn(QWidget* widget);
// The left mouse button is released over the widget's centre.
void MouseUpOn(QWidget* widget);
// The mouse enters or leaves the widget.
void MouseEnters(QWidget* widget);
void MouseLeaves(QWidget* widget);
// A drag of the text from another application enters the widget, moves
// and drops the text near the widget's top left corner.
void DropText(QWidget* widget, const QString& text);
// An input method commits the text into the widget.
void CommitText(QWidget* widget, const QString& text);
// The writer opens the popup's list and chooses the row in it (the row
// already shown too), with the Return key, as a click would.
void ChoosePopupRow(QComboBox* popup, int row);
// Turns the mouse wheel over the widget's centre by the notches (positive:
// away from the writer, up), as the window system delivers it: the event
// goes to the widget and, where the widget does not take it, on to its
// parents. Shows the widget's window first.
void TurnWheel(QWidget* widget, int notches);
// Shows the widget's window, makes it the active window and gives the
// widget the focus.
void GiveFocus(QWidget* widget);
// Takes the focus from the widget (it gets a focus-out).
void TakeFocus(QWidget* widget);

// Runs the action on the next modal dialog once it is open (the code under
// test is then blocked in exec()). Gives up after the time-out.
void WhenModalOpens(std::function<void(QWidget* dialog)> action, int timeoutMs = 5000);
