// The database wrapper: binding, typed reads, transactions and the
// foreign-keys guard, on a real file.

#include "Database.h"

#include <QTemporaryDir>

#include <chrono>
#include <limits>
#include <thread>

#include <gtest/gtest.h>

namespace {

// Runs the database wrapper on a new file in a temporary folder for each test, with one table t to
// work on. Changes go through ExecuteSQL, which returns a row count, and reads through SelectSQL,
// whose row sets give typed values by name or position; Prepare gives a statement to run
// repeatedly. Transaction and ForeignKeysOn act for as long as their scope lasts, so the tests use
// inner blocks to end them. Failures are expected as DbError, except where Connect returns false
// or a guard is misused.
class DatabaseWrapper : public ::testing::Test {
protected:
    // A failed assertion here keeps the test body from running. The column order id, n, r, s is
    // what the reads by position count on.
    void SetUp() override
    {
        d.setDatabaseFile(dir.filePath(QStringLiteral("t.db")));
        ASSERT_TRUE(d.CreateDatabase());
        d.ExecuteSQL(QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY AUTOINCREMENT, n INTEGER, r REAL, s TEXT)"));
    }
    // Declared before the database so that it is destroyed after it: the connection closes before
    // the folder is removed.
    QTemporaryDir dir;
    Database d;
};

TEST_F(DatabaseWrapper, BindsEveryKindAndReadsItBackByNameAndPosition)
{
    // The integer is 2^53 + 1, which a double cannot hold; a detour through one would come back as
    // 9007199254740992.
    EXPECT_EQ(d.ExecuteSQL(QStringLiteral("INSERT INTO t (n, r, s) VALUES (?, ?, ?)"),
                           {qint64(9007199254740993LL), 2.5, QStringLiteral("it's \"quoted\" — ünïcode")}),
              1);
    const qint64 id = d.LastRowID();

    const DbRowSet rs = d.SelectSQL(QStringLiteral("SELECT * FROM t WHERE id=?"), {id});
    ASSERT_EQ(rs.rowCount(), 1);
    // A reference is enough because rs outlives it; where the row set is a temporary, the tests
    // keep the row by value.
    const DbRow& row = rs.first();
    EXPECT_EQ(row.int64("n"), 9007199254740993LL);
    EXPECT_DOUBLE_EQ(row.real("R"), 2.5); // names ignore letter case
    // Positions count from 0, so 3 is s.
    EXPECT_EQ(row.text(3), QStringLiteral("it's \"quoted\" — ünïcode"));
    EXPECT_EQ(row.int64("ID"), id);
}

TEST_F(DatabaseWrapper, NullReadsAsEmptyTextAndZero)
{
    // An invalid QVariant is bound as NULL.
    d.ExecuteSQL(QStringLiteral("INSERT INTO t (n, r, s) VALUES (?, ?, ?)"), {QVariant(), QVariant(), QVariant()});
    const DbRow row = d.SelectSQL(QStringLiteral("SELECT n, r, s FROM t")).first();
    EXPECT_TRUE(row.isNull("n"));
    EXPECT_EQ(row.int64("n"), 0);
    EXPECT_EQ(row.real("r"), 0.0);
    EXPECT_EQ(row.text("s"), QString());
    // The typed reads give the same result for NULL as for 0 or an empty text; isNull and value
    // keep the difference.
    EXPECT_FALSE(row.value("s").isValid());
}

// A number beyond the 64-bit range, stored as a real (an infinity in an
// integer column, from a file imported before such numbers were held at
// the limits) or written in a text, reads as the nearest limit.
TEST_F(DatabaseWrapper, NumbersBeyondTheIntegerRangeReadAsTheNearestLimit)
{
    constexpr qint64 max = std::numeric_limits<qint64>::max();
    constexpr qint64 min = std::numeric_limits<qint64>::min();
    // The literal goes into the SQL as it stands, so the inner quotes decide whether SQLite sees a
    // number or a text.
    const struct {
        const char* literal; // as SQL puts it into the columns n, r and s
        // For 9.2233720368547e18 this is the exact value of the nearest double, as doubles of that
        // size lie 1024 apart. Fractions are cut toward zero: -2.75 gives -2.
        qint64 expected;
    } cases[] = {
        {"9e999", max},
        {"-9e999", min},
        {"1e300", max},
        {"-1e300", min},
        {"9223372036854775807.0", max}, // 2^63 as a double
        {"-9223372036854775808.0", min},
        {"9.2233720368547e18", 9223372036854700032LL},
        {"-2.75", -2},
        {"'1e300'", max},
        {"' -1e300 '", min},
        {"'Inf'", 0}, // words are no numbers
        {"'nan'", 0},
        {"'1e999'", 0}, // beyond a double: no number either
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.literal);
        const DbRow row = d.SelectSQL(QStringLiteral("SELECT %1 AS v").arg(QLatin1String(c.literal))).first();
        EXPECT_EQ(row.int64("v"), c.expected);
        // Leaves the row inserted next as the only one, so first() reads the current case.
        d.ExecuteSQL(QStringLiteral("DELETE FROM t"));
        // Both places are filled by the one arg() call, so n and r get the same literal under
        // different column types.
        d.ExecuteSQL(QStringLiteral("INSERT INTO t (n, r) VALUES (%1, %1)").arg(QLatin1String(c.literal)));
        const DbRow stored = d.SelectSQL(QStringLiteral("SELECT n, r FROM t")).first();
        // Measured against SQLite's own CAST, not against the expected value: a column's type can
        // change what is stored, as when the text '1e300' becomes a real. The CAST result is read
        // raw, past the int64() under test.
        EXPECT_EQ(stored.int64("r"), d.SelectSQL(QStringLiteral("SELECT CAST(r AS INTEGER) FROM t")).first().value(0)
                                         .toLongLong());
        EXPECT_EQ(stored.int64("n"), d.SelectSQL(QStringLiteral("SELECT CAST(n AS INTEGER) FROM t")).first().value(0)
                                         .toLongLong());
    }
    EXPECT_EQ(Int64FromReal(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(Int64FromReal(-0.5), 0);
}

TEST_F(DatabaseWrapper, TextIsNeverReadAsSql)
{
    // Pasted into the INSERT, the quote and bracket would end it and the DROP would run as a
    // statement of its own. Bound, it is just a text with a quote in it.
    const QString hostile = QStringLiteral("x'); DROP TABLE t; --");
    d.ExecuteSQL(QStringLiteral("INSERT INTO t (s) VALUES (?)"), {hostile});
    EXPECT_TRUE(d.hasTable(QStringLiteral("t")));
    EXPECT_EQ(d.SelectSQL(QStringLiteral("SELECT s FROM t")).first().text(0), hostile);
}

TEST_F(DatabaseWrapper, FailuresCarryTheDatabaseMessage)
{
    // Written out instead of EXPECT_THROW because the message is compared as well; it is SQLite's
    // own text with nothing added.
    try {
        d.SelectSQL(QStringLiteral("SELECT nothing FROM nowhere"));
        FAIL() << "no failure";
    } catch (const DbError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("no such table: nowhere"));
    }
    // One placeholder and no value: this fails instead of storing NULL.
    EXPECT_THROW(d.ExecuteSQL(QStringLiteral("INSERT INTO t (n) VALUES (?)"), {}), DbError);
    // An unknown column name throws, unlike a NULL column, which reads as empty.
    EXPECT_THROW(DbRow(d.SelectSQL(QStringLiteral("SELECT 1 AS a")).first()).text("b"), DbError);
}

// Each statement returns the rows it changed itself, never the count of a
// write run before it: the writes of a key tell a record deleted elsewhere
// by a count of 0.
TEST_F(DatabaseWrapper, AStatementReturnsTheRowsItChangedItself)
{
    struct Case {
        const char* sql;
        int changed;
    };
    // The cases share one table and run in order, so each count rests on those before. The first
    // two leave rows with n 1 and 2, hence 2 for the next update. The SELECT after it must give 0,
    // although SQLite's change counter still stands at 2. The last DELETE finds the table already
    // emptied.
    const Case cases[] = {
        {"INSERT INTO t (n) VALUES (1)", 1},
        {"INSERT INTO t (n) SELECT n + 1 FROM t", 1},
        {"UPDATE t SET s='x'", 2},
        {"SELECT * FROM t", 0},
        {"UPDATE t SET s='y' WHERE n=1", 1},
        {"SAVEPOINT s", 0},
        {"UPDATE t SET s='z' WHERE n=99", 0},
        {"RELEASE s", 0},
        {"DELETE FROM t WHERE n < 99", 2},
        {"CREATE TABLE u (a)", 0},
        {"DELETE FROM t", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(d.ExecuteSQL(QString::fromUtf8(c.sql)), c.changed) << c.sql;
    // Prepared while t is empty and run after another statement's insert; the second run must give
    // 0, not the 1 of the run before.
    DbStatement update = d.Prepare(QStringLiteral("UPDATE t SET s=? WHERE n=?"));
    d.ExecuteSQL(QStringLiteral("INSERT INTO t (n) VALUES (5)"));
    EXPECT_EQ(update.execute({QStringLiteral("a"), 5}), 1);
    EXPECT_EQ(update.execute({QStringLiteral("a"), 6}), 0);
}

TEST_F(DatabaseWrapper, RowSetsCountAndWalk)
{
    for (int i = 1; i <= 3; ++i)
        d.ExecuteSQL(QStringLiteral("INSERT INTO t (n) VALUES (?)"), {i});
    // Sorted against the order of insertion, so the walk is seen to follow the query.
    const DbRowSet rs = d.SelectSQL(QStringLiteral("SELECT n FROM t ORDER BY n DESC"));
    EXPECT_EQ(rs.rowCount(), 3);
    QList<qint64> seen;
    for (const DbRow& r : rs)
        seen << r.int64(0);
    EXPECT_EQ(seen, (QList<qint64>{3, 2, 1}));
    EXPECT_TRUE(d.SelectSQL(QStringLiteral("SELECT n FROM t WHERE n > 5")).isEmpty());
}

TEST_F(DatabaseWrapper, ATransactionNotCommittedRollsBack)
{
    {
        // Leaving the block without commit() is what undoes the insert.
        Transaction tx(d);
        d.ExecuteSQL(QStringLiteral("INSERT INTO t (n) VALUES (1)"));
    }
    EXPECT_EQ(d.SelectSQL(QStringLiteral("SELECT count(*) FROM t")).first().int64(0), 0);
    {
        Transaction outer(d);
        d.ExecuteSQL(QStringLiteral("INSERT INTO t (n) VALUES (1)"));
        {
            // SQLite has no BEGIN inside a BEGIN, yet the inner scope must undo its own row 2
            // alone. The outer commit then keeps row 1, so one row is left.
            Transaction inner(d);
            d.ExecuteSQL(QStringLiteral("INSERT INTO t (n) VALUES (2)"));
        }
        outer.commit();
    }
    EXPECT_EQ(d.SelectSQL(QStringLiteral("SELECT n FROM t")).rowCount(), 1);
    EXPECT_FALSE(d.inTransaction());
}

TEST_F(DatabaseWrapper, TheForeignKeysGuardSwitchesThemOffAgainAndRefusesATransaction)
{
    // Asks the connection itself, 1 for on and 0 for off, instead of trusting the guard.
    auto foreignKeys = [&] { return d.SelectSQL(QStringLiteral("PRAGMA foreign_keys")).first().int64(0); };
    {
        ForeignKeysOn on(d);
        EXPECT_EQ(foreignKeys(), 1);
    }
    EXPECT_EQ(foreignKeys(), 0);
    // The same end by way of an exception: the guard's destructor has to switch the keys off while
    // the stack unwinds.
    try {
        ForeignKeysOn on(d);
        throw DbError(QStringLiteral("a failed delete"), 1);
    } catch (const DbError&) {
    }
    EXPECT_EQ(foreignKeys(), 0);

    Transaction tx(d);
    // The braces matter: with parentheses the statement would declare a new variable d.
    EXPECT_THROW(ForeignKeysOn{d}, std::logic_error);
}

TEST_F(DatabaseWrapper, UserVersionAndColumns)
{
    d.setUserVersion(11);
    EXPECT_EQ(d.userVersion(), 11);
    const QList<DbColumnInfo> cols = d.TableColumns(QStringLiteral("t"));
    // Stops the test before at(3) could reach past the end.
    ASSERT_EQ(cols.size(), 4);
    EXPECT_EQ(cols.at(3).name, QStringLiteral("s"));
    EXPECT_THROW(d.TableColumns(QStringLiteral("t\" ; DROP TABLE t")), DbError);
}

TEST_F(DatabaseWrapper, ReusedStatementsFollowChangesOfTheSchema)
{
    d.ExecuteSQL(QStringLiteral("INSERT INTO t (n) VALUES (?)"), {1});
    // One string for all the selects, so a statement kept from the first call is the one that
    // meets the changed table.
    const QString select = QStringLiteral("SELECT * FROM t WHERE id=?");
    EXPECT_EQ(d.SelectSQL(select, {1}).columnNames().size(), 4);
    d.ExecuteSQL(QStringLiteral("ALTER TABLE t ADD COLUMN extra TEXT DEFAULT 'x'"));
    const DbRowSet again = d.SelectSQL(select, {1});
    // A reused SELECT * must not keep its old list of four columns; the row from before the change
    // reads the new column's default.
    EXPECT_EQ(again.columnNames().size(), 5);
    EXPECT_EQ(again.first().text("extra"), QStringLiteral("x"));
    // No statement held by the cache keeps a table from being dropped.
    d.ExecuteSQL(QStringLiteral("DROP TABLE t"));
    // Both texts ran well earlier, so a kept statement must notice that its table is gone.
    EXPECT_THROW(d.SelectSQL(select, {1}), DbError);
    EXPECT_THROW(d.ExecuteSQL(QStringLiteral("INSERT INTO t (n) VALUES (?)"), {1}), DbError);
}

// Without the fixture, as that one connects its database before the test begins.
TEST(DatabaseConnection, AnUnconnectedDatabaseFailsWithAMessage)
{
    Database d;
    EXPECT_FALSE(d.isConnected());
    EXPECT_THROW(d.SelectSQL(QStringLiteral("SELECT 1")), DbError);
    // SQLite can make a missing file but not a missing folder. Connect reports this by its result,
    // not by throwing.
    d.setDatabaseFile(QStringLiteral("/no/such/folder/x.db"));
    EXPECT_FALSE(d.Connect());
}

TEST_F(DatabaseWrapper, APreparedStatementRunsAgainAfterAFailureAndEndsWithItsConnection)
{
    // Gives the prepared insert a way to fail while it runs, after it was prepared without
    // trouble.
    d.ExecuteSQL(QStringLiteral("CREATE UNIQUE INDEX t_s ON t (s)"));
    d.ExecuteSQL(QStringLiteral("INSERT INTO t (s) VALUES ('taken')"));
    DbStatement insert = d.Prepare(QStringLiteral("INSERT INTO t (n, s) VALUES (?, ?)"));
    ASSERT_TRUE(insert.isPreparedOn(d));
    insert.execute({1, QStringLiteral("one")});
    EXPECT_THROW(insert.execute({2, QStringLiteral("taken")}), DbError);
    // Fails for another reason than the call above: two placeholders, one value. The next run has
    // to work after both kinds of failure.
    EXPECT_THROW(insert.execute({3}), DbError); // too few values
    insert.execute({4, QStringLiteral("four")});
    // Only the runs that succeeded left a row. The row 'taken' has no n and is filtered out.
    EXPECT_EQ(d.SelectSQL(QStringLiteral("SELECT group_concat(n) FROM t WHERE n IS NOT NULL")).first().text(0),
              QStringLiteral("1,4"));
    // A wrong column shows when the statement is prepared, not at its first run.
    EXPECT_THROW(d.Prepare(QStringLiteral("UPDATE t SET nosuchcolumn=?")), DbError);

    // Closed with its connection; a new connection to the same file is not
    // the statement's.
    d.Close();
    EXPECT_FALSE(insert.isPreparedOn(d));
    EXPECT_THROW(insert.execute({5, QStringLiteral("five")}), DbError);
    ASSERT_TRUE(d.Connect());
    // The Database object and the file are the same as before, but the statement belongs to the
    // connection that was closed, so it has to be prepared again.
    EXPECT_FALSE(insert.isPreparedOn(d));
    // A statement moved with its connection stays its.
    DbStatement update = d.Prepare(QStringLiteral("UPDATE t SET n=? WHERE s=?"));
    // Moving hands the open connection on, so the statement must now answer to the new object and
    // still run.
    Database moved = std::move(d);
    EXPECT_TRUE(update.isPreparedOn(moved));
    update.execute({40, QStringLiteral("four")});
    EXPECT_EQ(moved.SelectSQL(QStringLiteral("SELECT n FROM t WHERE s='four'")).first().int64(0), 40);
}

} // namespace
