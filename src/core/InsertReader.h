#pragma once

// The strict reader of the INSERT statements that the export files carry.
// A file's text never becomes SQL: the reader accepts only
//   INSERT INTO "Table" ("col", ...) VALUES (value, ...);
// with literal values (NULL, a number, a quoted text; a whole number beyond
// 64 bits reads as a double and one too large for a double, 9.0e+999 say,
// as an infinity, as SQLite reads them), checks every name
// against the table's own columns, and the rows are then inserted with the
// program's own statement and bound values.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class Database;

struct InsertStatement {
    QString table;
    QStringList columns;
    QList<QVariant> values; // invalid QVariant for NULL, qint64, double or QString
};

struct InsertReaderOptions {
    // "" inside a quoted name stands for one double quote.
    bool doubledQuotesInNames = false;
    // The last statement may end without its semicolon.
    bool finalSemicolonOptional = false;
    // A number may begin with "+" as well as "-".
    bool plusSign = false;
};

class InsertReader {
public:
    explicit InsertReader(InsertReaderOptions options = {});

    // Reads every statement of the text. All or nothing: on the first fault
    // it returns false with a description in error and no statements.
    bool read(const QString& text, QList<InsertStatement>& statements, QString* error = nullptr) const;

    // Checks read statements against the table in the database: each names
    // that table (letter case ignored), only columns the table has, none
    // twice, as many values as columns, and NULL for the column id. The
    // names are then spelled as the database has them; for an integer
    // column a text that SQLite takes as a number becomes that number, and
    // a number beyond the 64-bit range the nearest limit.
    static bool check(QList<InsertStatement>& statements, const QString& table, const Database& database,
                      QString* error = nullptr);

    // Inserts one checked statement with bound values; raises DbError.
    static void insert(Database& database, const InsertStatement& statement);

private:
    InsertReaderOptions m_options;
};
