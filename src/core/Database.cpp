/*
 * Opens an SQLCipher database file under a key, runs SQL on it and hands the results back as Qt
 * values. SelectSQL and ExecuteSQL borrow a compiled statement from the connection's cache through
 * the scoped Statement, bind, step, and return it on leaving; Prepare instead gives out a
 * statement that its keeper holds. Both kinds depend on the connection, so Close finalizes them
 * before it lets the handle go. Failures travel as DbError, and the Database methods that run SQL
 * also record the message for errorMessage. Transaction and ForeignKeysOn are scope guards built
 * on ExecuteSQL.
 */
#include "Database.h"

// Has to stand before sqlite3.h, as SQLCipher's header declares sqlite3_key only when this macro
// is defined.
#define SQLITE_HAS_CODEC 1
#include <sqlite3.h>

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <cmath>
#include <limits>
#include <list>

// The connection's prepared statements by their SQL text, the most
// recently used first. A statement is taken out while it runs, so a nested
// use of the same text prepares its own.
class StatementCache {
public:
    StatementCache() = default;
    ~StatementCache()
    {
        for (const Entry& e : m_entries)
            sqlite3_finalize(e.stmt);
    }
    StatementCache(const StatementCache&) = delete;
    StatementCache& operator=(const StatementCache&) = delete;

    sqlite3_stmt* take(const QString& sql)
    {
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
            if (it->sql == sql) {
                sqlite3_stmt* stmt = it->stmt;
                // Erasing the entry hands ownership to the caller, who must either give the
                // statement back or finalize it.
                m_entries.erase(it);
                return stmt;
            }
        }
        return nullptr;
    }

    void give(const QString& sql, sqlite3_stmt* stmt)
    {
        // The reset ends the run and with it any read the statement still holds open. It leaves
        // the bound values in place, so they are cleared separately; otherwise the cache would
        // keep copies of old texts and blobs.
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        // Nested uses of one text can leave several entries with the same SQL here; take() then
        // finds the one given back last.
        m_entries.push_front({sql, stmt});
        // The 65th entry pushes out the one at the back, which has gone unused the longest.
        if (m_entries.size() > kCapacity) {
            sqlite3_finalize(m_entries.back().stmt);
            m_entries.pop_back();
        }
    }

private:
    struct Entry {
        QString sql;
        sqlite3_stmt* stmt;
    };
    static constexpr size_t kCapacity = 64;
    std::list<Entry> m_entries;
};

