// The idea import: an export read back as a new idea with every link made
// anew, the keys of the file never reaching old rows, and hostile or
// malformed files that change nothing.

#include "ExportStatements.h"
#include "IdeaFixture.h"
#include "IdeaImport.h"
#include "MessageService.h"
#include "OrderedJson.h"
#include "ctFiveCommandments.h"
#include "ctPointOfView.h"
#include "ctScenes.h"
#include "qlnPopup.h"
#include "qlnRadioGroup.h"
#include "wFiveCommandments.h"
#include "wFoolscap.h"
#include "wGenre.h"
#include "wPointOfView.h"

#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <limits>

namespace {

// The cells are SQL fragments, not plain values: a text brings its own quotes, as in "'Imported'",
// while 7, NULL or 1+1 go in bare. That is what lets the hostile cases put an expression or a
// subquery where a literal belongs. Results can be joined with + to give one member several
// statements.
QString Ins(const char* table, const QList<QPair<const char*, const char*>>& cells)
{
    return ForgedStatement(table, cells);
}

// Writes the members as given, without asking whether they make a proper export, so a test can
// leave one out or fill it with nonsense. The bytes are UTF-8 with a line end after the object.
QByteArray File(const JsonStringMembers& members) { return (CompactJsonObject(members) + QLatin1Char('\n')).toUtf8(); }

// These five statements form one small, consistent export. Its keys belong to the file alone: the
// scene has idOrigin 5 and the plot turn names Scenes_id 5, the avatar has idOrigin 8 and the
// archetype names Avatar_id 8, and both scene and avatar name idea 7. The idea itself carries no
// key.
const QString kIdea = Ins("Idea", {{"title", "'Imported'"}, {"whatif", "'w'"}});
const QString kScenes = Ins("Scenes", {{"Idea_id", "7"}, {"caption", "'s'"}, {"idOrigin", "5"}});
const QString kTPPC = Ins("TPPC", {{"Scenes_id", "5"}, {"tppcevent", "'t'"}});
const QString kAvatar = Ins("Avatar", {{"Idea_id", "7"}, {"idOrigin", "8"}, {"AvatarName", "'a'"}});
const QString kArchetype = Ins("AvatarArchetype", {{"Avatar_id", "8"}, {"category", "'c'"}});

// The defaults give a file that imports, so a test replaces just the member it is about.
// Members(kIdea, bad) puts the bad text into Scenes and keeps the good plot turn, avatar and
// archetype behind it.
JsonStringMembers Members(const QString& idea = kIdea, const QString& scenes = kScenes, const QString& tppc = kTPPC,
                          const QString& avatar = kAvatar, const QString& archetype = kArchetype)
{
    return {{"Idea", idea}, {"Scenes", scenes}, {"TPPC", tppc}, {"Avatar", avatar}, {"AvatarArchetype", archetype}};
}

// Drives the import as the writer does: a file is put into a temporary folder, its path is queued
// as the answer to the file dialog, and the form's button is clicked. Tests then read the outcome
// from the recorded messages, the form and the database.
class IdeaImportFile : public IdeaTest {
protected:
    // A failed ASSERT leaves SetUp before the form is opened, and GoogleTest then skips the test
    // body, so no test runs without a folder to write to.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        open();
    }
    // The writer picks the file with these bytes in the import's dialog.
    void import(const QByteArray& bytes)
    {
        // The counter is shared with exportOf, so each file gets a number of its own: an export
        // followed by an import gives export1.js and import2.js, and no file is overwritten within
        // a test.
        const QString path = dir.filePath(QStringLiteral("import%1.js").arg(++files));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        // QFile buffers what is written. Closing it first puts the bytes on disk before the click
        // makes the import read them.
        f.close();
        // The answer has to be queued before the click, because the click itself asks for the
        // file. Without an answer the dialog counts as cancelled and nothing is imported.
        messages->answerNextFile(path);
        form->btnImportExport()->click();
    }
    // The same button exports while an idea is chosen and imports in the new-idea mode. So the
    // idea is chosen first, and Cancel afterwards brings the form back to the mode in which the
    // next click imports. An empty result means that the file could not be opened, or that nothing
    // was written.
    QByteArray exportOf(qint64 idea)
    {
        const QString path = dir.filePath(QStringLiteral("export%1.js").arg(++files));
        choose(idea);
        messages->answerNextFile(path);
        form->btnImportExport()->click();
        form->btnCancel()->click();
        // Drops the messages of the export, so that a test comparing texts() after its import sees
        // the boxes of the import alone.
        messages->clear();
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Takes the highest id for the latest idea. After an import that added nothing this is an old
    // idea, which is why tests that compare the new idea with its original first assert that the
    // two ids differ.
    static qint64 Newest() { return db.SelectSQL(QStringLiteral("SELECT MAX(id) FROM Idea")).first().int64(0); }
    // Each child's text with the text of the parent it hangs on.
    static QStringList Links(const char* child, const char* text, const char* parentColumn, const char* parent,
                             const char* parentText, qint64 idea)
    {
        // Gives lines such as "t > s", sorted by the child's text so that two ideas compare equal
        // whatever ids their rows have. The inner join drops a child whose parent does not exist,
        // so a broken link shows as a missing line. Table and column names are put into the
        // statement because SQL cannot bind them; the idea id is bound.
        QStringList out;
        for (const DbRow& r :
             db.SelectSQL(QStringLiteral("SELECT c.%2, p.%5 FROM %1 c JOIN %4 p ON p.id = c.%3 WHERE p.Idea_id=? "
                                         "ORDER BY c.%2")
                              .arg(QString::fromLatin1(child), QString::fromLatin1(text),
                                   QString::fromLatin1(parentColumn), QString::fromLatin1(parent),
                                   QString::fromLatin1(parentText)),
                          {idea}))
            out << r.text(0) + QStringLiteral(" > ") + r.text(1);
        return out;
    }

    // Every row that was there before is there unchanged (the key counters
    // of course move on).
    static void ExpectKept(const QStringList& before)
    {
        // Rows are compared as whole strings, so one changed cell makes the old row count as
        // missing. The check goes one way: added rows pass, and tests that care about them count
        // them separately.
        const QStringList now = Snapshot();
        for (const QString& row : before) {
            if (!row.startsWith(QStringLiteral("sqlite_sequence:"))) {
                EXPECT_TRUE(now.contains(row)) << "changed: " << row.toStdString();
            }
        }
    }

    // The folder and the files in it are removed when the fixture is destroyed, after each test.
    QTemporaryDir dir;
    int files = 0;
};

// Scenes of the editor, of the Foolscap grid (no idOrigin) and of an
// earlier import (another file's idOrigin), an avatar copied from another
// idea: every plot turn and archetype finds its new parent, and no old row
// changes, although the file's keys are those of rows still in this file.
TEST_F(IdeaImportFile, AnExportReadBackIsANewIdeaWithEveryLinkMadeAnewAndNothingOldChanged)
{
    // A second idea with an avatar and an archetype of its own: rows that the export must not take
    // along and the import must not touch.
    const qint64 other = AddIdea(QStringLiteral("Other"));
    const qint64 otherHero = AddAvatar(other, QStringLiteral("other hero"));
    const qint64 idea = AddIdea(QStringLiteral("Original"), QStringLiteral("w"), QStringLiteral("2023-01-01"), true);
    // A quote, a line break and a letter outside ASCII, the characters most easily damaged on the
    // way through an SQL literal, then JSON, then UTF-8 and back.
    db.ExecuteSQL(QStringLiteral("UPDATE Idea SET premise='p ''quoted''', storyPassion=? WHERE id=?"),
                  {QStringLiteral("two\nlines; ü"), idea});
    const qint64 editor = AddEditorScene(idea, QStringLiteral("editor scene"), 1, 1);
    AddTPPC(editor, QStringLiteral("turn 1 of editor"));
    AddTPPC(editor, QStringLiteral("turn 2 of editor"));
    // Without an idOrigin the scene has no stored origin that its plot turn could be matched to,
    // yet the turn has to arrive under the new scene.
    const qint64 grid = AddScene(idea, QStringLiteral("grid scene"), QVariant(), 2, 1);
    db.ExecuteSQL(QStringLiteral("UPDATE Scenes SET isFoolscap=1 WHERE id=?"), {grid});
    AddTPPC(grid, QStringLiteral("turn of grid"));
    // Its idOrigin is the id of the editor scene in the same idea. Matching turns by the stored
    // idOrigin would therefore hang both turns of the editor scene on this one as well.
    const qint64 earlier = AddScene(idea, QStringLiteral("earlier import"), qint64(editor), 3, 1);
    AddTPPC(earlier, QStringLiteral("turn of earlier"));
    const qint64 hero = AddAvatar(idea, QStringLiteral("hero"));
    db.ExecuteSQL(QStringLiteral("UPDATE Avatar SET idOrigin=id WHERE id=?"), {hero});
    AddArchetype(hero, QStringLiteral("of hero"));
    // The copy's idOrigin is the id of an avatar in the other idea. Its archetype must still
    // follow the copy, and the archetype of that other avatar must stay behind.
    const qint64 copy = AddAvatar(idea, QStringLiteral("copy"), otherHero);
    AddArchetype(copy, QStringLiteral("of copy"));
    AddArchetype(otherHero, QStringLiteral("of other hero"));
    // The rows were written straight to the database, behind the back of the application state and
    // the form. Both are brought up to date here, before the export chooses the idea from the
    // form.
    databases.refreshAppState();
    form->ctLBIdeas1()->ShowIdeas();

    const QByteArray file = exportOf(idea);
    ASSERT_FALSE(file.isEmpty());
    // Taken after the export and before the import, so a difference found later comes from the
    // import.
    const QStringList before = Snapshot();
    import(file);

    EXPECT_EQ(messages->texts(), QStringList{"Success: Idea was imported!"});
    const qint64 added = Newest();
    // Were no idea added, Newest would return the original and the comparisons below would compare
    // it with itself and pass.
    ASSERT_NE(added, idea);
    ExpectKept(before);
    EXPECT_EQ(Column(QStringLiteral("Idea"), QStringLiteral("title"), added), QVariant(QStringLiteral("Original")));
    EXPECT_EQ(Column(QStringLiteral("Idea"), QStringLiteral("premise"), added), QVariant(QStringLiteral("p 'quoted'")));
    EXPECT_EQ(Column(QStringLiteral("Idea"), QStringLiteral("storyPassion"), added),
              QVariant(QStringLiteral("two\nlines; ü")));
    EXPECT_EQ(Links("TPPC", "tppcevent", "Scenes_id", "Scenes", "caption", added),
              Links("TPPC", "tppcevent", "Scenes_id", "Scenes", "caption", idea));
    // The comparison above would also hold if both lists were empty. Four is the number of turns
    // set up: two of the editor scene, one of the grid scene, one of the earlier import.
    EXPECT_EQ(Links("TPPC", "tppcevent", "Scenes_id", "Scenes", "caption", added).size(), 4);
    EXPECT_EQ(Links("AvatarArchetype", "category", "Avatar_id", "Avatar", "AvatarName", added),
              (QStringList{"of copy > copy", "of hero > hero"}));
    EXPECT_EQ(Count(QStringLiteral("Scenes"), QStringLiteral("Idea_id=?"), {added}), 3);
    // The four turns are there twice. Of the archetypes there were three, and the two of the
    // exported idea are added; the one of the other hero is not in the file, which gives five.
    EXPECT_EQ(Count(QStringLiteral("TPPC")), 8);
    EXPECT_EQ(Count(QStringLiteral("AvatarArchetype")), 5);
    // The imported idea is not the current project; the old one stays it.
    EXPECT_EQ(Marked(), QList<qint64>{idea});
    EXPECT_EQ(AppState->CurrentProjectID, idea);
    // Listed after the message; the form stays in the new-idea mode.
    EXPECT_EQ(titles(), (QStringList{"Original", "Original", "Other"}));
    EXPECT_EQ(form->idIdea(), 0);
    EXPECT_EQ(form->btnImportExport()->text(), QStringLiteral("Import Idea"));

    // The imported idea exports and imports again with all its links.
    import(exportOf(added));
    // Newest is now the idea of the second import. It is compared with the first original, so a
    // link lost in either round would show.
    EXPECT_EQ(Links("TPPC", "tppcevent", "Scenes_id", "Scenes", "caption", Newest()),
              Links("TPPC", "tppcevent", "Scenes_id", "Scenes", "caption", idea));
}

// The file's keys are crossed with the ids the new scenes receive: "from 4" is stored as id 3 and
// "from 3" as id 4. Moving the turns in place, one key after the other, would take 'named 4' from
// 4 to 3 and then, with the turns that name 3, back to 4.
TEST_F(IdeaImportFile, EachPlotTurnGoesToTheNewSceneWhoseOriginItNamesAndMovesOnlyOnce)
{
    const qint64 x = AddIdea(QStringLiteral("X"));
    AddScene(x, QStringLiteral("old 1"));
    AddScene(x, QStringLiteral("old 2")); // the highest scene id is 2
    const QByteArray file = File(
        Members(kIdea,
                Ins("Scenes", {{"Idea_id", "77"}, {"caption", "'from 4'"}, {"idOrigin", "4"}})
                    + Ins("Scenes", {{"Idea_id", "77"}, {"caption", "'from 3'"}, {"idOrigin", "3"}}),
                Ins("TPPC", {{"Scenes_id", "4"}, {"tppcevent", "'named 4'"}})
                    + Ins("TPPC", {{"Scenes_id", "3"}, {"tppcevent", "'named 3'"}}),
                QString(), QString()));
    import(file);
    // Confirms the crossing the test rests on. If the new scenes had other ids, the two checks on
    // the turns would no longer show a double move.
    EXPECT_EQ(Column(QStringLiteral("Scenes"), QStringLiteral("caption"), 3), QVariant(QStringLiteral("from 4")));
    EXPECT_EQ(Column(QStringLiteral("Scenes"), QStringLiteral("caption"), 4), QVariant(QStringLiteral("from 3")));
    EXPECT_EQ(db.SelectSQL(QStringLiteral("SELECT Scenes_id FROM TPPC WHERE tppcevent='named 4'")).first().int64(0), 3);
    EXPECT_EQ(db.SelectSQL(QStringLiteral("SELECT Scenes_id FROM TPPC WHERE tppcevent='named 3'")).first().int64(0), 4);
    EXPECT_EQ(Count(QStringLiteral("Scenes"), QStringLiteral("Idea_id=?"), {Newest()}), 2);
}

// One bad file with the reaction expected to it.
struct HostileCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // and underscores.
    const char* name;
    QByteArray file;
    QStringList texts;        // the boxes shown
    const char* corruptTable; // the caution's table, if any
};

