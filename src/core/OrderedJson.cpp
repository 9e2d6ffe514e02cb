/*
 * Builds JSON text by hand: CompactJsonObject joins the members in list order and passes names and
 * values alike through JsonString, which quotes and escapes one text.
 */
#include "OrderedJson.h"

QString JsonString(const QString& text)
{
    QString out;
    out.reserve(text.size() + 2);
    out += QLatin1Char('"');
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '"':
            out += QStringLiteral("\\\"");
            break;
        case '\\':
            out += QStringLiteral("\\\\");
            break;
        case '\n':
            out += QStringLiteral("\\n");
            break;
        case '\r':
            out += QStringLiteral("\\r");
            break;
        case '\t':
            out += QStringLiteral("\\t");
            break;
        case '\b':
            out += QStringLiteral("\\b");
            break;
        case '\f':
            out += QStringLiteral("\\f");
            break;
        default:
            if (c.unicode() < 0x20)
                out += QStringLiteral("\\u%1").arg(int(c.unicode()), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    out += QLatin1Char('"');
    return out;
}

QString CompactJsonObject(const JsonStringMembers& members)
{
    QString out = QStringLiteral("{");
    bool first = true;
    for (const auto& [name, value] : members) {
        if (!first)
            out += QLatin1Char(',');
        first = false;
        out += JsonString(name) + QLatin1Char(':') + JsonString(value);
    }
    out += QLatin1Char('}');
    return out;
}
