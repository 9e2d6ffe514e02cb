/*
 * Reads the row and column names a cursor stands on and turns a request outside the result into a
 * ProgramError; columns count from 1.
 */
#include "RowSetCursor.h"

#include "Errors.h"

const DbRow& RowSetCursor::current() const
{
    if (AfterLastRow())
        throw ProgramError(QStringLiteral("The record set has no current row."));
    return m_rows.row(m_position);
}

QString RowSetCursor::ColumnName(int column) const
{
    if (column < 1 || column > ColumnCount())
        throw ProgramError(QStringLiteral("The record set has no column %1.").arg(column));
    return m_rows.columnNames().at(column - 1);
}