class HostileFile : public IdeaImportFile, public ::testing::WithParamInterface<HostileCase> {};

TEST_P(HostileFile, ChangesNothingAndGivesItsMessage)
{
    // An idea marked as current, with a scene and a plot turn, so that a statement slipping
    // through would have rows to damage.
    AddTPPC(AddEditorScene(AddIdea(QStringLiteral("Existing"), QStringLiteral("w"), QStringLiteral("2023"), true),
                           QStringLiteral("s")),
            QStringLiteral("t"));
    form->ctLBIdeas1()->ShowIdeas();
    // Added after the list was filled, so the list shows "Existing" alone until something refills
    // it. That makes a refill after a failed import visible.
    AddIdea(QStringLiteral("not listed yet"));
    const QStringList withUnlisted = Snapshot();

    import(GetParam().file);

    // Stricter than ExpectKept: the two snapshots must be equal as a whole, so added rows fail
    // here too.
    EXPECT_EQ(Snapshot(), withUnlisted);
    EXPECT_EQ(messages->texts(), GetParam().texts);
    // The caution is the last box. When the database itself refuses a row, its error box comes
    // first and the caution naming the table follows.
    if (GetParam().corruptTable) {
        EXPECT_EQ(messages->messages().last().explanation,
                  QStringLiteral("Import for table '%1' seems to be corrupt.").arg(QLatin1String(GetParam().corruptTable)));
    }
    // The list is refilled only after a success.
    EXPECT_EQ(titles(), QStringList{"Existing"});
    // The foreign key setting belongs to the connection and not to the rows, so the snapshot
    // cannot show a change to it. The same goes for a transaction left open, which would swallow
    // later writes.
    EXPECT_EQ(db.SelectSQL(QStringLiteral("PRAGMA foreign_keys")).first().int64(0), 0);
    EXPECT_FALSE(db.inTransaction());
}