namespace {

// The handle is null when sqlite3_open_v2 could not even allocate a connection; NumberInText
// passes null on purpose to get the memory message.
QString lastMessage(sqlite3* h)
{
    return h ? QString::fromUtf8(sqlite3_errmsg(h)) : QStringLiteral("out of memory");
}

// Binds the values to the statement's parameters in order: NULL, integers
// as 64-bit, doubles, byte arrays as blobs, anything else as UTF-8 text.
void bindValues(sqlite3* h, sqlite3_stmt* stmt, const QList<QVariant>& values)
{
    // SQLite reads an unbound parameter as NULL without complaint, so a list that is too short
    // would run and store or match the wrong thing. The counts must therefore agree exactly.
    const int expected = sqlite3_bind_parameter_count(stmt);
    if (expected != values.size())
        throw DbError(QStringLiteral("%1 values given for %2 parameters").arg(values.size()).arg(expected),
                      SQLITE_RANGE);
    for (int i = 0; i < values.size(); ++i) {
        // SQLite numbers parameters from 1, the list from 0.
        const int pos = i + 1;
        const QVariant& v = values.at(i);
        int rc = SQLITE_OK;
        // In Qt 6 a variant that holds a null QString or QByteArray is not itself null, so it
        // passes on to the branches below and is bound as empty text or an empty blob. Only an
        // invalid variant or one holding a null pointer becomes NULL.
        if (!v.isValid() || v.isNull()) {
            rc = sqlite3_bind_null(stmt, pos);
        } else {
            switch (v.metaType().id()) {
            case QMetaType::Bool:
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::Long:
            case QMetaType::LongLong:
            case QMetaType::Short:
            case QMetaType::UShort:
            case QMetaType::Char:
            case QMetaType::SChar:
            case QMetaType::UChar:
                rc = sqlite3_bind_int64(stmt, pos, v.toLongLong());
                break;
            case QMetaType::ULong:
            case QMetaType::ULongLong:
                // SQLite has no unsigned 64-bit integer: a value from 2^63 up keeps its bits and
                // is stored as a negative number, 2^64 - 1 as -1.
                rc = sqlite3_bind_int64(stmt, pos, qint64(v.toULongLong()));
                break;
            case QMetaType::Double:
            case QMetaType::Float:
                rc = sqlite3_bind_double(stmt, pos, v.toDouble());
                break;
            case QMetaType::QByteArray: {
                const QByteArray bytes = v.toByteArray();
                // SQLITE_TRANSIENT makes SQLite take its own copy at once; the local byte array is
                // gone at the end of this case, long before the statement steps. The text below is
                // bound the same way for the same reason.
                rc = sqlite3_bind_blob64(stmt, pos, bytes.constData(), sqlite3_uint64(bytes.size()),
                                         SQLITE_TRANSIENT);
                break;
            }
            default: {
                const QByteArray text = v.toString().toUtf8();
                rc = sqlite3_bind_text64(stmt, pos, text.constData(), sqlite3_uint64(text.size()),
                                         SQLITE_TRANSIENT, SQLITE_UTF8);
                break;
            }
            }
        }
        if (rc != SQLITE_OK)
            throw DbError(lastMessage(h), rc);
    }
}

// A prepared statement, taken from the connection's cache (or prepared)
// and given back, reset, when it goes out of scope. A statement that failed
// is finalized instead, so that the cache only holds sound ones.
class Statement {
public:
    Statement(sqlite3* h, StatementCache* cache, const QString& sql)
        : m_h(h)
        , m_cache(cache)
        , m_sql(sql)
    {
        m_stmt = cache ? cache->take(sql) : nullptr;
        if (m_stmt)
            return;
        const QByteArray text = sql.toUtf8();
        // Only the first statement of the text is compiled; the null last argument discards where
        // it ended, so SQL after it is ignored. Several statements need ExecuteScript.
        const int rc = sqlite3_prepare_v2(h, text.constData(), int(text.size()), &m_stmt, nullptr);
        // A constructor that throws gets no destructor call, so the clean-up has to happen here.
        if (rc != SQLITE_OK) {
            sqlite3_finalize(m_stmt);
            throw DbError(lastMessage(h), rc);
        }
    }
    ~Statement()
    {
        // This also runs while an exception unwinds. Rows must be copied out before this point,
        // since give() resets the statement and its column data goes with it.
        if (m_cache && !m_failed && m_stmt)
            m_cache->give(m_sql, m_stmt);
        else
            sqlite3_finalize(m_stmt);
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void bind(const QList<QVariant>& values)
    {
        try {
            bindValues(m_h, m_stmt, values);
        } catch (const DbError&) {
            m_failed = true;
            throw;
        }
    }

    // SQLITE_ROW or SQLITE_DONE; anything else throws.
    int step()
    {
        const int rc = sqlite3_step(m_stmt);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
            // Being busy counts as a failure too: the statement is dropped from the cache and the
            // next use of the same SQL prepares it again.
            m_failed = true;
            throw DbError(lastMessage(m_h), rc);
        }
        return rc;
    }

    sqlite3_stmt* get() const { return m_stmt; }

private:
    sqlite3* m_h;
    StatementCache* m_cache;
    QString m_sql;
    sqlite3_stmt* m_stmt = nullptr;
    bool m_failed = false;
};

// Copies one column of the current row. The pointers SQLite returns are valid only until the next
// step, reset or finalize, so both the blob and the text are copied into Qt objects here.
QVariant columnValue(sqlite3_stmt* stmt, int i)
{
    switch (sqlite3_column_type(stmt, i)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(stmt, i)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(stmt, i));
    case SQLITE_BLOB: {
        // The pointer is fetched before the size, the order SQLite advises, so that no conversion
        // happens between the two. A zero-length blob comes back as a null pointer with size 0;
        // the result is an empty array in a valid variant, which DbRow::isNull tells apart from
        // NULL.
        const void* data = sqlite3_column_blob(stmt, i);
        const int size = sqlite3_column_bytes(stmt, i);
        return QVariant(QByteArray(static_cast<const char*>(data), size));
    }
    case SQLITE_NULL:
        return QVariant();
    default: {
        // Asking for the text first makes sqlite3_column_bytes count UTF-8 bytes. Passing the size
        // keeps any zero characters inside the text.
        const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
        const int size = sqlite3_column_bytes(stmt, i);
        return QVariant(QString::fromUtf8(data, size));
    }
    }
}

} // namespace

