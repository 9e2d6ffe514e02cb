// The strict reader of the export files' INSERT statements and the ordered
// JSON writer that carries them.

#include "GlobalRoutines.h"
#include "Globals.h"
#include "InsertReader.h"
#include "OrderedJson.h"
#include "TestEnvironment.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <limits>

#include <gtest/gtest.h>

namespace {

// Takes INSERT texts through the three steps of InsertReader: read parses them into
// InsertStatement values, check compares those with one table and rewrites names and values in
// place, and insert stores a single statement. The order matters, because insert works with the
// names and values that check has settled. For the first step, readOk is used where a text must
// parse and reads where only the yes or no counts; the InsertCheck fixture brings the databases
// the other two steps need. The last test covers CompactJsonObject by itself.
QList<InsertStatement> readOk(const QString& text, InsertReaderOptions options = {})
{
    QList<InsertStatement> st;
    QString error;
    EXPECT_TRUE(InsertReader(options).read(text, st, &error)) << error.toStdString() << " in " << text.toStdString();
    return st;
}

// Records no test failure when the text is refused, so refusals can be expected with it. It also
// leaves out the error argument, which is optional.
bool reads(const QString& text, InsertReaderOptions options = {})
{
    QList<InsertStatement> st;
    return InsertReader(options).read(text, st);
}

TEST(InsertReader, ReadsWhatTheExportWrites)
{
    const RowDictionary row{{"id", qint64(12)},
                            {"Idea_id", qint64(3)},
                            {"caption", QStringLiteral("Meet the mentor's dog; then\r\nrun")},
                            {"idOrigin", QVariant()},
                            {"Quadrants_id", qint64(-4)}};
    // The same row twice gives two statements in one text, separated by the line end the writer
    // adds to each.
    const QString text = SQLInsertFromDictionary(row, QStringLiteral("Scenes")) + SQLInsertFromDictionary(row, QStringLiteral("Scenes"));
    const QList<InsertStatement> st = readOk(text);
    ASSERT_EQ(st.size(), 2);
    EXPECT_EQ(st.at(0).table, QStringLiteral("Scenes"));
    EXPECT_EQ(st.at(0).columns, (QStringList{"id", "Idea_id", "caption", "idOrigin", "Quadrants_id"}));
    // The 12 was written as NULL, so it comes back as an invalid variant, just like the empty
    // idOrigin.
    EXPECT_FALSE(st.at(0).values.at(0).isValid());
    EXPECT_EQ(st.at(0).values.at(1), QVariant(qint64(3)));
    // The semicolon and the line break stand inside the quotes, so they do not end the statement,
    // and the doubled quote is a single one again.
    EXPECT_EQ(st.at(0).values.at(2), QVariant(QStringLiteral("Meet the mentor's dog; then\r\nrun")));
    EXPECT_FALSE(st.at(0).values.at(3).isValid());
    EXPECT_EQ(st.at(0).values.at(4), QVariant(qint64(-4)));
}

TEST(InsertReader, TakesKeywordsInAnyCaseAndBlanksBetweenParts)
{
    // Blanks may also be missing where a quote or parenthesis already ends the word, as in
    // into"TPPC" and )values(.
    const QList<InsertStatement> st =
        readOk(QStringLiteral("\n\t insert   into\"TPPC\"(\"tphow\" ,\n\"tppccategory\")values('10',2 ) ;\r\n"
                              "Insert Into \"TPPC\" (\"tppcevent\") VALUES (null);  "));
    ASSERT_EQ(st.size(), 2);
    EXPECT_EQ(st.at(0).values, (QList<QVariant>{QStringLiteral("10"), qint64(2)}));
    EXPECT_FALSE(st.at(1).values.at(0).isValid());
    // A text without statements is a successful read with an empty list, not an error.
    EXPECT_TRUE(readOk(QString()).isEmpty());
    EXPECT_TRUE(readOk(QStringLiteral(" \r\n\t")).isEmpty());
}

struct NumberCase {
    const char* literal;
    QVariant expected; // invalid: refused
};

class Numbers : public ::testing::TestWithParam<NumberCase> {};

TEST_P(Numbers, ReadAsIntegerOrDoubleOrAreRefused)
{
    // The literal goes in without quotes, so the reader meets it where a value has to begin.
    const QString text = QStringLiteral("INSERT INTO \"T\" (\"n\") VALUES (%1);").arg(QString::fromLatin1(GetParam().literal));
    QList<InsertStatement> st;
    const bool ok = InsertReader().read(text, st);
    if (!GetParam().expected.isValid()) {
        EXPECT_FALSE(ok);
        // A refused literal leaves no half-read statement in the list.
        EXPECT_TRUE(st.isEmpty());
        return;
    }
    ASSERT_TRUE(ok);
    EXPECT_EQ(st.at(0).values.at(0), GetParam().expected);
    // QVariant compares numbers across types, so equality alone would accept an integer 70 for the
    // double 70.0. The type has to be checked separately.
    EXPECT_EQ(st.at(0).values.at(0).metaType(), GetParam().expected.metaType());
}

// A point needs digits on both sides, and a plus sign is taken only in the exponent. 7e+1 is whole
// but has an exponent, so it is a double. 9223372036854775807 is the largest qint64; one more is
// read as the double 2^63. A literal too large for a double is taken as infinity, which the export
// needs for 9.0e+999, but 1e-999, too small for one, is refused and not turned into 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, Numbers,
    ::testing::Values(NumberCase{"0", qint64(0)}, NumberCase{"-17", qint64(-17)},
                      NumberCase{"9223372036854775807", qint64(9223372036854775807LL)},
                      // A whole number beyond 64 bits is a double, as SQLite reads it.
                      NumberCase{"9223372036854775808", 9223372036854775808.0},
                      NumberCase{"-9223372036854775809", -9223372036854775808.0},
                      NumberCase{"18446744073709551616", 18446744073709551616.0}, NumberCase{"2.5", 2.5},
                      NumberCase{"-1.25e3", -1250.0}, NumberCase{"1E-2", 0.01}, NumberCase{"7e+1", 70.0},
                      NumberCase{"+3", QVariant()}, NumberCase{"5.", QVariant()}, NumberCase{".5", QVariant()},
                      NumberCase{"0x10", QVariant()}, NumberCase{"1+1", QVariant()}, NumberCase{"- 1", QVariant()},
                      NumberCase{"abs(1)", QVariant()}, NumberCase{"(SELECT 1)", QVariant()},
                      NumberCase{"'a' || 'b'", QVariant()}, NumberCase{"X'00'", QVariant()},
                      NumberCase{"?", QVariant()}, NumberCase{"1e", QVariant()},
                      NumberCase{"9.0e+999", std::numeric_limits<double>::infinity()},
                      NumberCase{"-9.0e+999", -std::numeric_limits<double>::infinity()},
                      NumberCase{"1e-999", QVariant()}, NumberCase{"NaN", QVariant()}));