// Three stages of refusal. A file that does not parse as JSON gets the first text, JSON that is no
// object or lacks a required member gets the second, and an object whose members cannot be carried
// out gets the third.
const QStringList kFormat{"Ooops - the format of the input file is not correct!"};
const QStringList kNotAnExport{"Ooops - this seems not to be the correct input!"};
const QStringList kCorrupt{"Error while importing"};

// Most bad statements sit in Scenes behind a good Idea, so the caution must name the later table
// and the idea must vanish again. AColumnTwice differs in case alone, as SQLite ignores case in
// column names. AnIdeaThatIsNoText passes the check for members, which looks at names, and fails
// when its content is read. AnAvatarThatIsNoText is pasted together by hand because File writes
// texts only; mid(1).chopped(1) strips the quotes that JsonString puts around the idea.
INSTANTIATE_TEST_SUITE_P(
    IdeaImport, HostileFile,
    ::testing::Values(
        HostileCase{"PlainText", "hello, this is no JSON", kFormat, nullptr},
        HostileCase{"EmptyFile", "", kFormat, nullptr},
        HostileCase{"CutShort", "{\"Idea\":\"INSERT INTO", kFormat, nullptr},
        HostileCase{"AnArray", "[1, 2]", kNotAnExport, nullptr},
        HostileCase{"AString", "\"Idea\"", kNotAnExport, nullptr},
        HostileCase{"NoTPPC", File({{"Idea", kIdea}, {"Scenes", kScenes}}), kNotAnExport, nullptr},
        HostileCase{"NoIdea", File({{"Scenes", kScenes}, {"TPPC", kTPPC}}), kNotAnExport, nullptr},
        HostileCase{"AnotherStatementAfterAnInsert", File(Members(kIdea, kScenes + "DELETE FROM Idea;")), kCorrupt,
                    "Scenes"},
        HostileCase{"AStatementAfterAText",
                    File(Members(kIdea, "INSERT INTO \"Scenes\" (\"caption\") VALUES ('x'); DROP TABLE Idea; --');")),
                    kCorrupt, "Scenes"},
        HostileCase{"AnotherTable", File(Members(kIdea, Ins("Idea", {{"title", "'smuggled'"}}))), kCorrupt, "Scenes"},
        HostileCase{"ATableNameWithSql",
                    File(Members(kIdea, "INSERT INTO \"Scenes\" (\"caption\") VALUES ('x');"
                                        "INSERT INTO \"Scenes; DROP TABLE Idea\" (\"caption\") VALUES ('x');")),
                    kCorrupt, "Scenes"},
        HostileCase{"AKeyValue", File(Members(kIdea, "INSERT INTO \"Scenes\" (\"id\", \"caption\") VALUES (1, 'x');")),
                    kCorrupt, "Scenes"},
        HostileCase{"AnUnknownColumn", File(Members(kIdea, Ins("Scenes", {{"nosuch", "1"}}))), kCorrupt, "Scenes"},
        HostileCase{"AColumnTwice", File(Members(kIdea, Ins("Scenes", {{"caption", "'a'"}, {"CAPTION", "'b'"}}))),
                    kCorrupt, "Scenes"},
        HostileCase{"AnExpression", File(Members(kIdea, Ins("Scenes", {{"Idea_id", "1+1"}}))), kCorrupt, "Scenes"},
        HostileCase{"ABareNaN", File(Members(kIdea, Ins("Scenes", {{"Idea_id", "NaN"}}))), kCorrupt, "Scenes"},
        HostileCase{"ASubquery", File(Members(kIdea, Ins("Scenes", {{"caption", "(SELECT title FROM Idea)"}}))),
                    kCorrupt, "Scenes"},
        HostileCase{"AFunction", File(Members(kIdea, Ins("Scenes", {{"caption", "random()"}}))), kCorrupt, "Scenes"},
        HostileCase{"FewerValuesThanColumns",
                    File(Members(kIdea, "INSERT INTO \"Scenes\" (\"caption\", \"Idea_id\") VALUES ('x');")), kCorrupt,
                    "Scenes"},
        HostileCase{"AnEmptyIdea", File(Members(QString())), kCorrupt, "Idea"},
        HostileCase{"AnIdeaOfBlanks", File(Members(QStringLiteral(" \r\n"))), kCorrupt, "Idea"},
        HostileCase{"AnIdeaThatIsNoText", "{\"Idea\":12,\"Scenes\":\"\",\"TPPC\":\"\"}", kCorrupt, "Idea"},
        HostileCase{"ABrokenPlotTurnAfterGoodRows", File(Members(kIdea, kScenes, kTPPC + "INSERT INTO \"TPPC\"")),
                    kCorrupt, "TPPC"},
        HostileCase{"ABrokenLastMember", File(Members(kIdea, kScenes, kTPPC, kAvatar, kArchetype + "garbage")),
                    kCorrupt, "AvatarArchetype"},
        HostileCase{"AnAvatarThatIsNoText",
                    "{\"Idea\":\"" + JsonString(kIdea).mid(1).chopped(1).toUtf8()
                        + "\",\"Scenes\":\"\",\"TPPC\":\"\",\"Avatar\":[\"INSERT INTO\"]}",
                    kCorrupt, "Avatar"},
        HostileCase{"ARowTheDatabaseRefuses", File(Members(Ins("Idea", {{"popProtagonistOrigin", "NULL"}}))),
                    {"DB Error: NOT NULL constraint failed: Idea.popProtagonistOrigin", "Error while importing"},
                    "Idea"}),
    [](const ::testing::TestParamInfo<HostileCase>& info) { return std::string(info.param.name); });

