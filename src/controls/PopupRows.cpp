/*
 * Changes popup rows with signals blocked and reads their tags back, with 0 for a row out of
 * range.
 */
#include "PopupRows.h"

#include "GlobalRoutines.h"

#include <QComboBox>
#include <QSignalBlocker>

void AddPopupRow(QComboBox* popup, const QString& text, qint64 tag)
{
    InsertPopupRow(popup, popup->count(), text, tag);
}

void InsertPopupRow(QComboBox* popup, int position, const QString& text, qint64 tag)
{
    const QSignalBlocker blocker(popup);
    const int selected = popup->currentIndex();
    popup->insertItem(position, text, QVariant::fromValue<qint64>(tag));
    // With row 2 selected, inserting at 1 or 2 selects 3, and inserting at 3 keeps 2.
    popup->setCurrentIndex(selected < 0 ? -1 : (position <= selected ? selected + 1 : selected));
}

void RemoveAllPopupRows(QComboBox* popup)
{
    const QSignalBlocker blocker(popup);
    popup->clear();
}

qint64 PopupRowTag(const QComboBox* popup, int row)
{
    if (row < 0 || row >= popup->count())
        return 0;
    return popup->itemData(row, RowTagRole).toLongLong();
}
