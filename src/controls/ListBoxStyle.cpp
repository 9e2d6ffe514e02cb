/*
 * Turns a tree widget into a flat, single-selection list and then sizes its columns from the
 * widths given.
 */
#include "ListBoxStyle.h"

#include <QHeaderView>
#include <QTreeWidget>

void StyleListBox(QWidget* treeWidget, const QStringList& headings, const QList<int>& widths)
{
    auto* list = static_cast<QTreeWidget*>(treeWidget);
    list->setColumnCount(int(headings.size()));
    list->setHeaderLabels(headings);
    list->setRootIsDecorated(false);
    list->setItemsExpandable(false);
    list->setUniformRowHeights(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSortingEnabled(false);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setFocusPolicy(Qt::StrongFocus);
    QHeaderView* header = list->header();
    header->setSectionsMovable(false);
    // A stretched last section would override the fixed width of the last column.
    header->setStretchLastSection(false);
    // Each index must name a column made from the headings. In a header 400 wide, widths of 120, 0
    // and 80 leave 200 for the middle column.
    for (int i = 0; i < widths.size(); ++i) {
        if (widths.at(i) > 0) {
            header->setSectionResizeMode(i, QHeaderView::Fixed);
            header->resizeSection(i, widths.at(i));
        } else {
            header->setSectionResizeMode(i, QHeaderView::Stretch);
        }
    }
}