// Shared by the copies of one DbStatement, while the Database holds only a weak pointer to it. The
// statement ends with its last copy or with Close, whichever comes first.
struct DbStatement::State {
    State(sqlite3* connection, sqlite3_stmt* statement)
        : h(connection)
        , stmt(statement)
    {
    }
    ~State() { finalize(); }
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    void finalize()
    {
        sqlite3_finalize(stmt);
        // The null marks the statement as no longer usable, which isPreparedOn and execute test.
        // It also makes the destructor's second finalize after a Close harmless, as SQLite ignores
        // null there.
        stmt = nullptr;
    }
    sqlite3* h;
    sqlite3_stmt* stmt;
};

// --- DbError ---------------------------------------------------------------

DbError::DbError(const QString& message, int code)
    : std::runtime_error(message.toStdString())
    , m_message(message)
    , m_code(code)
{
}

bool DbError::isNotADatabase() const
{
    // Extended codes keep the primary code in the low byte: 282, which is 256 + 26, would still
    // match SQLITE_NOTADB (26).
    return (m_code & 0xff) == SQLITE_NOTADB;
}

// --- DbRow ------------------------------------------------------------------

DbRow::DbRow(std::shared_ptr<const QStringList> names, QList<QVariant> values)
    : m_names(std::move(names))
    , m_values(std::move(values))
{
}