TEST(InsertReader, RefusesEverythingButTheExportForm)
{
    // Two entries begin with a complete, well-formed INSERT, and the whole text is still refused
    // for what follows it. The entry without columns has the form SQLInsertFromDictionary gives an
    // empty row, so such a row can be written but not read back.
    const char* hostile[] = {
        "DELETE FROM \"Scenes\";",
        "INSERT INTO \"Scenes\" (\"caption\") VALUES ('a'); DROP TABLE Idea;",
        "INSERT INTO \"Scenes\" (\"caption\") VALUES ('a')",           // no semicolon
        "INSERT INTO Scenes (\"caption\") VALUES ('a');",              // unquoted table
        "INSERT INTO \"Scenes\" (caption) VALUES ('a');",              // unquoted column
        "INSERT INTO \"Scenes\" () VALUES ();",                        // no column
        "INSERT INTO \"Scenes\" (\"caption\") VALUES ('a);",           // open text
        "INSERT INTO \"Scenes\" (\"caption\") SELECT 'a';",
        "INSERTINTO \"Scenes\" (\"caption\") VALUES ('a');",
        "INSERT OR REPLACE INTO \"Scenes\" (\"caption\") VALUES ('a');",
        "INSERT INTO \"Scenes\" (\"caption\") VALUES ('a'), ('b');",
        "INSERT INTO \"Sce\"\"nes\" (\"caption\") VALUES ('a');",      // "" only as an option
        "INSERT INTO \"Scenes\" (\"caption\") VALUES ('a'); junk",
    };
    for (const char* text : hostile)
        EXPECT_FALSE(reads(QString::fromLatin1(text))) << text;
}

