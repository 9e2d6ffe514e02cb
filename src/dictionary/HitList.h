#pragma once

// The lists that show search hits (the search box's drop-down and the
// results window's list): one column, one row chosen at a time, no
// dragging, a vertical scroll bar only when needed; each row a caption
// with its entry tag as the row tag.

#include <QString>

class QListWidget;
class QWidget;

void StyleHitList(QWidget* listWidget);
// Appends a row of the height.
void AddHitRow(QListWidget* list, const QString& text, const QString& tag, int rowHeight);
