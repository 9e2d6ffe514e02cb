/*
 * Puts list widgets and tree widgets behind the same small set of overloads, so that a handler
 * works with row numbers and tags instead of items. Selecting and clearing raise the lists'
 * signals; adding and removing rows do not.
 */
#include "GenreLists.h"

#include "GlobalRoutines.h"

#include <QListWidget>
#include <QSignalBlocker>
#include <QTreeWidget>

int SelectedRow(const QListWidget* list)
{
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.first());
}

int SelectedRow(const QTreeWidget* list)
{
    // Only top-level items count as rows: a selected child item would give -1 as well.
    const QList<QTreeWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->indexOfTopLevelItem(selected.first());
}

void SelectListRow(QListWidget* list, int row)
{
    // A row outside the list, -1 included, has no item, and the selection then stays as it is.
    if (QListWidgetItem* item = list->item(row))
        list->setCurrentItem(item, QItemSelectionModel::ClearAndSelect);
}

void SelectListRow(QTreeWidget* list, int row)
{
    if (QTreeWidgetItem* item = list->topLevelItem(row))
        list->setCurrentItem(item, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void ClearListSelection(QListWidget* list) { list->clearSelection(); }
void ClearListSelection(QTreeWidget* list) { list->clearSelection(); }

qint64 ListRowTag(const QListWidget* list, int row)
{
    const QListWidgetItem* item = list->item(row);
    return item ? item->data(RowTagRole).toLongLong() : 0;
}

qint64 ListRowTag(const QTreeWidget* list, int row)
{
    const QTreeWidgetItem* item = list->topLevelItem(row);
    return item ? item->data(0, RowTagRole).toLongLong() : 0;
}

void AddListRow(QListWidget* list, const QString& text, const qint64* tag)
{
    // The blocker puts back the state it found, so a call made while the list is already blocked
    // does not unblock it.
    const QSignalBlocker blocker(list);
    auto* item = new QListWidgetItem(text);
    // A row without a tag holds an invalid QVariant under the role, which ListRowTag reads as 0.
    if (tag)
        item->setData(RowTagRole, *tag);
    list->addItem(item);
}

void AddListRow(QTreeWidget* list, const QStringList& cells, qint64 tag)
{
    const QSignalBlocker blocker(list);
    auto* item = new QTreeWidgetItem(cells);
    item->setData(0, RowTagRole, tag);
    list->addTopLevelItem(item);
}

void RemoveAllListRows(QListWidget* list)
{
    const QSignalBlocker blocker(list);
    list->clear();
}

void RemoveAllListRows(QTreeWidget* list)
{
    const QSignalBlocker blocker(list);
    list->clear();
}