TEST(InsertReader, OptionsOfTheTropeFiles)
{
    InsertReaderOptions options;
    // Each of these options lifts a refusal that the default reader makes in the tests above: ""
    // inside a name, a missing last semicolon and +3 as a value.
    options.doubledQuotesInNames = true;
    options.finalSemicolonOptional = true;
    options.plusSign = true;
    const QList<InsertStatement> st =
        readOk(QStringLiteral("INSERT INTO \"A\"\"B\" (\"n\") VALUES (+3);\nINSERT INTO \"A\"\"B\" (\"n\") VALUES (4)"), options);
    ASSERT_EQ(st.size(), 2);
    // The doubled quote in the name counts as one, so A""B is the table A"B.
    EXPECT_EQ(st.at(0).table, QStringLiteral("A\"B"));
    EXPECT_EQ(st.at(0).values.at(0), QVariant(qint64(3)));
    // Only the last statement may go without its semicolon.
    EXPECT_FALSE(reads(QStringLiteral("INSERT INTO \"T\" (\"n\") VALUES (1) INSERT INTO \"T\" (\"n\") VALUES (2)"), options));
}

// GoogleTest makes a new object for each test, so no test sees rows another one has inserted
// through the fixture.
class InsertCheck : public ::testing::Test {
protected:
    TestDatabases fixture;
};

TEST_F(InsertCheck, AcceptsOnlyTheMembersTableAndItsOwnColumns)
{
    struct Case {
        const char* text;
        bool ok;
    } cases[] = {
        {"INSERT INTO \"scenes\" (\"ID\", \"CAPTION\") VALUES (NULL, 'a');", true},
        {"INSERT INTO \"Idea\" (\"title\") VALUES ('a');", false},                       // another table
        {"INSERT INTO \"Scenes\" (\"id\", \"caption\") VALUES (5, 'a');", false},        // an id
        {"INSERT INTO \"Scenes\" (\"nosuchcolumn\") VALUES ('a');", false},              // unknown column
        {"INSERT INTO \"Scenes\" (\"caption\", \"Caption\") VALUES ('a', 'b');", false}, // twice
        {"INSERT INTO \"Scenes\" (\"caption\", \"Idea_id\") VALUES ('a');", false},      // too few values
        {"INSERT INTO \"Scenes\" (\"caption\") VALUES ('a', 1);", false},                // too many values
    };
    for (const Case& c : cases) {
        QList<InsertStatement> st;
        // Each case has to parse first. The table, unknown or repeated columns and the number of
        // values are judged by check, not by read.
        ASSERT_TRUE(InsertReader().read(QString::fromLatin1(c.text), st)) << c.text;
        EXPECT_EQ(InsertReader::check(st, QStringLiteral("Scenes"), db), c.ok) << c.text;
    }
}

TEST_F(InsertCheck, InsertsWithTheTablesOwnNamesAndBoundValues)
{
    QList<InsertStatement> st;
    // The doubled quote after x keeps the text open, so everything up to the quote after the
    // dashes is one value.
    ASSERT_TRUE(InsertReader().read(
        QStringLiteral("INSERT INTO \"scenes\" (\"id\", \"CAPTION\", \"idea_id\") VALUES (NULL, 'x''); DROP TABLE Idea; --', 4);"),
        st));
    ASSERT_TRUE(InsertReader::check(st, QStringLiteral("Scenes"), db));
    // Names are matched in any case and then replaced by the table's own spelling: CAPTION has
    // become caption, and idea_id has become Idea_id.
    EXPECT_EQ(st.at(0).columns, (QStringList{"id", "caption", "Idea_id"}));
    InsertReader::insert(db, st.at(0));
    const DbRow row = db.SelectSQL(QStringLiteral("SELECT * FROM Scenes")).first();
    EXPECT_EQ(row.text("caption"), QStringLiteral("x'); DROP TABLE Idea; --"));
    EXPECT_EQ(row.int64("Idea_id"), 4);
    // The NULL id left it to the database to assign one.
    EXPECT_GT(row.int64("id"), 0);
    EXPECT_TRUE(db.hasTable(QStringLiteral("Idea")));
}

