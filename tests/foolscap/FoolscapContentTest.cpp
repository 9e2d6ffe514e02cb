// The reference rows the Foolscap ships: the content genres with every
// column the genre tool reads, the point-of-view choices, and the
// explanations of the tool's help keys.

#include "FoolscapFixture.h"
#include "HtmlViewer.h"
#include "ProjectSchema.h"

#include <QRegularExpression>

namespace {

// Works on the shipped reference rows themselves. It does not build on FoolscapTest, whose
// constructor replaces the genres and point-of-view items with the test's own.
class FoolscapContent : public ::testing::Test {
protected:
    TestDatabases databases{false, true};
    ScopedMessageRecorder messages;
};

TEST_F(FoolscapContent, EveryContentGenreFillsEveryColumnAsPlainText)
{
    const DbRowSet genres = db.SelectSQL(QStringLiteral("SELECT * FROM ContentGenre ORDER BY id"));
    ASSERT_EQ(genres.rowCount(), 12);
    int external = 0;
    for (const DbRow& r : genres) {
        SCOPED_TRACE(r.text("caption").toStdString());
        // The columns are taken from the result, not from a list, so a column added to the table
        // later must be filled for each genre as well.
        for (int c = 0; c < r.columnCount(); ++c)
            EXPECT_FALSE(r.text(c).trimmed().isEmpty()) << r.columnName(c).toStdString();
        const QString category = r.text("category");
        EXPECT_TRUE(category == QLatin1String("External") || category == QLatin1String("Internal"));
        external += category == QLatin1String("External") ? 1 : 0;
        // Shown in plain text areas, and put unescaped into the genre pages.
        for (const char* column : {"question", "need", "conventions", "obligatorymoments", "controllingidea",
                                   "subgenres", "value", "emotion", "event"})
            EXPECT_FALSE(r.text(column).contains(QRegularExpression(QStringLiteral("[<>&]")))) << column;
        EXPECT_TRUE(r.text("conventions").contains(QLatin1Char('\n')));
        EXPECT_TRUE(r.text("obligatorymoments").contains(QLatin1Char('\n')));
        // The value names two opposites with this separator between them, in the form "Life /
        // Death".
        EXPECT_TRUE(r.text("value").contains(QLatin1String(" / ")));
        EXPECT_TRUE(r.text("url").startsWith(QLatin1String("https://")));
    }
    // Every genre was found to be either external or internal, so nine external ones of twelve
    // leave three internal.
    EXPECT_EQ(external, 9);
    // Twelve different ids in rising order that begin at 1 and end at 12 leave no gap.
    EXPECT_EQ(genres.first().int64("id"), 1);
    EXPECT_EQ(genres.row(11).int64("id"), 12);
}

TEST_F(FoolscapContent, EachPointOfViewItemHasItsChoicesInOrderAndNoPlaceholder)
{
    for (const char* item : {"Person", "Tense", "Mode", "Viewpoint"}) {
        const DbRowSet rows =
            db.SelectSQL(QStringLiteral("SELECT * FROM POV WHERE Item=? ORDER BY nr"), {QString::fromLatin1(item)});
        EXPECT_GE(rows.rowCount(), 2) << item;
        // The numbers must run 1, 2, 3 without a gap within each item; an item whose first row had
        // nr 2 would fail at once.
        qint64 nr = 0;
        for (const DbRow& r : rows) {
            EXPECT_EQ(r.int64("nr"), ++nr) << item;
            EXPECT_FALSE(r.text("Content").contains(QLatin1String("--"))) << item;
        }
    }
}

TEST_F(FoolscapContent, TheShippedSkeletonsAreWholeAndNeverReplaceOneTheWriterSaved)
{
    // The product gives each cell of the grid its own number, quadrant 2 with commandment 3 being
    // 23, and cannot collide while commandments stay below 10. Twenty rows, twenty different
    // numbers, and limits of 1 to 4 and 1 to 5 together prove that each of the 4 x 5 cells is
    // filled exactly once.
    const DbRowSet counts = db.SelectSQL(QStringLiteral(
        "SELECT ContentGenre_id, COUNT(*), COUNT(DISTINCT Quadrants_id * 10 + FiveCommandments_id), "
        "MIN(Quadrants_id), MAX(Quadrants_id), MIN(FiveCommandments_id), MAX(FiveCommandments_id), "
        "MIN(length(caption)) FROM FCSkeletons GROUP BY ContentGenre_id ORDER BY ContentGenre_id"));
    ASSERT_EQ(counts.rowCount(), 2);
    for (const DbRow& r : counts) {
        SCOPED_TRACE(r.int64(0));
        EXPECT_EQ(r.int64(1), 20);
        EXPECT_EQ(r.int64(2), 20);
        EXPECT_EQ((QList<qint64>{r.int64(3), r.int64(4), r.int64(5), r.int64(6)}), (QList<qint64>{1, 4, 1, 5}));
        EXPECT_GT(r.int64(7), 0);
    }

    // The writer's own skeleton of a shipped genre stays when the files run
    // again (as an upgrade runs them).
    db.ExecuteSQL(QStringLiteral("DELETE FROM FCSkeletons WHERE ContentGenre_id=7"));
    db.ExecuteSQL(QStringLiteral("INSERT INTO FCSkeletons (caption, ContentGenre_id, Quadrants_id, "
                                 "FiveCommandments_id) VALUES ('my own', 7, 2, 2)"));
    // Only the scripts that name the skeleton table run again, on top of the rows already there.
    for (const QString& script : ProjectSql::load(ShippedSqlFolder()).reference)
        if (script.contains(QLatin1String("\"FCSkeletons\"")))
            db.ExecuteScript(script);
    // One row means that the shipped twenty were not added beside the writer's own. Genre 4, left
    // untouched, must still have twenty and not forty.
    EXPECT_EQ(db.SelectSQL(QStringLiteral("SELECT caption FROM FCSkeletons WHERE ContentGenre_id=7")).rowCount(), 1);
    EXPECT_EQ(db.SelectSQL(QStringLiteral("SELECT * FROM FCSkeletons WHERE ContentGenre_id=4")).rowCount(), 20);
}

TEST_F(FoolscapContent, EveryHelpKeyOfTheWindowShowsItsShippedExplanation)
{
    InsertIdea(QStringLiteral("Plan"), true);
    databases.refreshAppState();
    if (!Funcs)
        Funcs = std::make_unique<MyFunctions>();
    // The source of the version text belongs to the class ctHTML, not to one window, so it is set
    // before the window is made and taken away again after the window is gone.
    ctHTML::setVersionTextSource([] { return QStringLiteral("Debian GNU/Linux 12 linux"); });
    auto* w = new wFoolscap();
    for (const char* key : {"ContentGenre", "GenreExpectations", "POV", "WantNeed", "ControllingIdea",
                            "FiveCommandments", "BeginningHook", "MiddleBuildUp", "MiddleBreakDown", "EndingPayOff",
                            "Q1FC", "Q2FC", "Q3FC", "Q4FC"}) {
        SCOPED_TRACE(key);
        const DbRowSet entry = db.SelectSQL(QStringLiteral("SELECT * FROM Dictionary WHERE fldName=?"),
                                            {QString::fromLatin1(key)});
        // Exactly one entry per key; the ASSERT also guards first() on the next line.
        ASSERT_EQ(entry.rowCount(), 1);
        const DbRow& r = entry.first();
        EXPECT_TRUE(r.text("content").startsWith(QLatin1Char('<')));
        EXPECT_EQ(r.text("defContent"), r.text("content"));
        // Setting the key on the form is all the test does; the panel has to follow by itself.
        w->fc()->setFld(QString::fromLatin1(key));
        // The caption is compared with the plain text, since tags in the rendered page could
        // otherwise break it up.
        EXPECT_TRUE(w->ctHTML1()->html()->toPlainText().contains(r.text("caption")));
        // isHidden() asks about the button itself, so the answer does not depend on the window
        // being on the screen.
        EXPECT_FALSE(w->ctHTML1()->btnPrint()->isHidden());
    }
    delete w;
    ctHTML::setVersionTextSource(nullptr);
    EXPECT_TRUE(messages->texts().isEmpty());
}

} // namespace
