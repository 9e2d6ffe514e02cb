/*
 * Reads INSERT statements from text, checks them against a table and writes them with bound
 * values. The path is read, check, insert: read applies the grammar alone and needs no database,
 * check replaces the names with the table's own spelling and adapts values for integer columns,
 * and insert puts those names into SQL. Statements must therefore have passed check before they
 * reach insert. Parser walks the text with a single position and reports the first fault with its
 * place.
 */
#include "InsertReader.h"

#include "Database.h"

#include <QSet>

#include <cmath>

namespace {

// A cursor over the text with the reader's small grammar.
class Parser {
public:
    Parser(const QString& text, const InsertReaderOptions& options)
        : m_text(text)
        , m_options(options)
    {
    }

    // Skips blanks first, so that line ends after the last statement are not taken for the start
    // of another one.
    bool atEnd()
    {
        skipBlanks();
        return m_pos >= m_text.size();
    }

    // One statement; false with m_error set on any fault.
    bool statement(InsertStatement& st)
    {
        if (!keyword(QStringLiteral("INSERT")) || !blankAfterWord() || !keyword(QStringLiteral("INTO")))
            return fail(QStringLiteral("expected INSERT INTO"));
        if (!quotedName(st.table))
            return fail(QStringLiteral("expected the table name in double quotes"));
        if (!punct(QLatin1Char('(')))
            return fail(QStringLiteral("expected ( before the column names"));
        // At least one name must follow the bracket and each comma, so both "()" and a trailing
        // comma are refused.
        do {
            QString column;
            if (!quotedName(column))
                return fail(QStringLiteral("expected a column name in double quotes"));
            st.columns << column;
        } while (punct(QLatin1Char(',')));
        if (!punct(QLatin1Char(')')))
            return fail(QStringLiteral("expected ) after the column names"));
        if (!keyword(QStringLiteral("VALUES")))
            return fail(QStringLiteral("expected VALUES"));
        if (!punct(QLatin1Char('(')))
            return fail(QStringLiteral("expected ( before the values"));
        do {
            QVariant v;
            // No message is added here because value() has already set its own.
            if (!value(v))
                return false;
            st.values << v;
        } while (punct(QLatin1Char(',')));
        if (!punct(QLatin1Char(')')))
            return fail(QStringLiteral("expected ) after the values"));
        if (!punct(QLatin1Char(';'))) {
            // The option forgives a missing semicolon only at the end of the text; between two
            // statements it is still required.
            if (!(m_options.finalSemicolonOptional && atEnd()))
                return fail(QStringLiteral("expected ; after the statement"));
        }
        return true;
    }

    QString error() const { return m_error; }

private:
    bool fail(const QString& what)
    {
        // The first message stays if fail is called again. m_pos counts from 0 and the message
        // from 1, so a fault at the very start reads "at character 1".
        if (m_error.isEmpty())
            m_error = what + QStringLiteral(" at character %1").arg(m_pos + 1);
        return false;
    }

    static bool isBlank(QChar c)
    {
        return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n');
    }

    void skipBlanks()
    {
        while (m_pos < m_text.size() && isBlank(m_text.at(m_pos)))
            ++m_pos;
    }

    // The words INSERT and INTO must stand apart.
    bool blankAfterWord() const { return m_pos < m_text.size() && isBlank(m_text.at(m_pos)); }

    // Moves past the word only on a full match. value() relies on this: it tries NULL first and,
    // when that fails, reads a number from the same place.
    bool keyword(const QString& word)
    {
        skipBlanks();
        if (m_text.mid(m_pos, word.size()).compare(word, Qt::CaseInsensitive) != 0)
            return false;
        const qsizetype end = m_pos + word.size();
        // The word must end here: "NULLS" or "INTO_x" does not pass for the keyword at its start.
        if (end < m_text.size() && (m_text.at(end).isLetterOrNumber() || m_text.at(end) == QLatin1Char('_')))
            return false;
        m_pos = end;
        return true;
    }

    // Consumes the character only when it matches, which lets the comma serve as the loop
    // condition in statement().
    bool punct(QChar c)
    {
        skipBlanks();
        if (m_pos < m_text.size() && m_text.at(m_pos) == c) {
            ++m_pos;
            return true;
        }
        return false;
    }

    bool quotedName(QString& name)
    {
        skipBlanks();
        if (m_pos >= m_text.size() || m_text.at(m_pos) != QLatin1Char('"'))
            return false;
        ++m_pos;
        name.clear();
        while (m_pos < m_text.size()) {
            const QChar c = m_text.at(m_pos++);
            if (c != QLatin1Char('"')) {
                name += c;
                continue;
            }
            // With the option, "a""b" is the name a"b. Without it the name ends at the second
            // quote, and the caller then fails on the third.
            if (m_options.doubledQuotesInNames && m_pos < m_text.size() && m_text.at(m_pos) == QLatin1Char('"')) {
                name += c;
                ++m_pos;
                continue;
            }
            // An empty name "" is refused like one that is never closed.
            return !name.isEmpty();
        }
        return false;
    }