// An integer column takes a number beyond the 64-bit range as the nearest
// limit, stored as an integer, and a text that SQLite reads as a number
// there as that number; a number it holds, any text that is no number, and
// any value of a text column are stored as SQLite stores them.
TEST_F(InsertCheck, AnIntegerColumnTakesANumberBeyondTheRangeAsTheNearestLimit)
{
    // The quotes in some entries belong to the SQL, so those values are read as texts.
    // 9223372036854775808 is read as the double 2^63, one above the limit, and is held at
    // 9223372036854775807. 2.5 is in range and stays real, because an integer would lose the half;
    // 4.0 loses nothing and becomes 4. In the text column caption nothing is limited: the same
    // 2^63 is stored as the text of a double with 15 digits.
    const struct {
        const char* number;
        const char* column;
        const char* storedType;
        const char* stored;
    } cases[] = {
        {"9.0e+999", "fcclimax", "integer", "9223372036854775807"},
        {"-9.0e+999", "fcclimax", "integer", "-9223372036854775808"},
        {"1e300", "fcclimax", "integer", "9223372036854775807"},
        {"-1.0e19", "fcclimax", "integer", "-9223372036854775808"},
        {"9223372036854775807", "fcclimax", "integer", "9223372036854775807"},
        {"2.5", "fcclimax", "real", "2.5"},
        {"4.0", "fcclimax", "integer", "4"},
        {"9223372036854775808", "fcclimax", "integer", "9223372036854775807"},
        {"-9223372036854775809", "fcclimax", "integer", "-9223372036854775808"},
        {"18446744073709551616", "fcclimax", "integer", "9223372036854775807"},
        {"'9e999'", "fcclimax", "integer", "9223372036854775807"},
        {"'-1e300'", "fcclimax", "integer", "-9223372036854775808"},
        {"'9223372036854775808'", "fcclimax", "integer", "9223372036854775807"},
        {"' +12 '", "fcclimax", "integer", "12"},
        {"'3.0e5'", "fcclimax", "integer", "300000"},
        {"'.5'", "fcclimax", "real", "0.5"},
        {"'nan'", "fcclimax", "text", "nan"},
        {"'Inf'", "fcclimax", "text", "Inf"},
        {"'12abc'", "fcclimax", "text", "12abc"},
        {"'0x10'", "fcclimax", "text", "0x10"},
        {"'1e'", "fcclimax", "text", "1e"},
        {"9.0e+999", "caption", "text", "Inf"},
        {"9223372036854775808", "caption", "text", "9.22337203685478e+18"},
        {"'9e999'", "caption", "text", "9e999"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.number << " into " << c.column);
        // The query below has no WHERE and takes the first row, so the row of the previous case
        // must be gone.
        db.ExecuteSQL(QStringLiteral("DELETE FROM Scenes"));
        QList<InsertStatement> st;
        ASSERT_TRUE(InsertReader().read(
            QStringLiteral("INSERT INTO \"Scenes\" (\"%1\") VALUES (%2);").arg(QLatin1String(c.column), QLatin1String(c.number)),
            st));
        ASSERT_TRUE(InsertReader::check(st, QStringLiteral("Scenes"), db));
        InsertReader::insert(db, st.at(0));
        // typeof is asked as well because the text alone cannot tell the integer 12 from the text
        // "12".
        const DbRow row = db.SelectSQL(QStringLiteral("SELECT typeof(%1), %1 FROM Scenes").arg(QLatin1String(c.column)))
                              .first();
        EXPECT_EQ(row.text(0), QLatin1String(c.storedType));
        EXPECT_EQ(row.text(1), QLatin1String(c.stored));
    }
}

TEST(OrderedJson, WritesMembersInOrderAndEscapesWhatJsonRequires)
{
    // A parsed QJsonObject sorts its keys and would put A first, so the order can be checked only
    // on the written text; parsing it back then proves the values. A null QString is written as
    // "", not as null.
    const QString text = CompactJsonObject({{"Idea", QStringLiteral("INSERT INTO \"Idea\" ('a\\b');\r\n")},
                                            {"Scenes", QString()},
                                            {"A", QStringLiteral("ünï\tcode \x01")}});
    EXPECT_EQ(text, QStringLiteral("{\"Idea\":\"INSERT INTO \\\"Idea\\\" ('a\\\\b');\\r\\n\",\"Scenes\":\"\","
                                   "\"A\":\"ünï\\tcode \\u0001\"}"));
    QJsonParseError error;
    const QJsonObject back = QJsonDocument::fromJson(text.toUtf8(), &error).object();
    EXPECT_EQ(error.error, QJsonParseError::NoError);
    EXPECT_EQ(back.value("Idea").toString(), QStringLiteral("INSERT INTO \"Idea\" ('a\\b');\r\n"));
    EXPECT_EQ(back.value("A").toString(), QStringLiteral("ünï\tcode \x01"));
}

} // namespace
