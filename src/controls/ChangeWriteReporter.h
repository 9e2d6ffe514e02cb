#pragma once

// The one reporter of the writes made at every change: each keystroke of a
// bound control, each edit of a grid cell, each flag ticked in a dialog.
// Such a write runs again with the whole value at the next change, so a
// failure needs telling once, not once per key. A read-only file or a full
// disk fails every field alike, so one run of failures spans the fields of
// every window, and it is told once in each window where it happens: the
// first failure shows "DB Error: " with the database's message over its
// field's window, the failures after it in that window show nothing, and a
// failure in another window is told over that one, in place of the box
// still open (MessageService keeps the run's rules). The run ends with the
// next write that stores. A write into a record deleted in another window,
// which stores nothing at every key alike, is a failure of the same kind
// (Gone).
//
// The writer is typing when he hears it, and goes on typing: the message
// goes over the window of the field whose write failed and takes no key,
// so that every key stays in his field; it stays open until he closes it.
//
// A write started by a button (a save, a delete, an import) does not go
// through here: it reports each of its failures itself, modally.

#include <functional>

class DbError;
class QString;
class QWidget;

namespace ChangeWriteReporter {

// Runs the write of the field (the control, or the form, whose change it
// stores). A DbError it raises is reported through Failed; a write that
// returns normally ends the run of failures through Succeeded. True when
// the write stored. Failures other than DbError pass to the caller.
bool Run(QWidget* field, const std::function<void()>& write);

// Runs a write into the row of one record that returns the rows it
// changed: none changed means the record is gone (deleted in another
// window), told through Gone with the message and its explanation. True
// when the write stored.
bool RunOnRecord(QWidget* field, const std::function<int()>& write, const QString& message,
                 const QString& explanation);

// A per-change write of the field found its record gone and stored
// nothing: shows the caution message and its explanation over the field's
// window when it is the first failure of the run there, else nothing. Such
// a write fails at every change alike, as a failed one does, so it is a
// failure of the same run.
void Gone(QWidget* field, const QString& message, const QString& explanation);

// A per-change write of the field failed: shows "DB Error: " + the message
// over the field's window when it is the first failure of the run there,
// else nothing.
void Failed(QWidget* field, const DbError& e);
// The same with another prefix: a per-change write whose lookup failed
// ("Error: ") is a failure of the same run.
void Failed(QWidget* field, const DbError& e, const QString& prefix);

// A per-change write stored: the next failure is told again.
void Succeeded();

} // namespace ChangeWriteReporter