// Every box of a failed import comes after its rollback.
class CheckingRecorder : public RecordingMessageService {
public:
    // One entry per box, taken as the box comes up: whether a transaction was open, and in the
    // list below how many ideas the database held. Entries with the same index belong to the same
    // box.
    QList<bool> inTransaction;
    QList<qint64> ideas;

protected:
    // The state is noted before the base class records the box, so it is the state the writer
    // would be facing while reading it.
    void showPlainMessage(const QString& text) override
    {
        note();
        RecordingMessageService::showPlainMessage(text);
    }
    DialogButton showMessageDialog(const MessageDialogRequest& request) override
    {
        note();
        return RecordingMessageService::showMessageDialog(request);
    }

private:
    // Inside an unfinished import this would note true and a count that includes the new idea.
    // After a rollback it notes false and the old count.
    void note()
    {
        inTransaction << db.inTransaction();
        ideas << IdeaRows::Count(QStringLiteral("Idea"));
    }
};

TEST_F(IdeaImportFile, AFailureIsRolledBackBeforeAnyBoxIsShown)
{
    const QString path = dir.filePath(QStringLiteral("late failure.js"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The refused statement is in the last of the five members, behind four good ones, so a late
    // failure is tested, with the most to undo.
    f.write(File(Members(kIdea, kScenes, kTPPC, kAvatar, Ins("AvatarArchetype", {{"Avatar_id", "8"}, {"id", "NULL"}}))));
    f.close();
    const qint64 ideas = Count(QStringLiteral("Idea"));

    auto owned = std::make_unique<CheckingRecorder>();
    // Ownership goes to the message service below, so a plain pointer is kept for reading the
    // results. It is valid while the recorder is installed.
    CheckingRecorder* recorder = owned.get();
    recorder->answerNextFile(path);
    std::unique_ptr<MessageService> previous = setMessageService(std::move(owned));
    form->btnImportExport()->click();
    // The results are copied out first, because putting the previous service back returns the
    // recorder as a temporary that is destroyed at once, leaving the pointer dangling.
    const QList<bool> inTransaction = recorder->inTransaction;
    const QList<qint64> counted = recorder->ideas;
    const QStringList texts = recorder->texts();
    setMessageService(std::move(previous));

    EXPECT_EQ(texts, QStringList{"Error while importing"});
    // Lists of one entry, so these also check that exactly one box was shown.
    EXPECT_EQ(inTransaction, QList<bool>{false});
    EXPECT_EQ(counted, QList<qint64>{ideas});
}

TEST_F(IdeaImportFile, RowsWhoseParentIsNotImportedAreLeftOutAndCounted)
{
    // Nine scenes and one avatar take the ids 1 to 9 and 1. The file's keys 5 and 6 for scenes and
    // 1 for an avatar are thus ids of old rows, and a key used without being translated would hang
    // a new row on one of them.
    const qint64 mine = AddIdea(QStringLiteral("Mine"));
    for (int i = 0; i < 9; ++i)
        AddScene(mine, QStringLiteral("old scene"));
    AddAvatar(mine, QStringLiteral("old avatar"));
    const QStringList before = Snapshot();
    const QByteArray file = File(Members(
        kIdea,
        Ins("Scenes", {{"Idea_id", "9"}, {"caption", "'of another idea'"}, {"idOrigin", "6"}}) + kScenes,
        kTPPC + Ins("TPPC", {{"Scenes_id", "6"}, {"tppcevent", "'parent left out'"}})
            + Ins("TPPC", {{"Scenes_id", "NULL"}, {"tppcevent", "'no parent'"}}),
        QString(), Ins("AvatarArchetype", {{"Avatar_id", "1"}, {"category", "'no avatar imported'"}})));

    import(file);

    // The four rows are the scene of idea 9, the turn naming that scene's origin 6, the turn with
    // a NULL parent, and the archetype naming avatar 1, since the file brings no avatar. Leaving
    // rows out is no failure: the caution comes first and the import still succeeds.
    EXPECT_EQ(messages->texts(), (QStringList{"Some rows were left out", "Success: Idea was imported!"}));
    EXPECT_TRUE(messages->messages().at(1).explanation.startsWith(QStringLiteral("4 row(s)")))
        << messages->messages().at(1).explanation.toStdString();
    const qint64 added = Newest();
    EXPECT_EQ(Links("TPPC", "tppcevent", "Scenes_id", "Scenes", "caption", added), QStringList{"t > s"});
    EXPECT_EQ(Count(QStringLiteral("TPPC")), 1);
    EXPECT_EQ(Count(QStringLiteral("AvatarArchetype")), 0);
    EXPECT_EQ(Count(QStringLiteral("Scenes"), QStringLiteral("caption='of another idea'")), 0);
    ExpectKept(before);
}

TEST_F(IdeaImportFile, TheImportedIdeaNeverCarriesTheCurrentProjectMark)
{
    // The mark already has an owner. Taking over the 1 from the file would leave two ideas marked
    // as current.
    const qint64 current = AddIdea(QStringLiteral("Current"), QStringLiteral("w"), QStringLiteral("2023"), true);
    import(File(Members(Ins("Idea", {{"title", "'marked in the file'"}, {"currentproject", "1"}}))));
    EXPECT_EQ(Marked(), QList<qint64>{current});
    EXPECT_EQ(Column(QStringLiteral("Idea"), QStringLiteral("currentproject"), Newest()), QVariant(qint64(0)));
}

TEST_F(IdeaImportFile, TakesTheStatementFormInAnyCaseAndLayoutAndStoresTextsWhole)
{
    // One statement with many liberties: blanks and line breaks in front, mixed case, a tab, a
    // table name in lower case, spaces around the semicolon. A NULL id is accepted here, while a
    // number as id is refused among the hostile cases. The semicolon and line break inside the
    // title belong to the text and must not end the statement.
    const QString idea = QStringLiteral("\r\n insert\tINTO \"idea\"(\"ID\",\"title\", \"GenreGlobal\" ,\"whatif\")\n"
                                        "values(null , 'It''s; a\r\ntitle', -12, 'x')  ;  \n");
    import(File(Members(idea, QStringLiteral("no statements here"), QString(), QString(), QString())));
    // "no statements here" in Scenes is taken as a member without rows. That differs from stray
    // text behind a good statement, which is refused, and from Idea, which must hold a statement.
    EXPECT_EQ(messages->texts(), QStringList{"Success: Idea was imported!"});
    const qint64 added = Newest();
    EXPECT_EQ(Column(QStringLiteral("Idea"), QStringLiteral("title"), added), QVariant(QStringLiteral("It's; a\r\ntitle")));
    EXPECT_EQ(Column(QStringLiteral("Idea"), QStringLiteral("GenreGlobal"), added), QVariant(qint64(-12)));
}

// A column can hold an infinity (an overflowing number); the export writes
// it so that the import reads it back, in an integer column at the 64-bit
// limits.
TEST_F(IdeaImportFile, AnExportHoldingInfinitiesImportsAgainWithThem)
{
    const qint64 idea = AddIdea(QStringLiteral("Endless"));
    // 9e999 is too large for a double, so SQLite stores an infinity, and it keeps it even in an
    // integer column because it has no integer form.
    db.ExecuteSQL(QStringLiteral("UPDATE Idea SET povIDPerson=9e999, povIDTense=-9e999 WHERE id=?"), {idea});
    form->ctLBIdeas1()->ShowIdeas();
    const QByteArray file = exportOf(idea);
    ASSERT_FALSE(file.isEmpty());

    import(file);

    EXPECT_EQ(messages->texts(), QStringList{"Success: Idea was imported!"});
    const qint64 added = Newest();
    ASSERT_NE(added, idea);
    // Positive infinity comes back as 9223372036854775807 and negative infinity as
    // -9223372036854775808. The original row keeps its infinities, so here the copy differs from
    // its source.
    EXPECT_EQ(Column(QStringLiteral("Idea"), QStringLiteral("povIDPerson"), added),
              QVariant(std::numeric_limits<qint64>::max()));
    EXPECT_EQ(Column(QStringLiteral("Idea"), QStringLiteral("povIDTense"), added),
              QVariant(std::numeric_limits<qint64>::min()));
}

// Numbers no 64-bit integer holds, in integer columns that the tools read:
// the idea imports with them held at the limits, and made current it opens
// in every tool that reads them, which show no choice and store nothing.
TEST_F(IdeaImportFile, NumbersBeyondTheIntegerRangeImportAtTheLimitsAndTheToolsOpenOnThem)
{
    constexpr qint64 max = std::numeric_limits<qint64>::max();
    constexpr qint64 min = std::numeric_limits<qint64>::min();
    import(File(Members(
        Ins("Idea", {{"title", "'Endless'"}, {"povPerson", "9.0e+999"}, {"GenreGlobal", "-9.0e+999"}}),
        Ins("Scenes", {{"Idea_id", "7"}, {"caption", "'the end'"}, {"idOrigin", "5"}, {"fcclimax", "9.0e+999"},
                       {"fccrisisoption1", "'fight'"}}),
        QString(), QString(), QString())));
    ASSERT_EQ(messages->texts(), QStringList{"Success: Idea was imported!"});
    const qint64 added = Newest();
    EXPECT_EQ(Column(QStringLiteral("Idea"), QStringLiteral("povPerson"), added), QVariant(max));
    EXPECT_EQ(Column(QStringLiteral("Idea"), QStringLiteral("GenreGlobal"), added), QVariant(min));
    const DbRowSet scenes = db.SelectSQL(QStringLiteral("SELECT id, fcclimax FROM Scenes WHERE Idea_id=?"), {added});
    ASSERT_EQ(scenes.rowCount(), 1);
    const qint64 scene = scenes.first().int64(0);
    EXPECT_EQ(scenes.first().value(1), QVariant(max));

    // Stores the mark in the database; the refresh after it loads the new current idea into
    // AppState, from which the next lines read.
    ASSERT_TRUE(AppState->dbUdateCurrentProject(added));
    databases.refreshAppState();
    EXPECT_EQ(AppState->CurrentProjectID, added);
    EXPECT_EQ(AppState->GenreIDXGlobal, min);
    messages->clear();
    // Taken after the idea was made current, since that changes rows itself. What differs later
    // was stored by the tools.
    const QStringList before = Snapshot();
    {
        // The tools live in a block of their own so that they are destroyed before the snapshots
        // are compared. Anything they store on closing would be caught too.
        wPointOfView pointOfView;
        pointOfView.show();
        // The stored number is far beyond the last choice, so no button is selected and the index
        // is -1.
        EXPECT_EQ(pointOfView.ctPointOfView1()->povPerson()->SelectedIndex(), -1);
        wFoolscap foolscap;
        foolscap.show();
        wGenre genre;
        genre.show();
        wFiveCommandments fiveCommandments;
        fiveCommandments.show();
        ctFiveCommandments* five = fiveCommandments.ctFiveCommandments1();
        QTreeWidget* sceneList = five->ctScenes1()->lbScenes();
        // The row is looked up by the scene's id, as the position in the list is not the id.
        // Selecting it makes the tool load the scene with the oversized fcclimax.
        const qint64 row = ListBoxIndexOfRowTag(sceneList, scene);
        ASSERT_GE(row, 0);
        sceneList->setCurrentItem(sceneList->topLevelItem(int(row)));
        EXPECT_EQ(five->fcclimax()->currentIndex(), -1);
    }
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(Snapshot(), before);
}

// Numbers written as quoted texts, and whole numbers beyond 64 bits, are
// numbers to SQLite: in the keys and in the choices the import takes them
// as those numbers held at the 64-bit limits, so that every row imports,
// linked by the keys as the file writes them, and the tools open on them.
// A quoted word stays a text.
TEST_F(IdeaImportFile, QuotedNumbersAndWholeNumbersBeyond64BitsImportLinkedAtTheLimits)
{
    constexpr qint64 max = std::numeric_limits<qint64>::max();
    constexpr qint64 min = std::numeric_limits<qint64>::min();
    import(File(Members(
        Ins("Idea", {{"title", "'Forged'"}, {"ndAuthorRole", "'9e999'"}, {"ndSAMOrigin", "9223372036854775808"},
                     {"povPerson", "' 2 '"}, {"povTense", "'nan'"}}),
        Ins("Scenes", {{"Idea_id", "'7'"}, {"caption", "'s1'"}, {"idOrigin", "'9e999'"},
                       {"fcclimax", "18446744073709551616"}})
            + Ins("Scenes", {{"Idea_id", "7"}, {"caption", "'s2'"}, {"idOrigin", "-9223372036854775809"}})
            // A whole number near the top of the range written as a real,
            // which SQLite keeps as the integer 9223372036854700032.
            + Ins("Scenes", {{"Idea_id", "7"}, {"caption", "'s3'"}, {"idOrigin", "9.2233720368547e18"}}),
        Ins("TPPC", {{"Scenes_id", "9223372036854775808"}, {"tppcevent", "'t1'"}})
            + Ins("TPPC", {{"Scenes_id", "'-1e300'"}, {"tppcevent", "'t2'"}})
            + Ins("TPPC", {{"Scenes_id", "'9223372036854700032'"}, {"tppcevent", "'t3'"}}),
        Ins("Avatar", {{"Idea_id", "' 7 '"}, {"idOrigin", "'18446744073709551616'"}, {"AvatarName", "'a'"}}),
        Ins("AvatarArchetype", {{"Avatar_id", "9.0e+999"}, {"category", "'c'"}}))));

    ASSERT_EQ(messages->texts(), QStringList{"Success: Idea was imported!"});
    const qint64 added = Newest();
    // t1 names 9223372036854775808, one above the limit, and s1 has '9e999': both are held at the
    // upper limit and meet there. t2 with '-1e300' and s2 with -9223372036854775809 meet at the
    // lower one. t3 and s3 write the same integer, once as a quoted text and once as a real.
    // Idea_id '7' and 7 count as one key.
    EXPECT_EQ(Links("TPPC", "tppcevent", "Scenes_id", "Scenes", "caption", added),
              (QStringList{"t1 > s1", "t2 > s2", "t3 > s3"}));
    // The avatar's '18446744073709551616' and the archetype's 9.0e+999 also meet at the upper
    // limit. The avatar's Idea_id is ' 7 ', so the blanks around a quoted number do not matter.
    EXPECT_EQ(Links("AvatarArchetype", "category", "Avatar_id", "Avatar", "AvatarName", added), QStringList{"c > a"});
    EXPECT_EQ(Column(QStringLiteral("Idea"), QStringLiteral("ndAuthorRole"), added), QVariant(max));
    EXPECT_EQ(Column(QStringLiteral("Idea"), QStringLiteral("ndSAMOrigin"), added), QVariant(max));
    // The quoted ' 2 ' is stored as the number 2, while 'nan' is no number to SQLite and stays the
    // text it was.
    EXPECT_EQ(Column(QStringLiteral("Idea"), QStringLiteral("povPerson"), added), QVariant(qint64(2)));
    EXPECT_EQ(Column(QStringLiteral("Idea"), QStringLiteral("povTense"), added), QVariant(QStringLiteral("nan")));
    const DbRowSet scenes =
        db.SelectSQL(QStringLiteral("SELECT idOrigin, fcclimax FROM Scenes WHERE Idea_id=? ORDER BY id"), {added});
    ASSERT_EQ(scenes.rowCount(), 3);
    EXPECT_EQ(scenes.row(0).value(0), QVariant(max));
    EXPECT_EQ(scenes.row(0).value(1), QVariant(max));
    EXPECT_EQ(scenes.row(1).value(0), QVariant(min));

    ASSERT_TRUE(AppState->dbUdateCurrentProject(added));
    databases.refreshAppState();
    messages->clear();
    wPointOfView pointOfView;
    pointOfView.show();
    const QString summary = pointOfView.ctPointOfView1()->taAuthorSam()->toPlainText();
    // A choice held at the limit names no entry, so the line ends right after its colon and the
    // blank.
    EXPECT_TRUE(summary.contains(QStringLiteral("\nArchetype: \n"))) << summary.toStdString();
    EXPECT_TRUE(summary.contains(QStringLiteral("\nOrigin: \n"))) << summary.toStdString();
    // The quoted number works as a normal choice once imported: index 2 is selected.
    EXPECT_EQ(pointOfView.ctPointOfView1()->povPerson()->SelectedIndex(), 2);
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join(QStringLiteral(" | ")).toStdString();
}

TEST_F(IdeaImportFile, AFileWithTheThreeRequiredMembersOnlyOrWithEmptyOnesImports)
{
    import(File({{"Idea", kIdea}, {"Scenes", kScenes}, {"TPPC", kTPPC}}));
    // Has to be read before the second import, after which Newest means another idea.
    EXPECT_EQ(Links("TPPC", "tppcevent", "Scenes_id", "Scenes", "caption", Newest()), QStringList{"t > s"});
    import(File(Members(kIdea, QString(), QString(), QString(), QString())));
    // Empty texts for the other members are allowed and give an idea without scenes. An empty Idea
    // is refused, as the hostile cases show.
    EXPECT_EQ(Count(QStringLiteral("Scenes"), QStringLiteral("Idea_id=?"), {Newest()}), 0);
    EXPECT_EQ(messages->texts(), (QStringList{"Success: Idea was imported!", "Success: Idea was imported!"}));
}

TEST_F(IdeaImportFile, ImportingOneFileTwiceGivesTwoIdeasWithTheirOwnRows)
{
    // Both imports use the same keys, so at the second one the database already holds rows made
    // from origins 5 and 8. Each idea must show one turn and one archetype: a turn moved to the
    // wrong idea would leave one list empty and the other with two lines.
    const QByteArray file = File(Members());
    import(file);
    const qint64 first = Newest();
    import(file);
    const qint64 second = Newest();
    ASSERT_NE(first, second);
    for (qint64 idea : {first, second}) {
        EXPECT_EQ(Links("TPPC", "tppcevent", "Scenes_id", "Scenes", "caption", idea), QStringList{"t > s"});
        EXPECT_EQ(Links("AvatarArchetype", "category", "Avatar_id", "Avatar", "AvatarName", idea), QStringList{"c > a"});
    }
    EXPECT_EQ(titles(), (QStringList{"Imported", "Imported"}));
}

TEST_F(IdeaImportFile, AByteOrderMarkInFrontIsRead)
{
    import("\xEF\xBB\xBF" + File(Members()));
    // The three bytes of the UTF-8 mark stand before the opening brace; the rest is the plain file
    // from Members.
    EXPECT_EQ(messages->texts(), QStringList{"Success: Idea was imported!"});
}

TEST_F(IdeaImportFile, LeavesTheFormAsItWas)
{
    // Text typed but not yet saved must survive, although the import runs from the same form. The
    // imported idea is not opened either: the id stays 0 and the button still offers to add.
    form->IdeaWorkingTitle()->setText(QStringLiteral("typed"));
    import(File(Members()));
    EXPECT_EQ(form->IdeaWorkingTitle()->text(), QStringLiteral("typed"));
    EXPECT_EQ(form->idIdea(), 0);
    EXPECT_EQ(form->btnAction()->text(), QStringLiteral("Add!"));
}

TEST_F(IdeaImportFile, ACancelledDialogOrAnUnreadableFileChangesNothing)
{
    // Not in the form's list, which was never filled in this test, so the empty list at the end
    // shows that neither attempt refilled it.
    AddIdea(QStringLiteral("unlisted"));
    const QStringList before = Snapshot();
    form->btnImportExport()->click(); // cancelled
    EXPECT_TRUE(messages->texts().isEmpty());
    // No file of this name is ever created, so the dialog gives a path that cannot be opened.
    messages->answerNextFile(dir.filePath(QStringLiteral("missing.js")));
    form->btnImportExport()->click();
    EXPECT_EQ(messages->texts(), QStringList{"Error while importing"});
    EXPECT_EQ(Snapshot(), before);
    EXPECT_TRUE(titles().isEmpty());
}

// Needs neither form nor database. The check looks at the names alone: numbers pass as values, an
// extra Avatar does not stand in for a missing Idea, and "idea" in lower case does not count.
TEST(IdeaImportCheck, WantsTheMembersIdeaScenesAndTPPC)
{
    EXPECT_TRUE(ctIdea::ImportIsCorrect(QJsonObject{{"Idea", 1}, {"Scenes", 2}, {"TPPC", 3}}));
    EXPECT_FALSE(ctIdea::ImportIsCorrect(QJsonObject{{"Idea", 1}, {"Scenes", 2}}));
    EXPECT_FALSE(ctIdea::ImportIsCorrect(QJsonObject{{"Scenes", 2}, {"TPPC", 3}, {"Avatar", 4}}));
    EXPECT_FALSE(ctIdea::ImportIsCorrect(QJsonObject{{"idea", 1}, {"Scenes", 2}, {"TPPC", 3}}));
}

} // namespace
