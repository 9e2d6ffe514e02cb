// The global routines: boxes, row-tag lookups, the INSERT text of a row and
// script execution.

#include "Errors.h"
#include "GlobalRoutines.h"
#include "Globals.h"
#include "InsertReader.h"
#include "RecordingMessageService.h"
#include "TestEnvironment.h"

#include <QComboBox>
#include <QListWidget>
#include <QTreeWidget>

#include <limits>

#include <gtest/gtest.h>

namespace {

// Calls the shared free functions and compares what they return, the messages they raise or the
// rows they leave with literal expectations. A ScopedMessageRecorder takes the place of the
// dialogs, so an answer has to be queued before the call that asks for it. The parameterized suite
// fixes the exact INSERT text made from a dictionary. The round-trip tests pass such text on to
// dbExecuteScript and InsertReader and compare the resulting rows, after first constructing a
// TestDatabases for the global db.
TEST(Boxes, CautionMessageShowsOneOkButton)
{
    ScopedMessageRecorder rec;
    ShowCautionMessage(QStringLiteral("Ooops - missing data!"), QString());
    ASSERT_EQ(rec->messages().size(), 1);
    const MessageDialogRequest& d = rec->messages().first().dialog;
    EXPECT_EQ(d.icon, DialogIcon::Caution);
    EXPECT_EQ(d.message, QStringLiteral("Ooops - missing data!"));
    EXPECT_EQ(d.explanation, QString());
    EXPECT_EQ(d.actionCaption, QStringLiteral("OK"));
    EXPECT_FALSE(d.cancelVisible);
    EXPECT_FALSE(d.alternateVisible);
}

TEST(Boxes, ConfirmationIsTrueOnlyForTheActionButton)
{
    ScopedMessageRecorder rec;
    // Answers are used up in the order queued, so the three calls below get Action, Cancel and
    // Alternate in turn. The alternate button counts as a refusal, just like Cancel.
    rec->answerNext(DialogButton::Action);
    rec->answerNext(DialogButton::Cancel);
    rec->answerNext(DialogButton::Alternate);
    EXPECT_TRUE(AskConfirmation(QStringLiteral("Delete?"), QStringLiteral("It goes."), QStringLiteral("Delete")));
    EXPECT_FALSE(AskConfirmation(QStringLiteral("Delete?"), QStringLiteral("It goes."), QStringLiteral("Delete")));
    EXPECT_FALSE(AskConfirmation(QStringLiteral("Delete?"), QStringLiteral("It goes."), QStringLiteral("Delete")));
    const MessageDialogRequest& d = rec->messages().first().dialog;
    EXPECT_EQ(d.actionCaption, QStringLiteral("Delete"));
    EXPECT_TRUE(d.cancelVisible);
    EXPECT_EQ(d.icon, DialogIcon::Caution);
}

TEST(RowTags, LookupFindsTheFirstMatchAndSelectsNothing)
{
    QComboBox popup;
    // With no rows there is nothing to match, so even tag 0, which an untagged row would match,
    // gives -1.
    EXPECT_EQ(PopupIndexOfRowTag(&popup, 0), -1);
    popup.addItem(QStringLiteral("untagged"));
    EXPECT_EQ(PopupIndexOfRowTag(&popup, 0), 0); // an empty tag counts as 0
    popup.addItem(QStringLiteral("a"), qint64(7));
    // Whether or not the text "7" counts as the number 7, index 1 has to win because it comes
    // earlier.
    popup.addItem(QStringLiteral("b"), QStringLiteral("7"));
    popup.addItem(QStringLiteral("c"), qint64(-2));
    popup.setCurrentIndex(0);
    EXPECT_EQ(PopupIndexOfRowTag(&popup, 7), 1);
    EXPECT_EQ(PopupIndexOfRowTag(&popup, -2), 3);
    EXPECT_EQ(PopupIndexOfRowTag(&popup, 5), -1);
    EXPECT_EQ(popup.currentIndex(), 0);

    QListWidget list;
    EXPECT_EQ(ListBoxIndexOfRowTag(&list, 0), -1);
    // The tags land at rows 0, 1 and 2, so the lookup of 9 must stop at row 1. An item constructed
    // with the list as parent appends itself and belongs to the list, which deletes it.
    for (qint64 tag : {4, 9, 9}) {
        auto* item = new QListWidgetItem(QString::number(tag), &list);
        item->setData(RowTagRole, tag);
    }
    EXPECT_EQ(ListBoxIndexOfRowTag(&list, 9), 1);
    EXPECT_EQ(ListBoxIndexOfRowTag(&list, 3), -1);

    QTreeWidget tree;
    auto* row = new QTreeWidgetItem(&tree, {QStringLiteral("x")});
    // In a tree the tag sits in column 0 of the row; the result is the index of the top-level row.
    row->setData(0, RowTagRole, qint64(12));
    EXPECT_EQ(ListBoxIndexOfRowTag(&tree, 12), 0);

    // A null widget throws instead of giving -1, so it cannot be mistaken for a tag that is not
    // there. The cast below picks the list form, since a bare nullptr would fit the tree as well.
    EXPECT_THROW(PopupIndexOfRowTag(nullptr, 1), MissingObject);
    EXPECT_THROW(ListBoxIndexOfRowTag(static_cast<QListWidget*>(nullptr), 1), MissingObject);
}

// The pairs of a row keep the order they are written in, and the column and value lists of the
// statement follow that order.
struct InsertCase {
    const char* name;
    RowDictionary row;
    const char* table;
    const char* expected; // without the line end
};

class InsertText : public ::testing::TestWithParam<InsertCase> {};

TEST_P(InsertText, IsTheStatementOfTheRow)
{
    const InsertCase& c = GetParam();
    EXPECT_EQ(SQLInsertFromDictionary(c.row, QString::fromUtf8(c.table)),
              QString::fromUtf8(c.expected) + PlatformLineEnd());
}

// A numeric id is written as NULL, so that the database assigns a new one. The key is matched in
// any case: "ID" 4 and "Id" 2.5 both become NULL, while a text id "12" is kept as '12'. A quote
// inside a text is doubled, and line breaks go in unescaped. SQL has no literal for infinity, so
// 9.0e+999 is used, which is too large for a double and is read back as infinity.
INSTANTIATE_TEST_SUITE_P(
    Cases, InsertText,
    ::testing::Values(
        InsertCase{"SceneRow",
                   {{"id", qint64(12)}, {"Idea_id", qint64(3)}, {"caption", QStringLiteral("Meet the mentor's dog")},
                    {"idOrigin", QVariant()}},
                   "Scenes",
                   "INSERT INTO \"Scenes\" (\"id\", \"Idea_id\", \"caption\", \"idOrigin\") VALUES "
                   "(NULL, 3, 'Meet the mentor''s dog', NULL);"},
        InsertCase{"KeyInAnyCaseAndKinds",
                   {{"ID", 4}, {"Id", 2.5}, {"n", qint64(-17)}, {"r", 0.1}, {"e", QStringLiteral("")}},
                   "T",
                   "INSERT INTO \"T\" (\"ID\", \"Id\", \"n\", \"r\", \"e\") VALUES (NULL, NULL, -17, 0.1, '');"},
        InsertCase{"TextKeyIsQuoted", {{"id", QStringLiteral("12")}}, "T", "INSERT INTO \"T\" (\"id\") VALUES ('12');"},
        InsertCase{"LineBreaksStay",
                   {{"s", QStringLiteral("one\ntwo\r\n'three'")}},
                   "T",
                   "INSERT INTO \"T\" (\"s\") VALUES ('one\ntwo\r\n''three''');"},
        InsertCase{"NotANumberAndInfinities",
                   {{"nan", std::numeric_limits<double>::quiet_NaN()},
                    {"up", std::numeric_limits<double>::infinity()},
                    {"down", -std::numeric_limits<double>::infinity()}},
                   "T",
                   "INSERT INTO \"T\" (\"nan\", \"up\", \"down\") VALUES (NULL, 9.0e+999, -9.0e+999);"},
        InsertCase{"Empty", {}, "T", "INSERT INTO \"T\" () VALUES ();"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InsertTextRoundTrip, ReadsBackAsTheSameRow)
{
    TestDatabases fixture;
    db.ExecuteSQL(QStringLiteral("INSERT INTO TPPC (Scenes_id, tppcevent, tphow) VALUES (?, ?, ?)"),
                  {qint64(5), QStringLiteral("He said 'no' —\nthen left"), QStringLiteral("10")});
    const DbRow row = db.SelectSQL(QStringLiteral("SELECT * FROM TPPC")).first();
    // The dictionary still holds the id of the first row. The script can run only because that id
    // is written as NULL; the same id again would break the primary key.
    ASSERT_TRUE(dbExecuteScript(SQLInsertFromDictionary(RowToDictionary(row), QStringLiteral("TPPC"))));
    const DbRowSet both = db.SelectSQL(QStringLiteral("SELECT * FROM TPPC ORDER BY id"));
    ASSERT_EQ(both.rowCount(), 2);
    EXPECT_GT(both.row(1).int64("id"), both.row(0).int64("id"));
    // The first INSERT left out tppccategory, so the copy must also carry over what the table
    // itself put there.
    for (const char* column : {"Scenes_id", "tppcevent", "tphow", "tppccategory"})
        EXPECT_EQ(both.row(1).value(column), both.row(0).value(column)) << column;
}

// The strict reader of the import takes the text back, and so does the
// database: NaN is what the database stores for it, NULL, and an infinity
// stays that infinity, but for an integer column the import holds it at
// the 64-bit limit, which is what the database gives when it is read as an
// integer.
TEST(InsertTextRoundTrip, NotANumberAndInfinitiesReadBackAsTheDatabaseHoldsThem)
{
    TestDatabases fixture;
    const double inf = std::numeric_limits<double>::infinity();
    const RowDictionary row{{"Scenes_id", std::numeric_limits<double>::quiet_NaN()},
                            {"tppccategory", inf},
                            {"tphow", -inf}};
    const QString text = SQLInsertFromDictionary(row, QStringLiteral("TPPC"));

    QList<InsertStatement> read;
    QString error;
    ASSERT_TRUE(InsertReader().read(text, read, &error)) << error.toStdString();
    ASSERT_TRUE(InsertReader::check(read, QStringLiteral("TPPC"), db, &error)) << error.toStdString();
    constexpr qint64 max = std::numeric_limits<qint64>::max();
    // The call to check has changed the values in place: the infinity for the integer column
    // tppccategory is now 9223372036854775807, while tphow keeps -inf.
    EXPECT_EQ(read.at(0).values, (QList<QVariant>{QVariant(), max, -inf}));
    // This makes row 0 from the checked values; the script below makes row 1 from the raw text,
    // which is why their column 1 differs as stored.
    InsertReader::insert(db, read.at(0));
    ASSERT_TRUE(dbExecuteScript(text));

    const DbRowSet rows = db.SelectSQL(QStringLiteral("SELECT Scenes_id, tppccategory, tphow FROM TPPC ORDER BY id"));
    ASSERT_EQ(rows.rowCount(), 2);
    EXPECT_EQ(rows.row(0).value(1), QVariant(max));
    EXPECT_EQ(rows.row(1).value(1), QVariant(inf));
    for (const DbRow& r : rows) {
        EXPECT_TRUE(r.isNull(0));
        EXPECT_EQ(r.int64(1), max);
        EXPECT_EQ(r.value(2), QVariant(-inf));
    }
}

TEST(ScriptExecution, StopsAtTheFailingStatementAndKeepsWhatRan)
{
    TestDatabases fixture;
    ScopedMessageRecorder rec;
    // A good statement stands on each side of the failing one: row 10 shows that nothing is rolled
    // back, row 11 that nothing later runs.
    const bool ok = dbExecuteScript(QStringLiteral("INSERT INTO Quadrants (id, quadrant) VALUES (10, 'a');\n"
                                                   "INSERT INTO NoSuchTable (x) VALUES (1);\n"
                                                   "INSERT INTO Quadrants (id, quadrant) VALUES (11, 'c');\n"));
    EXPECT_FALSE(ok);
    EXPECT_EQ(db.SelectSQL(QStringLiteral("SELECT count(*) FROM Quadrants WHERE id=10")).first().int64(0), 1);
    EXPECT_EQ(db.SelectSQL(QStringLiteral("SELECT count(*) FROM Quadrants WHERE id=11")).first().int64(0), 0);
    // The failure is told once and returned as false, not thrown to the caller.
    ASSERT_EQ(rec->texts().size(), 1);
    EXPECT_EQ(rec->texts().first(), QStringLiteral("DB Error: no such table: NoSuchTable"));
    EXPECT_EQ(rec->messages().first().kind, RecordedMessage::Kind::Plain);
    // An import's failure is told after a press, not while typing: modally.
    EXPECT_TRUE(rec->messages().first().modal);
}

} // namespace
