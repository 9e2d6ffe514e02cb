#pragma once

// What a test reads of the windows a press opened and of a list's rows.

#include <QApplication>
#include <QList>
#include <QListWidget>
#include <QStringList>
#include <QTreeWidget>
#include <QWidget>

// The visible top-level windows of the class, in no particular order.
template <class W>
QList<W*> OpenWindows()
{
    QList<W*> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<W*>(w); window && window->isVisible())
            windows << window;
    return windows;
}

// The texts of a list's rows, in order.
inline QStringList ListRows(const QListWidget* list)
{
    QStringList rows;
    for (int i = 0; i < list->count(); ++i)
        rows << list->item(i)->text();
    return rows;
}

// The cells of a tree list's top-level rows, each row's joined by blanks
// and trimmed: "1-3 caption \u2713".
inline QStringList TreeRows(const QTreeWidget* list)
{
    QStringList rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = list->topLevelItem(i);
        QStringList cells;
        for (int c = 0; c < item->columnCount(); ++c)
            cells << item->text(c);
        rows << cells.join(QLatin1Char(' ')).trimmed();
    }
    return rows;
}
