#pragma once

// Rows put into a popup by code. QComboBox selects row 0 by itself when a
// row goes into an empty popup; these helpers add, insert and remove rows
// with the popup's signals blocked and leave the selection as it was (none
// stays none), so that filling a popup raises no selection change and
// writes nothing. The selection that the code then makes is a change as
// any other.

#include <QString>

class QComboBox;

// Adds a row at the end with the tag (RowTagRole, a 64-bit integer).
void AddPopupRow(QComboBox* popup, const QString& text, qint64 tag);
// Inserts a row at the position with the tag; the selected row stays the
// same row.
void InsertPopupRow(QComboBox* popup, int position, const QString& text, qint64 tag);
// Removes every row; no row is selected afterwards.
void RemoveAllPopupRows(QComboBox* popup);
// The tag of a row read as a 64-bit integer (0 for none or -1).
qint64 PopupRowTag(const QComboBox* popup, int row);