    // ASCII digits only; QChar::isDigit would also accept the digits of other scripts.
    static bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

    // Returns how many digits were passed, so callers take 0 as "a digit was required here".
    qsizetype digits()
    {
        const qsizetype start = m_pos;
        while (m_pos < m_text.size() && isDigit(m_text.at(m_pos)))
            ++m_pos;
        return m_pos - start;
    }

    // Sets a QString, an invalid QVariant, a qint64 or a double, depending on how the value is
    // written: '12' is text, 12 an integer, and 12.0 and 1e3 are doubles.
    bool value(QVariant& v)
    {
        skipBlanks();
        if (m_pos >= m_text.size())
            return fail(QStringLiteral("expected a value"));
        const QChar c = m_text.at(m_pos);
        if (c == QLatin1Char('\'')) {
            ++m_pos;
            QString text;
            while (m_pos < m_text.size()) {
                const QChar t = m_text.at(m_pos++);
                if (t != QLatin1Char('\'')) {
                    text += t;
                    continue;
                }
                // Two quotes in a row stand for one: 'it''s' reads as it's. A single quote closes
                // the text, so '' is an empty text and not NULL.
                if (m_pos < m_text.size() && m_text.at(m_pos) == QLatin1Char('\'')) {
                    text += t;
                    ++m_pos;
                    continue;
                }
                v = text;
                return true;
            }
            return fail(QStringLiteral("a text without its closing quote"));
        }
        if (keyword(QStringLiteral("NULL"))) {
            // The invalid QVariant stands for NULL, and check depends on it: a column id may carry
            // no other value.
            v = QVariant();
            return true;
        }
        // The start is taken before the sign, so that "-5" is converted as a whole.
        const qsizetype start = m_pos;
        if (c == QLatin1Char('-') || (m_options.plusSign && c == QLatin1Char('+')))
            ++m_pos;
        if (digits() == 0)
            return fail(QStringLiteral("expected NULL, a number or a quoted text"));
        bool whole = true;
        if (m_pos < m_text.size() && m_text.at(m_pos) == QLatin1Char('.')) {
            ++m_pos;
            whole = false;
            if (digits() == 0)
                return fail(QStringLiteral("expected digits after the point"));
        }
        if (m_pos < m_text.size() && (m_text.at(m_pos) == QLatin1Char('e') || m_text.at(m_pos) == QLatin1Char('E'))) {
            ++m_pos;
            whole = false;
            if (m_pos < m_text.size() && (m_text.at(m_pos) == QLatin1Char('+') || m_text.at(m_pos) == QLatin1Char('-')))
                ++m_pos;
            if (digits() == 0)
                return fail(QStringLiteral("expected digits in the exponent"));
        }
        // A number runs into the next comma, bracket or blank, nothing else.
        if (m_pos < m_text.size()) {
            const QChar next = m_text.at(m_pos);
            // Refuses such input as "12abc", which would otherwise be read as 12 with letters left
            // over.
            if (!isBlank(next) && next != QLatin1Char(',') && next != QLatin1Char(')'))
                return fail(QStringLiteral("expected NULL, a number or a quoted text"));
        }
        const QString number = m_text.mid(start, m_pos - start);
        bool ok = false;
        if (whole) {
            // 9223372036854775807 still fits and stays exact; 9223372036854775808 fails here and
            // goes on as a double.
            const qint64 n = number.toLongLong(&ok);
            if (ok) {
                v = n;
                return true;
            }
            // A whole number beyond 64 bits is a double, as the database
            // reads it.
        }
        const double d = number.toDouble(&ok);
        // A number too large for a double is an infinity, as the database
        // reads it (the writer's form of an infinity).
        if (!ok && !std::isinf(d))
            return fail(QStringLiteral("a number out of range"));
        v = d;
        return true;
    }

