#pragma once

// The program's one wrapper over SQLCipher's C API. Nothing else in the
// program calls sqlite3_* directly: every statement is prepared with "?"
// placeholders and its values are bound, so no text of the writer or of a
// file ever becomes SQL.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <stdexcept>
#include <vector>

struct sqlite3;
class StatementCache;
class Database;

// A database failure. It carries the database's own message text, which the
// handlers show after "Error: " or "DB Error: ".
class DbError : public std::runtime_error {
public:
    DbError(const QString& message, int code);
    QString message() const { return m_message; }
    // The SQLite result code (primary code in the low byte).
    int code() const { return m_code; }
    // The file is not a database, or the key does not open it.
    bool isNotADatabase() const;

private:
    QString m_message;
    int m_code;
};

// A number as a 64-bit integer, converted as SQLite converts one: the
// whole part, held at the 64-bit limits beyond them (the infinities
// included), and 0 for NaN.
qint64 Int64FromReal(double value);

// One row of a result. Columns are found by name ignoring letter case (a
// column called ID counts as "id"); NULL reads as "" or 0, and a number
// beyond the 64-bit range read as an integer as the nearest limit.
class DbRow {
public:
    DbRow(std::shared_ptr<const QStringList> names, QList<QVariant> values);

    int columnCount() const { return int(m_values.size()); }
    QString columnName(int index) const { return m_names->at(index); }
    // -1 when the row has no such column.
    int indexOf(const QString& name) const;
    bool hasColumn(const QString& name) const { return indexOf(name) >= 0; }

    // The raw value: an invalid QVariant for NULL, otherwise qlonglong,
    // double, QString or QByteArray as the database stored it.
    QVariant value(int index) const;
    QVariant value(const QString& name) const;
    bool isNull(int index) const;
    bool isNull(const QString& name) const;

    QString text(int index) const;
    QString text(const QString& name) const;
    qint64 int64(int index) const;
    qint64 int64(const QString& name) const;
    double real(int index) const;
    double real(const QString& name) const;

private:
    const QVariant& at(const QString& name) const;

    std::shared_ptr<const QStringList> m_names;
    QList<QVariant> m_values;
};

// The rows of one query, read completely when the query runs, so that a
// result never holds a statement open. It can be counted and walked.
class DbRowSet {
public:
    DbRowSet() = default;
    DbRowSet(std::shared_ptr<const QStringList> names, std::vector<DbRow> rows);

    int rowCount() const { return int(m_rows.size()); }
    bool isEmpty() const { return m_rows.empty(); }
    const QStringList& columnNames() const;
    const DbRow& row(int index) const { return m_rows.at(size_t(index)); }
    const DbRow& first() const { return m_rows.front(); }

    std::vector<DbRow>::const_iterator begin() const { return m_rows.begin(); }
    std::vector<DbRow>::const_iterator end() const { return m_rows.end(); }

private:
    std::shared_ptr<const QStringList> m_names;
    std::vector<DbRow> m_rows;
};

// The column of a table as the database reports it (PRAGMA table_info).
struct DbColumnInfo {
    QString name;
    QString type;
    bool notNull = false;
    QString defaultValue; // the SQL text of the default, empty for none
    bool primaryKey = false;
};

// One statement of the program's own SQL, prepared once by whoever keeps
// it (a bound control keeps its UPDATE) and run many times with new values,
// with no SQL text made or looked up per run. It belongs to the connection
// it was prepared on: when that connection closes, the statement is
// finalized and the object no longer counts as prepared on any connection,
// so that its keeper prepares it anew. Copies share the statement.
class DbStatement {
public:
    DbStatement() = default;
    // Prepared on this connection, which is open.
    bool isPreparedOn(const Database& database) const;
    // Runs it with the values bound in order and returns the number of rows
    // it changed (0 for an UPDATE whose key no row has); a failure raises
    // DbError and leaves the statement ready for the next run.
    int execute(const QList<QVariant>& values);

private:
    friend class Database;
    struct State;
    explicit DbStatement(std::shared_ptr<State> state);
    std::shared_ptr<State> m_state;
};

class Database {
public:
    Database();
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    Database(Database&& other) noexcept;
    Database& operator=(Database&& other) noexcept;

