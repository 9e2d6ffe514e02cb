#pragma once

// The program's global routines: its message and confirmation boxes, the
// row-tag lookups of popups and list boxes, and the SQL text of one row.

#include "Database.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

class QComboBox;
class QListWidget;
class QTreeWidget;
class QWidget;

// The item data role that holds a row's tag in popups and list boxes.
inline constexpr int RowTagRole = Qt::UserRole;

// The plain modal message box with one OK button.
void MsgBox(const QString& text);
// A modal caution box with the message, the explanation and "OK".
void ShowCautionMessage(const QString& message, const QString& explanation);
// The same two boxes told while the writer types a failed write: over the
// window of his field, taking no key, open until he closes them; once in
// each window a run of failures reaches (MessageService).
void MsgBoxWhileTyping(const QString& text, QWidget* field);
void ShowCautionMessageWhileTyping(const QString& message, const QString& explanation, QWidget* field);
// A modal caution box with an action button and Cancel; true only when the
// action button closed it.
bool AskConfirmation(const QString& message, const QString& explanation, const QString& actionCaption);

// The index of the first row whose tag, read as a 64-bit integer (an empty
// tag reads as 0), equals the value; -1 when none does. The control's
// selection is not changed. A missing control raises MissingObject.
qint64 PopupIndexOfRowTag(const QComboBox* popup, qint64 value);
qint64 ListBoxIndexOfRowTag(const QListWidget* listBox, qint64 value);
qint64 ListBoxIndexOfRowTag(const QTreeWidget* listBox, qint64 value);

// What kind of number a value holds: an integer of any width, a double or
// float, or none (text, booleans, NULL and everything else).
enum class NumberKind { NotANumber, Integer, Real };
NumberKind NumberKindOf(const QVariant& value);

// One row as an insertion-ordered dictionary from column name to value. An
// invalid QVariant stands for NULL.
using RowDictionary = QList<QPair<QString, QVariant>>;
// The row's columns in the order of the result.
RowDictionary RowToDictionary(const DbRow& row);

// The text of one INSERT statement of the row into the table, followed by
// the platform's line end. Numbers in a column named "id" (any letter case)
// become NULL so that the database gives the row a new key. NaN is written
// as NULL and an infinity as 9.0e+999 or -9.0e+999, which the database and
// the InsertReader read back as that infinity.
QString SQLInsertFromDictionary(const RowDictionary& row, const QString& table);

// The platform's line end: CR LF on Windows, LF elsewhere.
QString PlatformLineEnd();

// Runs an SQL text of the program's own making on db. On a database error
// it shows "DB Error: " with the message and returns false. Text read from
// a file never reaches it: the importers parse and bind.
bool dbExecuteScript(const QString& sql);