    // References, not copies: the text and the options must outlive the parser, as they do in
    // InsertReader::read.
    const QString& m_text;
    const InsertReaderOptions& m_options;
    qsizetype m_pos = 0;
    QString m_error;
};

// The value as an integer column is to store it. A text that the column
// would take as a number (SQLite's affinity decides) is that number; a
// number beyond the 64-bit range (an infinity above all) is the nearest
// limit, as SQLite reads it, so that no reader meets a number no integer
// holds and the links that hold one match their keys.
QVariant integerColumnValue(const QVariant& value, const Database& database)
{
    QVariant v = value;
    if (v.metaType().id() == QMetaType::QString) {
        const QVariant number = database.NumberInText(v.toString());
        // Text that is no number stays text, even in an integer column.
        if (!number.isValid())
            return v;
        v = number;
    }
    if (v.metaType().id() == QMetaType::Double) {
        const double d = v.toDouble();
        // The bound is 2^63, one more than the largest qint64, and is exact as a double, hence >=
        // and not >. Doubles below it in size are left as they are.
        if (!std::isfinite(d) || std::fabs(d) >= 9223372036854775808.0)
            return Int64FromReal(d);
    }
    return v;
}

} // namespace

InsertReader::InsertReader(InsertReaderOptions options)
    : m_options(options)
{
}

bool InsertReader::read(const QString& text, QList<InsertStatement>& statements, QString* error) const
{
    statements.clear();
    Parser parser(text, m_options);
    // Statements are gathered apart and handed over only at the end: a fault in the tenth leaves
    // the caller with an empty list, not with the first nine. Text that is empty or blank succeeds
    // with no statements.
    QList<InsertStatement> read;
    while (!parser.atEnd()) {
        InsertStatement st;
        if (!parser.statement(st)) {
            if (error)
                *error = parser.error();
            return false;
        }
        read << st;
    }
    statements = std::move(read);
    return true;
}

// Rewrites the statements in place while checking them. After a refusal the earlier ones may
// already be changed and the later ones are unchecked, so the list is not to be inserted.
bool InsertReader::check(QList<InsertStatement>& statements, const QString& table, const Database& database,
                         QString* error)
{
    auto refuse = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    if (!database.hasTable(table))
        return refuse(QStringLiteral("no table %1").arg(table));
    // The two lists run in parallel: whole.at(k) belongs to the column own.at(k).
    QStringList own;
    QList<bool> whole; // the column keeps integers (its type names INT)
    for (const DbColumnInfo& c : database.TableColumns(table)) {
        own << c.name;
        // SQLite gives integer affinity by the same test, so BIGINT counts, and so does a type
        // such as POINT.
        whole << c.type.contains(QLatin1String("INT"), Qt::CaseInsensitive);
    }

    for (InsertStatement& st : statements) {
        if (st.table.compare(table, Qt::CaseInsensitive) != 0)
            return refuse(QStringLiteral("a statement for the table %1").arg(st.table));
        // The parser does not compare the two counts; from here on one index serves both lists.
        if (st.columns.size() != st.values.size())
            return refuse(QStringLiteral("%1 columns but %2 values").arg(st.columns.size()).arg(st.values.size()));
        QSet<QString> seen;
        for (int i = 0; i < st.columns.size(); ++i) {
            qsizetype at = -1;
            for (qsizetype k = 0; k < own.size() && at < 0; ++k)
                if (own.at(k).compare(st.columns.at(i), Qt::CaseInsensitive) == 0)
                    at = k;
            if (at < 0)
                return refuse(QStringLiteral("no column %1 in %2").arg(st.columns.at(i), table));
            const QString name = own.at(at);
            // Names match whatever their letter case, so "Word" and "WORD" in one statement are
            // the same column twice.
            if (seen.contains(name.toLower()))
                return refuse(QStringLiteral("the column %1 twice").arg(name));
            seen.insert(name.toLower());
            // NULL is allowed for id, and it is what SQLInsertFromDictionary writes for a numeric
            // one; the database then assigns the key.
            if (name.compare(QLatin1String("id"), Qt::CaseInsensitive) == 0 && st.values.at(i).isValid())
                return refuse(QStringLiteral("a value for id"));
            // From here on the name is the table's own and not the one in the text, which matters
            // because insert places it in the SQL.
            st.columns[i] = name;
            if (whole.at(at))
                st.values[i] = integerColumnValue(st.values.at(i), database);
        }
        st.table = table;
    }
    return true;
}

// Names cannot be bound in SQL, so they go into the text in double quotes, while values are bound
// in column order. Columns id and name of table t give INSERT INTO "t" ("id", "name") VALUES (?,
// ?).
void InsertReader::insert(Database& database, const InsertStatement& statement)
{
    QStringList names;
    QStringList marks;
    for (const QString& c : statement.columns) {
        names << QLatin1Char('"') + c + QLatin1Char('"');
        marks << QStringLiteral("?");
    }
    // One arg call with all three strings fills the places in a single pass, so a "%2" inside a
    // name is not replaced in turn.
    database.ExecuteSQL(QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
                            .arg(statement.table, names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                        statement.values);
}
