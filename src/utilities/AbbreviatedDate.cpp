#include "AbbreviatedDate.h"

#include <QList>

namespace {

// A piece of a date format: a run of one field letter, or literal text
// (quoted parts kept with their quotes).
struct Piece {
    bool field;
    QString text;
};

bool isFieldLetter(QChar c)
{
    return c == QLatin1Char('d') || c == QLatin1Char('M') || c == QLatin1Char('y');
}

QList<Piece> split(const QString& format)
{
    QList<Piece> pieces;
    const auto addLiteral = [&](const QString& t) {
        if (!pieces.isEmpty() && !pieces.last().field)
            pieces.last().text += t;
        else
            pieces.append({false, t});
    };
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format.at(i);
        if (c == QLatin1Char('\'')) {
            qsizetype j = i + 1;
            while (j < format.size()) {
                if (format.at(j) == QLatin1Char('\'')) {
                    if (j + 1 < format.size() && format.at(j + 1) == QLatin1Char('\'')) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            addLiteral(format.mid(i, j + 1 - i));
            i = j + 1;
        } else if (isFieldLetter(c)) {
            qsizetype j = i;
            while (j < format.size() && format.at(j) == c)
                ++j;
            pieces.append({true, format.mid(i, j - i)});
            i = j;
        } else {
            addLiteral(QString(c));
            ++i;
        }
    }
    return pieces;
}

bool isWeekday(const Piece& p) { return p.field && p.text.at(0) == QLatin1Char('d') && p.text.size() >= 3; }

} // namespace

QString AbbreviatedDate(const QDate& date, const QLocale& locale)
{
    QList<Piece> pieces = split(locale.dateFormat(QLocale::LongFormat));
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (!isWeekday(pieces.at(i)))
            continue;
        // The weekday goes with the separator that joins it to the rest.
        if (i + 1 < pieces.size() && !pieces.at(i + 1).field)
            pieces.remove(i, 2);
        else if (i > 0 && !pieces.at(i - 1).field)
            pieces.remove(--i, 2);
        else
            pieces.remove(i);
        --i;
    }
    QString format;
    for (Piece& p : pieces) {
        if (p.field && p.text == QLatin1String("MMMM"))
            p.text.chop(1);
        format += p.text;
    }
    return locale.toString(date, format.trimmed());
}
