// The reference rows the Foolscap ships: the content genres with every
// column the genre tool reads, the point-of-view choices, and the
// explanations of the tool's help keys.

#include "FoolscapFixture.h"
#include "HtmlViewer.h"

#include <QRegularExpression>

namespace {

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
        EXPECT_TRUE(r.text("value").contains(QLatin1String(" / ")));
        EXPECT_TRUE(r.text("url").startsWith(QLatin1String("https://")));
    }
    EXPECT_EQ(external, 9);
    EXPECT_EQ(genres.first().int64("id"), 1);
    EXPECT_EQ(genres.row(11).int64("id"), 12);
}

TEST_F(FoolscapContent, EachPointOfViewItemHasItsChoicesInOrderAndNoPlaceholder)
{
    for (const char* item : {"Person", "Tense", "Mode", "Viewpoint"}) {
        const DbRowSet rows =
            db.SelectSQL(QStringLiteral("SELECT * FROM POV WHERE Item=? ORDER BY nr"), {QString::fromLatin1(item)});
        EXPECT_GE(rows.rowCount(), 2) << item;
        qint64 nr = 0;
        for (const DbRow& r : rows) {
            EXPECT_EQ(r.int64("nr"), ++nr) << item;
            EXPECT_FALSE(r.text("Content").contains(QLatin1String("--"))) << item;
        }
    }
}

TEST_F(FoolscapContent, EveryHelpKeyOfTheWindowShowsItsShippedExplanation)
{
    InsertIdea(QStringLiteral("Plan"), true);
    databases.refreshAppState();
    if (!Funcs)
        Funcs = std::make_unique<MyFunctions>();
    ctHTML::setVersionTextSource([] { return QStringLiteral("Debian GNU/Linux 12 linux"); });
    auto* w = new wFoolscap();
    for (const char* key : {"ContentGenre", "GenreExpectations", "POV", "WantNeed", "ControllingIdea",
                            "FiveCommandments", "BeginningHook", "MiddleBuildUp", "MiddleBreakDown", "EndingPayOff",
                            "Q1FC", "Q2FC", "Q3FC", "Q4FC"}) {
        SCOPED_TRACE(key);
        const DbRowSet entry = db.SelectSQL(QStringLiteral("SELECT * FROM Dictionary WHERE fldName=?"),
                                            {QString::fromLatin1(key)});
        ASSERT_EQ(entry.rowCount(), 1);
        const DbRow& r = entry.first();
        EXPECT_TRUE(r.text("content").startsWith(QLatin1Char('<')));
        EXPECT_EQ(r.text("defContent"), r.text("content"));
        w->fc()->setFld(QString::fromLatin1(key));
        EXPECT_TRUE(w->ctHTML1()->html()->toPlainText().contains(r.text("caption")));
        EXPECT_FALSE(w->ctHTML1()->btnPrint()->isHidden());
    }
    delete w;
    ctHTML::setVersionTextSource(nullptr);
    EXPECT_TRUE(messages->texts().isEmpty());
}

} // namespace
