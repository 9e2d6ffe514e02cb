#pragma once

// A compact JSON object of string members written in the order given. The
// export files list their members in a fixed order, and QJsonObject sorts
// its keys, so they are written here.

#include <QList>
#include <QPair>
#include <QString>

using JsonStringMembers = QList<QPair<QString, QString>>;

// {"name":"value",...} with no blank between tokens. Quotes, backslashes and
// control characters are escaped as JSON requires; every other character,
// beyond ASCII too, stands as it is.
QString CompactJsonObject(const JsonStringMembers& members);

// The text as a JSON string, quotes included.
QString JsonString(const QString& text);
