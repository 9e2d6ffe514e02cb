/*
 * Sets up a list widget for showing hits and appends rows that carry their entry tag under
 * RowTagRole.
 */
#include "HitList.h"

#include "GlobalRoutines.h"

#include <QListWidget>

void StyleHitList(QWidget* listWidget)
{
    // The cast is unchecked, so the widget passed in must be a QListWidget.
    auto* list = static_cast<QListWidget*>(listWidget);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setDragDropMode(QAbstractItemView::NoDragDrop);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The view may then take one row's size for all, so the rows of a list need the same height.
    list->setUniformItemSizes(true);
}

void AddHitRow(QListWidget* list, const QString& text, const QString& tag, int rowHeight)
{
    // Passing the list to the constructor appends the row and makes the list its owner.
    auto* row = new QListWidgetItem(text, list);
    row->setData(RowTagRole, tag);
    row->setSizeHint(QSize(0, rowHeight));
}
