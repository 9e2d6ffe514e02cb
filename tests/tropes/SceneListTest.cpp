// The scene list: every scene once with the number of its tropes, by
// caption, and the search over the scene's texts and its tropes, with
// texts that SQL would read specially.

#include "TropesFixture.h"

#include <QLineEdit>
#include <QPushButton>
#include "WidgetDriver.h"

namespace {

// Fills the tables directly, lets the form query them and compares the rows shown, written as
// caption, source and number of tropes. The form does not notice rows written this way until
// open(), a search or GetScenes() reads the tables again.
class SceneList : public TropesTest {
protected:
    // Return starts the search. Setting the text alone does not, which the rebuild test uses to
    // change the filter without emptying the editor first.
    void search(const QString& text)
    {
        form->sfSearch()->setText(text);
        PressKey(form->sfSearch(), Qt::Key_Return);
    }
};

TEST_F(SceneList, ListsEverySceneOnceByCaptionWithItsNumberOfTropes)
{
    const qint64 b = AddScene(QStringLiteral("bravo"));
    const qint64 a = AddScene(QStringLiteral("Alpha"));
    Scene z;
    z.scene = QStringLiteral("Zulu");
    z.source = QString();
    z.kind = QVariant();
    const qint64 zulu = AddScene(z);
    // A scene with NULL as its source and without tropes must still be listed, as "Zulu||0".
    db.ExecuteSQL(QStringLiteral("UPDATE TropeScenes SET source=NULL WHERE id=?"), {zulu});
    for (int i = 1; i <= 3; ++i)
        AddTrope(b, i, QStringLiteral("b%1").arg(i));
    AddTrope(a, 1, QStringLiteral("a1"));

    open();

    // The database's order: upper-case letters before lower-case ones.
    EXPECT_EQ(Rows(scenes()), (QStringList{"Alpha|A work|1", "Zulu||0", "bravo|A work|3"}));
    // The row carries its scene's id as a tag. "bravo" was added first, so its id is the lower one
    // and an order by id would fail here.
    EXPECT_EQ(scenes()->topLevelItem(0)->data(0, RowTagRole).toLongLong(), a);
    EXPECT_EQ(scenes()->topLevelItem(2)->data(0, RowTagRole).toLongLong(), b);
    EXPECT_EQ(SelectedTag(scenes()), -1);
    EXPECT_EQ(form->id(), 0);
}

TEST_F(SceneList, TheSearchLooksIntoFiveTextsAndCountsTheTropesThatMatch)
{
    // A match in the scene's own texts counts its three tropes; a match in a trope counts just the
    // tropes that match, here one.
    struct Case {
        const char* column; // of TropeScenes, or "trope"
        int tropesCounted;
    };
    const Case cases[] = {{"scene", 3}, {"goal", 3}, {"tactic", 3}, {"annotations", 3}, {"trope", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        // The rows of the case before still hold the needle in another column and would be found
        // again, so both tables are emptied first.
        db.ExecuteSQL(QStringLiteral("DELETE FROM TropeTropes"));
        db.ExecuteSQL(QStringLiteral("DELETE FROM TropeScenes"));
        const qint64 hit = AddScene(QStringLiteral("Hit"));
        AddScene(QStringLiteral("Miss"));
        const qint64 bare = AddScene(QStringLiteral("Bare"));
        for (int i = 1; i <= 3; ++i)
            AddTrope(hit, i, QStringLiteral("t%1").arg(i));
        const QString column = QString::fromLatin1(c.column);
        if (column == QLatin1String("trope")) {
            db.ExecuteSQL(QStringLiteral("UPDATE TropeTropes SET trope='the NEEDLE here' WHERE nr=2"));
        } else {
            db.ExecuteSQL(QStringLiteral("UPDATE TropeScenes SET %1='the needle here' WHERE id IN (?, ?)").arg(column),
                          {hit, bare});
        }
        if (!form)
            open();
        // The rows hold "needle" or "NEEDLE", so this spelling also shows that case does not
        // matter.
        search(QStringLiteral("Needle"));
        // The matching scenes in ascending id: the one with tropes, then the
        // one without (which a trope cannot make match).
        const bool byCaption = column == QLatin1String("scene");
        // For "goal" this gives "Hit|A work|3" and then "Bare|A work|0"; for "trope" it gives
        // "Hit|A work|1" alone.
        QStringList expected{(byCaption ? QStringLiteral("the needle here") : QStringLiteral("Hit"))
                             + QStringLiteral("|A work|%1").arg(c.tropesCounted)};
        if (column != QLatin1String("trope"))
            expected << (byCaption ? QStringLiteral("the needle here") : QStringLiteral("Bare"))
                    + QStringLiteral("|A work|0");
        EXPECT_EQ(Rows(scenes()), expected);
    }
    // Neither the source nor the place is searched.
    db.ExecuteSQL(QStringLiteral("UPDATE TropeScenes SET source='hay', place='hay'"));
    search(QStringLiteral("hay"));
    EXPECT_TRUE(Rows(scenes()).isEmpty());
}

TEST_F(SceneList, SearchTextsThatSqlReadsSpeciallyAreOnlyPatterns)
{
    const qint64 quote = AddScene(QStringLiteral("it's \"quoted\""));
    const qint64 under = AddScene(QStringLiteral("a_b"));
    const qint64 plain = AddScene(QStringLiteral("axb"));
    const qint64 blank = AddScene(QStringLiteral("two words"));
    AddTrope(plain, 1, QStringLiteral("t"));
    AddTrope(plain, 2, QStringLiteral("u"));
    open();
    const QStringList before = Snapshot();

    struct Case {
        const char* text;
        QList<qint64> listed; // in ascending id
    };
    // The wildcards of LIKE keep their meaning: the underscore stands for one character, so "a_b"
    // finds "axb" too. Quotes and pieces of SQL are plain text to look for, and the last two cases
    // find nothing.
    const Case cases[] = {
        {"%", {quote, under, plain, blank}},
        {"a_b", {under, plain}},
        {"'", {quote}},
        {"\"quoted\"", {quote}},
        {" ", {quote, blank}},
        {"') OR 1=1 --", {}},
        {"x'; DROP TABLE TropeScenes; --", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        search(QString::fromUtf8(c.text));
        QList<qint64> listed;
        for (int i = 0; i < scenes()->topLevelItemCount(); ++i)
            listed << scenes()->topLevelItem(i)->data(0, RowTagRole).toLongLong();
        EXPECT_EQ(listed, c.listed);
        EXPECT_TRUE(messages->texts().isEmpty());
    }
    search(QStringLiteral("%"));
    // In ascending id the third row is "axb", which has two tropes.
    EXPECT_EQ(scenes()->topLevelItem(2)->text(2), QStringLiteral("2"));
    // Equal snapshots show that none of the search texts changed the database.
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(SceneList, ARebuildSelectsTheNamedSceneAndLoadsItFromTheDatabaseAgain)
{
    const qint64 a = AddScene(QStringLiteral("A"));
    const qint64 b = AddScene(QStringLiteral("B"));
    open();
    choose(a);
    // Typed but not saved, so loading the row again has to bring back the empty goal, although the
    // same scene stays selected.
    form->goal()->setText(QStringLiteral("unsaved"));

    form->GetScenes(a);
    EXPECT_EQ(SelectedTag(scenes()), a);
    EXPECT_EQ(form->id(), a);
    EXPECT_EQ(form->goal()->text(), QString());

    // A scene the search leaves out, or none named: nothing selected.
    form->sfSearch()->setText(QStringLiteral("B"));
    // GetScenes reads the search field itself. Scene A is filtered out, so asking for it selects
    // nothing and empties the editor.
    form->GetScenes(a);
    EXPECT_EQ(captions(), QStringList{"B"});
    EXPECT_EQ(form->id(), 0);
    EXPECT_EQ(form->scene()->text(), QString());
    form->GetScenes(-1);
    EXPECT_EQ(SelectedTag(scenes()), -1);

    // Starting a search empties the editor, even when the scene is found.
    choose(b);
    search(QStringLiteral("B"));
    EXPECT_EQ(captions(), QStringList{"B"});
    EXPECT_EQ(form->id(), 0);
    EXPECT_EQ(form->btnAction()->text(), QStringLiteral("Add!"));
}

TEST_F(SceneList, AFailedQueryIsReportedAndLeavesTheListEmpty)
{
    AddScene(QStringLiteral("A"));
    open();
    ASSERT_EQ(captions().size(), 1);
    // The list counts tropes, so its query fails without this table. The name is put back before
    // the ASSERT, which may leave the test early.
    db.ExecuteSQL(QStringLiteral("ALTER TABLE TropeTropes RENAME TO Elsewhere"));
    form->GetScenes(0);
    db.ExecuteSQL(QStringLiteral("ALTER TABLE Elsewhere RENAME TO TropeTropes"));
    ASSERT_EQ(messages->texts().size(), 1);
    EXPECT_TRUE(messages->texts().at(0).startsWith(QStringLiteral("Error: no such table")));
    // The row listed before the failure must not remain.
    EXPECT_TRUE(captions().isEmpty());
}

} // namespace
