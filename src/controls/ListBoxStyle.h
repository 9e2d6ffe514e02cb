#pragma once

// The look of the program's list boxes (a QTreeWidget of top-level rows):
// a header row with the headings, one selected row at most (or none),
// whole rows selected, no expandable rows, no sorting, no column the
// writer can move or resize, a vertical scroll bar only when needed and
// none across. Each width is a fixed width in points, or 0 for an equal
// share ("*") of what the fixed columns leave; without widths every
// column takes an equal share. It leaves dragging as the list has it.

#include <QList>
#include <QStringList>

class QWidget;

void StyleListBox(QWidget* treeWidget, const QStringList& headings, const QList<int>& widths = {});
