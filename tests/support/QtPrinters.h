/*
 * Overloads that GoogleTest finds by argument-dependent lookup, which is why they stand in the
 * global namespace beside Qt's types.
 */
#pragma once

// Readable Qt values in GoogleTest's failure messages.

#include <QString>
#include <QStringList>
#include <QVariant>

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QVariant& v, std::ostream* os)
{
    // The type name precedes the value so that the number 1 and the text "1" print differently.
    if (!v.isValid())
        *os << "NULL";
    else
        *os << v.typeName() << ' ' << v.toString().toStdString();
}
inline void PrintTo(const QStringList& l, std::ostream* os)
{
    *os << '{';
    for (const QString& s : l) {
        PrintTo(s, os);
        *os << ", ";
    }
    *os << '}';
}
