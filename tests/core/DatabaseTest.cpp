// The database wrapper: binding, typed reads, transactions and the
// foreign-keys guard, on a real file.

#include "Database.h"

#include <QTemporaryDir>

#include <chrono>
#include <limits>
#include <thread>

#include <gtest/gtest.h>

namespace {

class DatabaseWrapper : public ::testing::Test {
protected:
    void SetUp() override
    {
        d.setDatabaseFile(dir.filePath(QStringLiteral("t.db")));
        ASSERT_TRUE(d.CreateDatabase());
        d.ExecuteSQL(QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY AUTOINCREMENT, n INTEGER, r REAL, s TEXT)"));
    }
    QTemporaryDir dir;
    Database d;
};

TEST_F(DatabaseWrapper, BindsEveryKindAndReadsItBackByNameAndPosition)
{
    d.ExecuteSQL(QStringLiteral("INSERT INTO t (n, r, s) VALUES (?, ?, ?)"),
                 {qint64(9007199254740993LL), 2.5, QStringLiteral("it's \"quoted\" — ünïcode")});
    const qint64 id = d.LastRowID();
    EXPECT_EQ(d.changes(), 1);

    const DbRowSet rs = d.SelectSQL(QStringLiteral("SELECT * FROM t WHERE id=?"), {id});
    ASSERT_EQ(rs.rowCount(), 1);
    const DbRow& row = rs.first();
    EXPECT_EQ(row.int64("n"), 9007199254740993LL);
    EXPECT_DOUBLE_EQ(row.real("R"), 2.5); // names ignore letter case
    EXPECT_EQ(row.text(3), QStringLiteral("it's \"quoted\" — ünïcode"));
    EXPECT_EQ(row.int64("ID"), id);
}

TEST_F(DatabaseWrapper, NullReadsAsEmptyTextAndZero)
{
    d.ExecuteSQL(QStringLiteral("INSERT INTO t (n, r, s) VALUES (?, ?, ?)"), {QVariant(), QVariant(), QVariant()});
    const DbRow row = d.SelectSQL(QStringLiteral("SELECT n, r, s FROM t")).first();
    EXPECT_TRUE(row.isNull("n"));
    EXPECT_EQ(row.int64("n"), 0);
    EXPECT_EQ(row.real("r"), 0.0);
    EXPECT_EQ(row.text("s"), QString());
    EXPECT_FALSE(row.value("s").isValid());
}

// A number beyond the 64-bit range, stored as a real (an infinity in an
// integer column, from a file imported before such numbers were held at
// the limits) or written in a text, reads as the nearest limit.
TEST_F(DatabaseWrapper, NumbersBeyondTheIntegerRangeReadAsTheNearestLimit)
{
    constexpr qint64 max = std::numeric_limits<qint64>::max();
    constexpr qint64 min = std::numeric_limits<qint64>::min();
    const struct {
        const char* literal; // as SQL puts it into the columns n, r and s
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
        d.ExecuteSQL(QStringLiteral("DELETE FROM t"));
        d.ExecuteSQL(QStringLiteral("INSERT INTO t (n, r) VALUES (%1, %1)").arg(QLatin1String(c.literal)));
        const DbRow stored = d.SelectSQL(QStringLiteral("SELECT n, r FROM t")).first();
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
    const QString hostile = QStringLiteral("x'); DROP TABLE t; --");
    d.ExecuteSQL(QStringLiteral("INSERT INTO t (s) VALUES (?)"), {hostile});
    EXPECT_TRUE(d.hasTable(QStringLiteral("t")));
    EXPECT_EQ(d.SelectSQL(QStringLiteral("SELECT s FROM t")).first().text(0), hostile);
}

TEST_F(DatabaseWrapper, FailuresCarryTheDatabaseMessage)
{
    try {
        d.SelectSQL(QStringLiteral("SELECT nothing FROM nowhere"));
        FAIL() << "no failure";
    } catch (const DbError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("no such table: nowhere"));
    }
    EXPECT_THROW(d.ExecuteSQL(QStringLiteral("INSERT INTO t (n) VALUES (?)"), {}), DbError);
    EXPECT_THROW(DbRow(d.SelectSQL(QStringLiteral("SELECT 1 AS a")).first()).text("b"), DbError);
}

TEST_F(DatabaseWrapper, RowSetsCountAndWalk)
{
    for (int i = 1; i <= 3; ++i)
        d.ExecuteSQL(QStringLiteral("INSERT INTO t (n) VALUES (?)"), {i});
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
        Transaction tx(d);
        d.ExecuteSQL(QStringLiteral("INSERT INTO t (n) VALUES (1)"));
    }
    EXPECT_EQ(d.SelectSQL(QStringLiteral("SELECT count(*) FROM t")).first().int64(0), 0);
    {
        Transaction outer(d);
        d.ExecuteSQL(QStringLiteral("INSERT INTO t (n) VALUES (1)"));
        {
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
    auto foreignKeys = [&] { return d.SelectSQL(QStringLiteral("PRAGMA foreign_keys")).first().int64(0); };
    {
        ForeignKeysOn on(d);
        EXPECT_EQ(foreignKeys(), 1);
    }
    EXPECT_EQ(foreignKeys(), 0);
    try {
        ForeignKeysOn on(d);
        throw DbError(QStringLiteral("a failed delete"), 1);
    } catch (const DbError&) {
    }
    EXPECT_EQ(foreignKeys(), 0);

    Transaction tx(d);
    EXPECT_THROW(ForeignKeysOn{d}, std::logic_error);
}

TEST_F(DatabaseWrapper, UserVersionAndColumns)
{
    d.setUserVersion(11);
    EXPECT_EQ(d.userVersion(), 11);
    const QList<DbColumnInfo> cols = d.TableColumns(QStringLiteral("t"));
    ASSERT_EQ(cols.size(), 4);
    EXPECT_EQ(cols.at(3).name, QStringLiteral("s"));
    EXPECT_THROW(d.TableColumns(QStringLiteral("t\" ; DROP TABLE t")), DbError);
}

TEST_F(DatabaseWrapper, ReusedStatementsFollowChangesOfTheSchema)
{
    d.ExecuteSQL(QStringLiteral("INSERT INTO t (n) VALUES (?)"), {1});
    const QString select = QStringLiteral("SELECT * FROM t WHERE id=?");
    EXPECT_EQ(d.SelectSQL(select, {1}).columnNames().size(), 4);
    d.ExecuteSQL(QStringLiteral("ALTER TABLE t ADD COLUMN extra TEXT DEFAULT 'x'"));
    const DbRowSet again = d.SelectSQL(select, {1});
    EXPECT_EQ(again.columnNames().size(), 5);
    EXPECT_EQ(again.first().text("extra"), QStringLiteral("x"));
    // No statement held by the cache keeps a table from being dropped.
    d.ExecuteSQL(QStringLiteral("DROP TABLE t"));
    EXPECT_THROW(d.SelectSQL(select, {1}), DbError);
    EXPECT_THROW(d.ExecuteSQL(QStringLiteral("INSERT INTO t (n) VALUES (?)"), {1}), DbError);
}

TEST(DatabaseConnection, AnUnconnectedDatabaseFailsWithAMessage)
{
    Database d;
    EXPECT_FALSE(d.isConnected());
    EXPECT_THROW(d.SelectSQL(QStringLiteral("SELECT 1")), DbError);
    d.setDatabaseFile(QStringLiteral("/no/such/folder/x.db"));
    EXPECT_FALSE(d.Connect());
}

} // namespace

namespace {

TEST_F(DatabaseWrapper, APreparedStatementRunsAgainAfterAFailureAndEndsWithItsConnection)
{
    d.ExecuteSQL(QStringLiteral("CREATE UNIQUE INDEX t_s ON t (s)"));
    d.ExecuteSQL(QStringLiteral("INSERT INTO t (s) VALUES ('taken')"));
    DbStatement insert = d.Prepare(QStringLiteral("INSERT INTO t (n, s) VALUES (?, ?)"));
    ASSERT_TRUE(insert.isPreparedOn(d));
    insert.execute({1, QStringLiteral("one")});
    EXPECT_THROW(insert.execute({2, QStringLiteral("taken")}), DbError);
    EXPECT_THROW(insert.execute({3}), DbError); // too few values
    insert.execute({4, QStringLiteral("four")});
    EXPECT_EQ(d.SelectSQL(QStringLiteral("SELECT group_concat(n) FROM t WHERE n IS NOT NULL")).first().text(0),
              QStringLiteral("1,4"));
    EXPECT_THROW(d.Prepare(QStringLiteral("UPDATE t SET nosuchcolumn=?")), DbError);

    // Closed with its connection; a new connection to the same file is not
    // the statement's.
    d.Close();
    EXPECT_FALSE(insert.isPreparedOn(d));
    EXPECT_THROW(insert.execute({5, QStringLiteral("five")}), DbError);
    ASSERT_TRUE(d.Connect());
    EXPECT_FALSE(insert.isPreparedOn(d));
    // A statement moved with its connection stays its.
    DbStatement update = d.Prepare(QStringLiteral("UPDATE t SET n=? WHERE s=?"));
    Database moved = std::move(d);
    EXPECT_TRUE(update.isPreparedOn(moved));
    update.execute({40, QStringLiteral("four")});
    EXPECT_EQ(moved.SelectSQL(QStringLiteral("SELECT n FROM t WHERE s='four'")).first().int64(0), 40);
}

TEST_F(DatabaseWrapper, AStartedRunIsCommittedWhenWaitedForAndRaisesItsFailureAtEveryWait)
{
    d.ExecuteSQL(QStringLiteral("CREATE UNIQUE INDEX t_s ON t (s)"));
    d.ExecuteSQL(QStringLiteral("INSERT INTO t (s) VALUES ('taken')"));
    DbStatement insert = d.Prepare(QStringLiteral("INSERT INTO t (n, s) VALUES (?, ?)"));
    Database reader;
    reader.setDatabaseFile(d.databaseFile());
    ASSERT_TRUE(reader.Connect());

    DbStatementRun stored = insert.start({1, QStringLiteral("one")});
    EXPECT_TRUE(stored.isBegun());
    stored.wait();
    EXPECT_EQ(reader.SelectSQL(QStringLiteral("SELECT n FROM t WHERE s='one'")).first().int64(0), 1);

    DbStatementRun refused = insert.start({2, QStringLiteral("taken")});
    for (int wait = 0; wait < 2; ++wait) {
        try {
            refused.wait();
            ADD_FAILURE() << "a refused run ended as stored";
        } catch (const DbError& e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("UNIQUE")));
        }
    }
    // The statement is ready again, begun and run in place alike.
    insert.start({3, QStringLiteral("three")}).wait();
    insert.execute({4, QStringLiteral("four")});
    EXPECT_EQ(reader.SelectSQL(QStringLiteral("SELECT group_concat(n) FROM t WHERE n IS NOT NULL")).first().text(0),
              QStringLiteral("1,3,4"));
    EXPECT_THROW(DbStatement().start({1}), DbError);