int DbRow::indexOf(const QString& name) const
{
    // The first match wins, so in a join that returns two columns called id, a lookup by name
    // reads the left one; the other is reachable by index only.
    for (int i = 0; i < m_names->size(); ++i)
        if (m_names->at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// The index found among the names is used on the values, so both lists must have the same length,
// as SelectSQL builds them. The reference lives no longer than the row.
const QVariant& DbRow::at(const QString& name) const
{
    const int i = indexOf(name);
    if (i < 0)
        throw DbError(QStringLiteral("no such column: %1").arg(name), SQLITE_ERROR);
    return m_values.at(i);
}

QVariant DbRow::value(int index) const
{
    if (index < 0 || index >= m_values.size())
        throw DbError(QStringLiteral("no column at index %1").arg(index), SQLITE_RANGE);
    return m_values.at(index);
}

QVariant DbRow::value(const QString& name) const { return at(name); }
bool DbRow::isNull(int index) const { return !value(index).isValid(); }
bool DbRow::isNull(const QString& name) const { return !at(name).isValid(); }

static QString asText(const QVariant& v)
{
    if (!v.isValid())
        return QString();
    // The shortest form that reads back as the same double: 0.1 gives "0.1" and 3.0 gives "3".
    if (v.metaType().id() == QMetaType::Double)
        return QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest);
    if (v.metaType().id() == QMetaType::QByteArray)
        return QString::fromUtf8(v.toByteArray());
    return v.toString();
}

// The limits are tested before the cast because converting a double outside the integer's range is
// undefined in C++. So 1e19 gives 9223372036854775807, while -2.9 passes both tests and is cut to
// -2.
qint64 Int64FromReal(double value)
{
    if (std::isnan(value))
        return 0;
    // -2^63 and 2^63 are exact as doubles; every double between them has a
    // whole part that a 64-bit integer holds.
    constexpr double limit = 9223372036854775808.0;
    if (value >= limit)
        return std::numeric_limits<qint64>::max();
    if (value <= -limit)
        return std::numeric_limits<qint64>::min();
    return qint64(value);
}

static qint64 asInt64(const QVariant& v)
{
    if (!v.isValid())
        return 0;
    switch (v.metaType().id()) {
    case QMetaType::LongLong:
        return v.toLongLong();
    case QMetaType::Double:
        return Int64FromReal(v.toDouble());
    default: {
        // Text holding a number reads as that number, as SQLite's own
        // conversion does; anything else reads as 0, the words "inf" and
        // "nan" too, which are no numbers to SQLite.
        const QString s = asText(v).trimmed();
        bool ok = false;
        // The integer reading comes first because a double holds only 53 bits: "9007199254740993"
        // would lose its last digit on the way through one. "4.7" fails here, is read as a double
        // below and gives 4.
        const qint64 n = s.toLongLong(&ok);
        if (ok)
            return n;
        const double d = s.toDouble(&ok);
        return ok && std::isfinite(d) ? Int64FromReal(d) : 0;
    }
    }
}

QString DbRow::text(int index) const { return asText(value(index)); }
QString DbRow::text(const QString& name) const { return asText(at(name)); }
qint64 DbRow::int64(int index) const { return asInt64(value(index)); }
qint64 DbRow::int64(const QString& name) const { return asInt64(at(name)); }
double DbRow::real(int index) const { return value(index).isValid() ? value(index).toDouble() : 0.0; }
double DbRow::real(const QString& name) const { return at(name).isValid() ? at(name).toDouble() : 0.0; }

// --- DbRowSet -----------------------------------------------------------------

DbRowSet::DbRowSet(std::shared_ptr<const QStringList> names, std::vector<DbRow> rows)
    : m_names(std::move(names))
    , m_rows(std::move(rows))
{
}

// A default-constructed set has no list of names, so a shared empty one gives the reference
// something lasting to point to.
const QStringList& DbRowSet::columnNames() const
{
    static const QStringList none;
    return m_names ? *m_names : none;
}

// --- Database -----------------------------------------------------------------

Database::Database() = default;
Database::~Database() { Close(); }

// The handle, the cache and the list of prepared statements move together. DbStatements already
// handed out stay usable, as they compare against the raw handle, which is unchanged. The source
// ends up unconnected, so its destructor closes nothing.
Database::Database(Database&& other) noexcept
    : m_path(std::move(other.m_path))
    , m_key(std::move(other.m_key))
    , m_handle(other.m_handle)
    , m_cache(std::move(other.m_cache))
    , m_prepared(std::move(other.m_prepared))
    , m_lastError(std::move(other.m_lastError))
{
    other.m_handle = nullptr;
    other.m_prepared.clear();
}

Database& Database::operator=(Database&& other) noexcept
{
    if (this != &other) {
        // The target's own connection must be closed while its statements and handle are still
        // known; the assignments below overwrite them.
        Close();
        m_path = std::move(other.m_path);
        m_key = std::move(other.m_key);
        m_handle = other.m_handle;
        m_cache = std::move(other.m_cache);
        m_prepared = std::move(other.m_prepared);
        m_lastError = std::move(other.m_lastError);
        other.m_handle = nullptr;
        other.m_prepared.clear();
    }
    return *this;
}

// Drops any earlier connection first, then publishes the new handle only after the probe, so a
// false result leaves the object unconnected with the reason in m_lastError.
bool Database::open(int flags, bool mustRead)
{
    Close();
    if (m_path.isEmpty()) {
        m_lastError = QStringLiteral("no database file set");
        return false;
    }
    sqlite3* h = nullptr;
    const int rc = sqlite3_open_v2(m_path.toUtf8().constData(), &h, flags, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite usually returns a handle even when opening fails. It holds the message, so that
        // is read first, and it must still be closed.
        m_lastError = lastMessage(h);
        sqlite3_close(h);
        return false;
    }
    // The key has to be set before anything reads the file, as SQLCipher needs it to decrypt the
    // first page. Its length is passed along, so a key may contain zero bytes.
    if (!m_key.isEmpty() && sqlite3_key(h, m_key.constData(), int(m_key.size())) != SQLITE_OK) {
        m_lastError = lastMessage(h);
        sqlite3_close(h);
        return false;
    }
    // Set before the probe, so that the probe too waits up to BusyTimeoutMs for another
    // connection's lock.
    sqlite3_busy_timeout(h, BusyTimeoutMs);
    // With extended codes off, results are plain primary codes and the direct comparison with
    // SQLITE_NOTADB below holds.
    sqlite3_extended_result_codes(h, 0);

    // SQLCipher accepts any key at open; the first read tells whether the
    // file is a database under this key.
    // A count that ends well has returned its one row.
    const int probe = sqlite3_exec(h, "SELECT count(*) FROM sqlite_master;", nullptr, nullptr, nullptr);
    if (probe == SQLITE_NOTADB || (mustRead && probe != SQLITE_OK)) {
        m_lastError = lastMessage(h);
        sqlite3_close(h);
        return false;
    }
    m_handle = h;
    m_cache = std::make_unique<StatementCache>();
    m_lastError.clear();
    return true;
}

// Without SQLITE_OPEN_CREATE a missing file is an error instead of a new, empty database.
bool Database::Connect() { return open(SQLITE_OPEN_READWRITE); }

bool Database::ConnectReadOnly() { return open(SQLITE_OPEN_READONLY, true); }

bool Database::OpensAsCopy() const
{
    QTemporaryDir dir;
    if (!dir.isValid())
        return false;
    const QString copy = dir.filePath(QStringLiteral("probe.db"));
    if (!QFile::copy(m_path, copy))
        return false;
    // SQLite finds these companions by the database's name plus the suffix, so they must be copied
    // under the copy's name to take part in its recovery.
    for (const char* suffix : {"-journal", "-wal"})
        if (QFile::exists(m_path + QLatin1String(suffix)))
            QFile::copy(m_path + QLatin1String(suffix), copy + QLatin1String(suffix));
    // Declared after the temporary directory and so destroyed before it: the connection is closed
    // by the time the directory and the copy are deleted.
    Database probe;
    probe.setDatabaseFile(copy);
    probe.setEncryptionKey(m_key);
    return probe.Connect();
}

bool Database::CreateDatabase() { return open(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE); }

// Cached statements go first, then those handed out by Prepare, then the connection. With a
// statement left unfinalized, sqlite3_close_v2 would keep the connection alive behind the scenes.
// A second call finds nothing to do.
void Database::Close()
{
    m_cache.reset();
    for (const std::weak_ptr<DbStatement::State>& held : m_prepared)
        if (const std::shared_ptr<DbStatement::State> state = held.lock())
            state->finalize();
    m_prepared.clear();
    if (m_handle) {
        sqlite3_close_v2(m_handle);
        m_handle = nullptr;
    }
}

sqlite3* Database::handle() const
{
    if (!m_handle)
        throw DbError(QStringLiteral("The database is not connected."), SQLITE_MISUSE);
    return m_handle;
}

DbRowSet Database::SelectSQL(const QString& sql, const QList<QVariant>& values) const
{
    sqlite3* h = handle();
    try {
        Statement st(h, m_cache.get(), sql);
        st.bind(values);
        // The columns are read after the first step: a reused statement is
        // prepared anew there when the schema has changed since.
        int rc = st.step();
        const int n = sqlite3_column_count(st.get());
        QStringList names;
        names.reserve(n);
        for (int i = 0; i < n; ++i)
            names << QString::fromUtf8(sqlite3_column_name(st.get(), i));
        // One list of names serves all rows of the result, and it is filled even when the query
        // returns none.
        auto shared = std::make_shared<const QStringList>(std::move(names));
        std::vector<DbRow> rows;
        // The first step was taken above, so the loop starts with its result. A failure in a later
        // step throws and discards the rows read so far.
        for (; rc == SQLITE_ROW; rc = st.step()) {
            QList<QVariant> vals;
            vals.reserve(n);
            for (int i = 0; i < n; ++i)
                vals << columnValue(st.get(), i);
            rows.emplace_back(shared, std::move(vals));
        }
        return DbRowSet(shared, std::move(rows));
    } catch (const DbError& e) {
        // The Statement has already been destroyed here, which may have touched the connection, so
        // the message comes from the exception and not from the handle.
        m_lastError = e.message();
        throw;
    }
}

int Database::ExecuteSQL(const QString& sql, const QList<QVariant>& values)
{
    sqlite3* h = handle();
    try {
        Statement st(h, m_cache.get(), sql);
        st.bind(values);
        // sqlite3_changes keeps the count of the last INSERT, UPDATE or
        // DELETE, whatever ran after it: a statement that changed no row
        // counts as none.
        const int before = sqlite3_total_changes(h);
        while (st.step() == SQLITE_ROW) {
        }
        // After a DELETE of 3 rows, a RELEASE leaves sqlite3_changes at 3, but the total has not
        // moved, so the result is 0.
        return sqlite3_total_changes(h) == before ? 0 : sqlite3_changes(h);
    } catch (const DbError& e) {
        m_lastError = e.message();
        throw;
    }
}

DbStatement Database::Prepare(const QString& sql)
{
    sqlite3* h = handle();
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt* stmt = nullptr;
    const int rc = sqlite3_prepare_v2(h, text.constData(), int(text.size()), &stmt, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(stmt);
        m_lastError = lastMessage(h);
        throw DbError(m_lastError, rc);
    }
    // Forget the statements that are gone, so that the list stays short.
    std::erase_if(m_prepared, [](const std::weak_ptr<DbStatement::State>& p) { return p.expired(); });
    auto state = std::make_shared<DbStatement::State>(h, stmt);
    // Held weakly, so that the list lets Close reach the statement without keeping it alive once
    // its keeper has dropped it.
    m_prepared.push_back(state);
    return DbStatement(std::move(state));
}

// The statements run one after another. When one fails, those before it stay in effect unless the
// caller has a transaction around the script.
void Database::ExecuteScript(const QString& sql)
{
    sqlite3* h = handle();
    char* err = nullptr;
    const int rc = sqlite3_exec(h, sql.toUtf8().constData(), nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        // The text belongs to SQLite, so it is copied before sqlite3_free releases it.
        const QString message = err ? QString::fromUtf8(err) : lastMessage(h);
        sqlite3_free(err);
        m_lastError = message;
        throw DbError(message, rc);
    }
}

qint64 Database::userVersion() const
{
    const DbRowSet rs = SelectSQL(QStringLiteral("PRAGMA user_version"));
    return rs.isEmpty() ? 0 : rs.first().int64(0);
}

void Database::setUserVersion(qint64 version)
{
    // A pragma takes no bound value; the number is the program's own.
    ExecuteSQL(QStringLiteral("PRAGMA user_version = %1").arg(version));
}

qint64 Database::LastRowID() const { return sqlite3_last_insert_rowid(handle()); }
// Autocommit is off inside a savepoint as well as after BEGIN, so an open Transaction guard
// counts.
bool Database::inTransaction() const { return sqlite3_get_autocommit(handle()) == 0; }

// Finds ordinary tables of the main database only, not views or temporary tables. NOCASE ignores
// case for the letters A to Z alone.
bool Database::hasTable(const QString& table) const
{
    const DbRowSet rs = SelectSQL(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type='table' AND name=? COLLATE NOCASE"),
                                  {table});
    return !rs.isEmpty();
}

QList<DbColumnInfo> Database::TableColumns(const QString& table) const
{
    // PRAGMA table_info takes no bound value, so the name is checked against
    // the tables the database has before it is quoted into the pragma.
    if (!hasTable(table))
        throw DbError(QStringLiteral("no such table: %1").arg(table), SQLITE_ERROR);
    QString quoted = table;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    const DbRowSet rs = SelectSQL(QStringLiteral("PRAGMA table_info(\"%1\")").arg(quoted));
    QList<DbColumnInfo> columns;
    for (const DbRow& r : rs) {
        DbColumnInfo c;
        c.name = r.text("name");
        c.type = r.text("type");
        c.notNull = r.int64("notnull") != 0;
        c.defaultValue = r.text("dflt_value");
        c.primaryKey = r.int64("pk") != 0;
        columns << c;
    }
    return columns;
}

QVariant Database::NumberInText(const QString& text) const
{
    sqlite3* h = handle();
    try {
        Statement st(h, m_cache.get(), QStringLiteral("SELECT ?"));
        st.bind({text});
        st.step();
        // The value is copied out of the statement, as only a copy may be
        // given the affinity.
        sqlite3_value* value = sqlite3_value_dup(sqlite3_column_value(st.get(), 0));
        if (!value)
            throw DbError(lastMessage(nullptr), SQLITE_NOMEM);
        QVariant number;
        // The conversion is made only when the whole text is a number: "42" becomes the integer 42
        // and "4.5" a double, while "12abc" stays text and leaves the variant invalid.
        switch (sqlite3_value_numeric_type(value)) {
        case SQLITE_INTEGER:
            number = qlonglong(sqlite3_value_int64(value));
            break;
        case SQLITE_FLOAT:
            number = sqlite3_value_double(value);
            break;
        default:
            break;
        }
        // The duplicate belongs to this method; the number has been copied out by now.
        sqlite3_value_free(value);
        return number;
    } catch (const DbError& e) {
        m_lastError = e.message();
        throw;
    }
}

QString Database::errorMessage() const { return m_lastError; }

// --- DbStatement ------------------------------------------------------------------

DbStatement::DbStatement(std::shared_ptr<State> state)
    : m_state(std::move(state))
{
}

bool DbStatement::isPreparedOn(const Database& database) const
{
    // A statement is finalized when its connection closes, so a live one
    // belongs to an open connection, and to only that one.
    return m_state && m_state->stmt && m_state->h == database.m_handle;
}

int DbStatement::execute(const QList<QVariant>& values)
{
    if (!m_state || !m_state->stmt)
        throw DbError(QStringLiteral("The statement is not prepared."), SQLITE_MISUSE);
    sqlite3_stmt* stmt = m_state->stmt;
    int rc = SQLITE_OK;
    try {
        bindValues(m_state->h, stmt, values);
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        }
    } catch (const DbError&) {
        // Only bindValues throws in this block, before the first step, so there is no run to
        // reset, just the values already bound.
        sqlite3_clear_bindings(stmt);
        throw;
    }
    // The count and the message are read before the reset and the clearing, as later calls on the
    // connection may replace them.
    const int changed = rc == SQLITE_DONE ? sqlite3_changes(m_state->h) : 0;
    const QString failure = rc == SQLITE_DONE ? QString() : lastMessage(m_state->h);
    // Needed after a failure as well: SQLite refuses to bind to a statement that has been stepped
    // and not reset.
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    if (rc != SQLITE_DONE)
        throw DbError(failure, rc);
    return changed;
}

