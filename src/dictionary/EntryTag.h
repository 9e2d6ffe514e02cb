#pragma once

// The entry tag names one row of a Dictionary table across the three
// dictionaries: the database's name ("db", "dbs" or "dbu"), "@" and the
// row's id in decimal. The tag of the search box's "Create new ..." row,
// "db@-1", names no row and stands for a new entry.

#include <QString>

class Database;

inline constexpr qint64 NewEntryRowID = -1;
QString NewEntryTag();

// The tag of a row.
QString EntryTag(const QString& databaseName, qint64 rowId);
// The part before the first "@" (the whole tag when it has none).
QString EntryTagDatabaseName(const QString& tag);
// The part between the first and a possible second "@" as a whole number;
// 0 when it is none.
qint64 EntryTagRowID(const QString& tag);
// The connection that the name stands for (letter case ignored), nullptr
// for any other name.
Database* EntryTagDatabase(const QString& databaseName);