    // A run said to be coming, begun at once or long after or never, runs
    // as any other.
    DbStatementRun::Expect();
    insert.start({5, QStringLiteral("five")}).wait();
    DbStatementRun::Expect();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    insert.start({6, QStringLiteral("six")}).wait();
    DbStatementRun::Expect();
    EXPECT_EQ(reader.SelectSQL(QStringLiteral("SELECT group_concat(n) FROM t WHERE n > 4")).first().text(0),
              QStringLiteral("5,6"));
}

// The statement thread sleeps until keys come in a run. A key of a run
// that finds it asleep has its write made on the spot and does not wake
// it, so that nothing watches beside that write; the key's end wakes it
// for the next key.
TEST_F(DatabaseWrapper, AKeyOfARunFindingTheStatementThreadAsleepWakesItOnlyAtTheKeysEnd)
{
    const auto asleep = [] {
        // Longer than the thread watches after a run and longer than keys
        // of a run lie apart.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return !DbStatementRun::Expect();
    };
    const auto awakeWithin = [](std::chrono::milliseconds limit) {
        const auto until = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < until) {
            if (DbStatementRun::Expect())
                return true;
            std::this_thread::yield();
        }
        return false;
    };
    // The thread is there (made awake, it goes to sleep at once).
    DbStatementRun::Expect();
    ASSERT_TRUE(asleep());
    // The second key of a run: still asleep, and not woken by it.
    EXPECT_FALSE(DbStatementRun::Expect());
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_FALSE(DbStatementRun::Expect());

    // Woken, it watches for a moment only; a loaded machine may keep this
    // thread from looking in that moment, so it is tried a few times.
    bool woken = false;
    for (int attempt = 0; attempt < 5 && !woken; ++attempt) {
        ASSERT_TRUE(asleep());
        EXPECT_FALSE(DbStatementRun::Expect());
        DbStatementRun::KeyHandled();
        woken = awakeWithin(std::chrono::milliseconds(100));
    }
    EXPECT_TRUE(woken);

    // A key's end outside a run wakes nothing.
    ASSERT_TRUE(asleep());
    DbStatementRun::KeyHandled();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_TRUE(asleep());
}

TEST_F(DatabaseWrapper, ARunNeverWaitedForEndsBeforeItsConnectionCloses)
{
    DbStatement insert = d.Prepare(QStringLiteral("INSERT INTO t (n) VALUES (?)"));
    {
        DbStatementRun first = insert.start({1});
        DbStatementRun second = insert.start({2});
        // Closing waits for both and then finalizes the statement.
        d.Close();
        EXPECT_FALSE(insert.isPreparedOn(d));
    }
    ASSERT_TRUE(d.Connect());
    EXPECT_EQ(d.SelectSQL(QStringLiteral("SELECT group_concat(n) FROM t")).first().text(0), QStringLiteral("1,2"));
    // A run that goes unwaited waits as it goes.
    DbStatement again = d.Prepare(QStringLiteral("INSERT INTO t (n) VALUES (?)"));
    again.start({3});
    EXPECT_EQ(d.SelectSQL(QStringLiteral("SELECT count(*) FROM t")).first().int64(0), 3);
}

} // namespace
