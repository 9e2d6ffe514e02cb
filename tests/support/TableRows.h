#pragma once

// Reading the test's db back: how many rows a table holds, and every row of
// some tables as text, to compare the database before and after.

#include "Globals.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// The rows of the table that pass the condition (with its bound values).
inline qint64 CountRows(const QString& table, const QString& where = QStringLiteral("1"),
                        const QList<QVariant>& values = {})
{
    return db.SelectSQL(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table, where), values).first().int64(0);
}

// Every row of the tables in their order, one line a row:
// "<table>:<cell>|<cell>|...", NULL as "NULL".
inline QStringList TableSnapshot(const QStringList& tables)
{
    QStringList out;
    for (const QString& table : tables)
        for (const DbRow& r : db.SelectSQL(QStringLiteral("SELECT * FROM main.%1 ORDER BY rowid").arg(table))) {
            QStringList cells;
            for (int i = 0; i < r.columnCount(); ++i)
                cells << (r.isNull(i) ? QStringLiteral("NULL") : r.text(i));
            out << table + QLatin1Char(':') + cells.join(QLatin1Char('|'));
        }
    return out;
}