    // The file the next Connect opens.
    void setDatabaseFile(const QString& path) { m_path = path; }
    QString databaseFile() const { return m_path; }
    // The encryption key, handed to sqlite3_key with its length; empty means
    // no key. It is never written into SQL text and never logged.
    void setEncryptionKey(const QByteArray& key) { m_key = key; }
    bool hasEncryptionKey() const { return !m_key.isEmpty(); }

    // Opens the existing file. False when it cannot be opened, or when it
    // is not a database or the key does not open it. Other failures (a busy
    // or locked file) leave it connected: the first statement reports them.
    bool Connect();
    // Opens the existing file for reading only: nothing done on this
    // connection writes to the file, and a journal beside it is never
    // rolled back. Stricter than Connect: true only once a read of the file
    // under the key has returned its row, so that a busy, locked or
    // unreadable file counts as not opened.
    bool ConnectReadOnly();
    // Whether the file opens under the key, tried on a copy of it with its
    // -journal and -wal companions, so that SQLite's recovery of a journal
    // never acts on the file itself before it is known to open.
    bool OpensAsCopy() const;
    // Creates a new, empty database file and connects to it.
    bool CreateDatabase();
    void Close();
    bool isConnected() const { return m_handle != nullptr; }

    // Runs a query with bound values and returns all of its rows.
    DbRowSet SelectSQL(const QString& sql, const QList<QVariant>& values = {}) const;
    // Runs one statement with bound values and returns the number of rows
    // it changed (an INSERT, UPDATE or DELETE; 0 for any other statement),
    // counted as the statement ends.
    int ExecuteSQL(const QString& sql, const QList<QVariant>& values = {});
    // Prepares one statement for many runs (DbStatement); a statement that
    // does not prepare raises DbError.
    DbStatement Prepare(const QString& sql);
    // Runs a text of several statements of the program's own making (the
    // shipped schema and reference rows); never text read from a file.
    void ExecuteScript(const QString& sql);

    qint64 userVersion() const;
    void setUserVersion(qint64 version);
    qint64 LastRowID() const;
    // True while a transaction is open on this connection.
    bool inTransaction() const;
    bool hasTable(const QString& table) const;
    QList<DbColumnInfo> TableColumns(const QString& table) const;
    // The number that a column of numeric (or integer) affinity makes of
    // the text, as SQLite itself reads it: a well-formed integer literal as
    // a qint64 (one beyond 64 bits as a double), a well-formed real literal
    // as a double (an infinity where it overflows one); an invalid QVariant
    // for a text that is no number, which such a column keeps as text.
    QVariant NumberInText(const QString& text) const;

    // The message of the last failure on this connection.
    QString errorMessage() const;

    // Milliseconds that a statement waits for a lock held by another
    // connection before it fails as busy.
    static constexpr int BusyTimeoutMs = 3000;

private:
    sqlite3* handle() const; // throws DbError when not connected
    // mustRead: any failure of the first read fails the open.
    bool open(int flags, bool mustRead = false);

    QString m_path;
    QByteArray m_key;
    sqlite3* m_handle = nullptr;
    // Prepared statements by SQL text: a form's fill runs the same query once
    // per control, and a keystroke the same UPDATE.
    std::unique_ptr<StatementCache> m_cache;
    // The statements handed out by Prepare, finalized when the connection
    // closes.
    std::vector<std::weak_ptr<DbStatement::State>> m_prepared;
    mutable QString m_lastError;
    friend class DbStatement;
};

// Opens a transaction (a savepoint, so that guards nest) and rolls it back
// unless commit() was called before it goes out of scope.
class Transaction {
public:
    explicit Transaction(Database& database);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

private:
    Database& m_db;
    bool m_done = false;
};

// Switches foreign keys on for the cascading deletes and always off again
// when it goes out of scope. The pragma does nothing inside a transaction,
// so the guard refuses to start in one.
class ForeignKeysOn {
public:
    explicit ForeignKeysOn(Database& database);
    ~ForeignKeysOn();
    ForeignKeysOn(const ForeignKeysOn&) = delete;
    ForeignKeysOn& operator=(const ForeignKeysOn&) = delete;

private:
    Database& m_db;
};
