#pragma once

// The row selection of the genre form's list boxes as its handlers read and
// make it: one selected row or none, a row's tag (the id of its reference
// row), and rows put in by code without a selection change.

#include <QString>
#include <QStringList>

class QListWidget;
class QTreeWidget;

// The index of the selected row, -1 for none.
int SelectedRow(const QListWidget* list);
int SelectedRow(const QTreeWidget* list);

// Selects the row as the writer's click would: the list raises its
// selection change when the selection changes.
void SelectListRow(QListWidget* list, int row);
void SelectListRow(QTreeWidget* list, int row);
// Clears the selection, which raises the selection change when a row was
// selected.
void ClearListSelection(QListWidget* list);
void ClearListSelection(QTreeWidget* list);

// The tag of the row read as a 64-bit integer (0 for none).
qint64 ListRowTag(const QListWidget* list, int row);
qint64 ListRowTag(const QTreeWidget* list, int row);

// Adds a row (its cells, and its tag unless none is given) with the list's
// signals blocked. Removing every row the same way: the caller runs the
// handler the removal of a selected row calls for.
void AddListRow(QListWidget* list, const QString& text, const qint64* tag = nullptr);
void AddListRow(QTreeWidget* list, const QStringList& cells, qint64 tag);
void RemoveAllListRows(QListWidget* list);
void RemoveAllListRows(QTreeWidget* list);
