#pragma once

// A list box (top-level rows only) whose rows the writer drags to another
// place. A finished move goes through moveRow, a drop as well as a call:
// the handler (DragReorderRows) learns first the row's new position and
// the parent row (-1: the top level); when it answers false the list moves
// the row itself. Then the moved row is selected at its new place, which
// raises the list's selection change once; its handler must not take rows
// out of the list before it has returned, as the list is still selecting
// the moved one. Rows cannot be dropped onto other rows, only between them.

#include <QTreeWidget>

#include <functional>

class DragReorderList : public QTreeWidget {
    Q_OBJECT

public:
    explicit DragReorderList(QWidget* parent = nullptr);

    // The handler of a finished move: the new position, the parent row;
    // true when it has placed the row itself.
    using DragReorderRows = std::function<bool(qint64 position, qint64 parentRow)>;
    void setDragReorderRows(DragReorderRows handler) { m_handler = std::move(handler); }

    // Moves the row from one position to another (both counted among the
    // rows as they stand before the move). False for a position outside
    // the rows or a move onto itself, which change nothing.
    bool moveRow(int from, int to);

    // Where the drop indicator stands: above, below or on the row `over`,
    // or below every row.
    enum class DropSide { Above, Below, Onto, End };
    // Where a row dragged from `from` lands when it is dropped at the side
    // of the row `over`: its position after the move. A drop onto a row
    // counts as above it.
    static int DropPosition(int from, int over, DropSide side, int rowCount);

protected:
    void dropEvent(QDropEvent* event) override;

private:
    DragReorderRows m_handler;
};
