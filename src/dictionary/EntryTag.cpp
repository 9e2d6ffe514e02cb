/*
 * Builds entry tags, takes them apart and maps their database name to a connection. For "dbu@12"
 * the parts are "dbu" and 12, and the name leads to the address of dbu.
 */
#include "EntryTag.h"

#include "Globals.h"

QString NewEntryTag() { return QStringLiteral("db@-1"); }

QString EntryTag(const QString& databaseName, qint64 rowId)
{
    return databaseName + QLatin1Char('@') + QString::number(rowId);
}

QString EntryTagDatabaseName(const QString& tag) { return tag.section(QLatin1Char('@'), 0, 0); }

// toLongLong gives 0 for a missing or non-numeric part, so a malformed tag is not mistaken for the
// -1 of a new entry.
qint64 EntryTagRowID(const QString& tag) { return tag.section(QLatin1Char('@'), 1, 1).trimmed().toLongLong(); }

Database* EntryTagDatabase(const QString& databaseName)
{
    if (databaseName.compare(QLatin1String("db"), Qt::CaseInsensitive) == 0)
        return &db;
    if (databaseName.compare(QLatin1String("dbs"), Qt::CaseInsensitive) == 0)
        return &dbs;
    if (databaseName.compare(QLatin1String("dbu"), Qt::CaseInsensitive) == 0)
        return &dbu;
    return nullptr;
}
