#pragma once

// A query result with a current row, as the list fillers and the record-set
// export walk it: they start at the current row, step to the next row and
// leave the cursor at the end.

#include "Database.h"

class RowSetCursor {
public:
    RowSetCursor() = default;
    explicit RowSetCursor(DbRowSet rows)
        : m_rows(std::move(rows))
    {
    }

    bool AfterLastRow() const { return m_position >= m_rows.rowCount(); }
    void MoveToNextRow()
    {
        if (!AfterLastRow())
            ++m_position;
    }
    // The current row; a ProgramError past the last row.
    const DbRow& current() const;
    int position() const { return m_position; }

    // The result's columns, known also when it has no rows.
    int ColumnCount() const { return int(m_rows.columnNames().size()); }
    // The name of a column counted from 1; a ProgramError outside them.
    QString ColumnName(int column) const;

private:
    DbRowSet m_rows;
    int m_position = 0;
};