// --- Transaction ----------------------------------------------------------------

Transaction::Transaction(Database& database)
    : m_db(database)
{
    // One name serves every level: RELEASE and ROLLBACK TO act on the most
    // recent savepoint of that name, which is this guard's.
    m_db.ExecuteSQL(QStringLiteral("SAVEPOINT qn_tx"));
}

// ROLLBACK TO undoes the changes but leaves the savepoint open; the RELEASE then removes it and,
// at the outermost level, ends the transaction. As all levels share one name, guards must end in
// the reverse order of their creation.
Transaction::~Transaction()
{
    if (m_done)
        return;
    try {
        m_db.ExecuteSQL(QStringLiteral("ROLLBACK TO qn_tx"));
        m_db.ExecuteSQL(QStringLiteral("RELEASE qn_tx"));
    } catch (const DbError&) {
        // The connection is gone or already rolled back; nothing is left to undo.
    }
}

void Transaction::commit()
{
    // When this throws, m_done stays false and the destructor rolls back. In a nested guard the
    // release only passes the changes to the outer level, whose rollback still undoes them.
    m_db.ExecuteSQL(QStringLiteral("RELEASE qn_tx"));
    m_done = true;
}

// --- ForeignKeysOn ------------------------------------------------------------------

ForeignKeysOn::ForeignKeysOn(Database& database)
    : m_db(database)
{
    // A std::logic_error, not a DbError, so handlers for database failures do not catch it. A
    // Transaction meant to run with foreign keys on is created after this guard.
    if (m_db.inTransaction())
        throw std::logic_error("foreign keys cannot be switched inside a transaction");
    m_db.ExecuteSQL(QStringLiteral("PRAGMA FOREIGN_KEYS = ON;"));
}

ForeignKeysOn::~ForeignKeysOn()
{
    // An exception must not leave a destructor. A Transaction inside the guard has to end first,
    // since switching off has no effect while one is open.
    try {
        m_db.ExecuteSQL(QStringLiteral("PRAGMA FOREIGN_KEYS = OFF;"));
    } catch (const DbError&) {
    }
}
