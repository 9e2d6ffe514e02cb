#pragma once

// The statements that the export files carry, as the tests expect or
// forge them.

#include "Globals.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// The statement an export writes for a row: every column of the table in
// the schema's order, id as NULL, the given literals, NULL for every other
// column, then a line feed.
inline QString RowStatement(const QString& table, const QList<QPair<QString, QString>>& literals)
{
    QStringList names;
    QStringList values;
    for (const DbColumnInfo& c : db.TableColumns(table)) {
        names << QLatin1Char('"') + c.name + QLatin1Char('"');
        QString v = QStringLiteral("NULL");
        for (const auto& [name, literal] : literals)
            if (name == c.name)
                v = literal;
        values << v;
    }
    return QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3);\n")
        .arg(table, names.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")));
}

// INSERT INTO "<table>" ("id", <columns>) VALUES (NULL, <literals>); and a
// line feed: a statement of a file made by hand.
inline QString ForgedStatement(const char* table, const QList<QPair<const char*, const char*>>& cells)
{
    QStringList names{QStringLiteral("\"id\"")};
    QStringList values{QStringLiteral("NULL")};
    for (const auto& [name, literal] : cells) {
        names << QLatin1Char('"') + QString::fromUtf8(name) + QLatin1Char('"');
        values << QString::fromUtf8(literal);
    }
    return QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3);\n")
        .arg(QString::fromLatin1(table), names.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")));
}

// JSON's escapes of the characters the statements hold.
inline QString JsonEscaped(QString s)
{
    s.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    s.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    s.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    s.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    return s;
}
