#include "DragReorderList.h"

#include <QDropEvent>
#include <QSignalBlocker>

DragReorderList::DragReorderList(QWidget* parent)
    : QTreeWidget(parent)
{
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setDragDropMode(QAbstractItemView::InternalMove);
    setDragDropOverwriteMode(false);
    setDefaultDropAction(Qt::MoveAction);
}

int DragReorderList::DropPosition(int from, int over, DropSide side, int rowCount)
{
    // The gap the row is dropped into, counted with the row still in place.
    int gap = rowCount;
    if (side != DropSide::End && over >= 0 && over < rowCount)
        gap = side == DropSide::Below ? over + 1 : over;
    // Taking the row out first moves every later gap up by one.
    return gap > from ? gap - 1 : gap;
}

bool DragReorderList::moveRow(int from, int to)
{
    const int rows = topLevelItemCount();
    if (from < 0 || from >= rows || to < 0 || to >= rows || from == to)
        return false;
    QTreeWidgetItem* moved = topLevelItem(from);
    const bool placed = m_handler && m_handler(to, -1);
    {
        const QSignalBlocker blocker(this);
        if (!placed) {
            takeTopLevelItem(from);
            insertTopLevelItem(to, moved);
        }
        clearSelection();
    }
    // The one selection change of the finished move, with the moved row.
    setCurrentItem(moved);
    return true;
}

void DragReorderList::dropEvent(QDropEvent* event)
{
    // Only this list's own rows are moved here; the view's own handling of
    // the drop (which could make a row a child of another) is not used.
    const QList<QTreeWidgetItem*> dragged = selectedItems();
    if (event->source() != this || dragged.isEmpty()) {
        event->ignore();
        return;
    }
    const QTreeWidgetItem* target = itemAt(event->position().toPoint());
    const int over = target ? indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(target)) : -1;
    const int from = indexOfTopLevelItem(dragged.first());
    DropSide side = DropSide::End;
    switch (dropIndicatorPosition()) {
    case AboveItem:
        side = DropSide::Above;
        break;
    case BelowItem:
        side = DropSide::Below;
        break;
    case OnItem:
        side = DropSide::Onto;
        break;
    case OnViewport:
        break;
    }
    const int to = DropPosition(from, over, side, topLevelItemCount());
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
    moveRow(from, to);
}
