// The idea export file: its exact bytes, its rows and their order, the keys
// it carries for the links, the proposed file name, and an export that
// cannot be complete.

#include "AbbreviatedDate.h"
#include "ExportStatements.h"
#include "IdeaExport.h"
#include "IdeaFixture.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <tuple>

namespace {

// Runs the idea export mostly through the form: a test puts rows in, opens the form, chooses the
// idea, queues an answer for the file dialog and clicks the button. It then reads the file back or
// looks at the recorded messages. The rows have to exist before the form opens, because opening
// fills the list the idea is chosen from. Expected statements are built with the shared
// RowStatement and JsonEscaped helpers, and a few literal byte checks pin the result independently
// of them. The clock is fixed for each test, so proposed file names are predictable.
const QDateTime kAt(QDate(2024, 5, 6), QTime(14, 7, 9));

// Adds a temporary folder and a fixed time to the idea fixture. The base destructor removes the
// clock source again, so no test passes its time on to the next.
class IdeaExportFile : public IdeaTest {
protected:
    void SetUp() override
    {
        // A fatal failure here makes GoogleTest skip the test body, so no test runs with paths
        // into a folder that was not made.
        ASSERT_TRUE(dir.isValid());
        SetTime(kAt);
    }
    QString path(const char* name = "idea.js") const { return dir.filePath(QString::fromLatin1(name)); }
    // Chooses the idea and exports it to the file.
    QByteArray exportIdea(qint64 id, const QString& file)
    {
        // Opens the form only when the test has not done so itself, so a form already prepared
        // keeps its state.
        if (!form)
            open();
        choose(id);
        // The answer must be queued before the click; without one the recorder cancels the dialog
        // and no file is written.
        messages->answerNextFile(file);
        form->btnImportExport()->click();
        QFile f(file);
        // A file that is missing or cannot be opened comes back as empty bytes, so the caller's
        // comparisons fail instead of reading stale data.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static QString Statement(const QString& table, const QList<QPair<QString, QString>>& literals)
    {
        return RowStatement(table, literals);
    }
    static QString Json(const QString& s) { return JsonEscaped(s); }
    // Bytes that are not a JSON object give an empty object here, in which each member then reads
    // as undefined.
    static QJsonObject Parsed(const QByteArray& bytes) { return QJsonDocument::fromJson(bytes).object(); }

    QTemporaryDir dir;
};

TEST_F(IdeaExportFile, IsOneCompactObjectOfFiveMembersInOrderWithTheStatementsOfTheRows)
{
    // The texts hold what SQL or JSON must escape: an apostrophe, double quotes, a line break, a
    // backslash and a semicolon, plus characters of two and four UTF-8 bytes. The empty
    // incitingincident stands beside a NULL protagonist to tell the two apart.
    db.ExecuteSQL(QStringLiteral("INSERT INTO Idea (title, whatif, incitingincident, protagonist, created, modified, "
                                 "currentproject, GenreGlobal, storyPassion) VALUES (?, ?, '', NULL, "
                                 "'2023-03-02 09:00:00', '2023-03-04 10:11:12', 1, -1, ?)"),
                  {QStringLiteral("Mara's \"Light\""), QStringLiteral("What if\nthe sea ü 🌊 \\ stays"),
                   QStringLiteral("über; 'all'")});
    const qint64 idea = db.LastRowID();
    const qint64 scene = AddScene(idea, QStringLiteral("line\r\nbreak"), QVariant(), 2, 3);
    db.ExecuteSQL(QStringLiteral("UPDATE Scenes SET isFoolscap=1 WHERE id=?"), {scene});
    const qint64 turn = AddTPPC(scene, QStringLiteral("turn"));
    // The origin 999 differs from the avatar's own key, so writing the stored origin by mistake
    // would show in the comparison.
    const qint64 avatar = AddAvatar(idea, QStringLiteral("Ann"), qint64(999));
    db.ExecuteSQL(QStringLiteral("INSERT INTO AvatarArchetype (Avatar_id, CharacterArchetype_id, category) VALUES (?, "
                                 "2, 'Hero')"),
                  {avatar});
    ASSERT_GT(turn, 0);

    const QByteArray bytes = exportIdea(idea, path());

    // protagonist is NULL in the row and has no entry here, while the empty incitingincident is
    // written as ''. The columns from povPerson on are not set by the INSERT above, yet they are
    // expected in the file as -1.
    const QString ideaSql = Statement(
        QStringLiteral("Idea"),
        {{"title", "'Mara''s \"Light\"'"}, {"whatif", "'What if\nthe sea ü 🌊 \\ stays'"}, {"incitingincident", "''"},
         {"created", "'2023-03-02 09:00:00'"}, {"modified", "'2023-03-04 10:11:12'"}, {"currentproject", "1"},
         {"GenreGlobal", "-1"}, {"storyPassion", "'über; ''all'''"}, {"povPerson", "-1"}, {"povTense", "-1"},
         {"povMode", "-1"}, {"popProtagonistOrigin", "-1"}, {"ndAuthorRole", "-1"}, {"ndSAMOrigin", "-1"}});
    // The Foolscap scene and the copied avatar carry their own key.
    const QString sceneSql = Statement(
        QStringLiteral("Scenes"),
        {{"Idea_id", QString::number(idea)}, {"caption", "'line\r\nbreak'"}, {"Quadrants_id", "2"},
         {"FiveCommandments_id", "3"}, {"isFoolscap", "1"}, {"idOrigin", QString::number(scene)},
         {"fccrisisbbcig", "-1"}, {"fcclimaxtype", "-1"}, {"fcresolutionvalence", "-1"}});
    // The plot turn names its scene by the key the scene had in this database. The scene's
    // statement carries the same number as idOrigin, which is what lets the two be matched when
    // the rows get new keys.
    const QString turnSql = Statement(QStringLiteral("TPPC"), {{"Scenes_id", QString::number(scene)},
                                                               {"tppccategory", "1"}, {"tppcevent", "'turn'"}});
    const QString avatarSql = Statement(QStringLiteral("Avatar"), {{"Idea_id", QString::number(idea)},
                                                                  {"idOrigin", QString::number(avatar)},
                                                                  {"AvatarName", "'Ann'"}});
    // Avatar_id equals the idOrigin in the avatar's statement, the same pairing as between a plot
    // turn and its scene.
    const QString archetypeSql = Statement(QStringLiteral("AvatarArchetype"), {{"Avatar_id", QString::number(avatar)},
                                                                              {"CharacterArchetype_id", "2"},
                                                                              {"category", "'Hero'"}});
    // Put together as text, because a QJsonObject sorts its keys and could not show the order of
    // the members. One line break ends the file.
    const QString expected = QStringLiteral("{\"Idea\":\"") + Json(ideaSql) + QStringLiteral("\",\"Scenes\":\"")
        + Json(sceneSql) + QStringLiteral("\",\"TPPC\":\"") + Json(turnSql) + QStringLiteral("\",\"Avatar\":\"")
        + Json(avatarSql) + QStringLiteral("\",\"AvatarArchetype\":\"") + Json(archetypeSql)
        + QStringLiteral("\"}\n");
    EXPECT_EQ(QString::fromUtf8(bytes), expected);
    // UTF-8 without a byte-order mark; characters beyond ASCII as they are.
    EXPECT_TRUE(bytes.startsWith("{\"Idea\":\"INSERT INTO \\\"Idea\\\" (\\\"id\\\""));
    // Two escapings follow each other. SQL first doubles the apostrophe, Mara's to Mara''s, and
    // JSON then puts a backslash before each double quote.
    EXPECT_TRUE(bytes.contains("'Mara''s \\\"Light\\\"'"));
    EXPECT_TRUE(bytes.contains("What if\\nthe sea \xc3\xbc \xf0\x9f\x8c\x8a \\\\ stays"));
    EXPECT_TRUE(bytes.endsWith("\"}\n"));
    EXPECT_EQ(messages->texts(), QStringList{"Success: Idea was exported"});
    EXPECT_EQ(messages->messages().last().explanation, QStringLiteral("Your idea 'Mara's \"Light\"' has been exported."));
}

TEST_F(IdeaExportFile, AnIdeaWithoutRowsGivesFourEmptyMembersAndOneIdeaStatement)
{
    const qint64 idea = AddIdea(QStringLiteral("Alone"));
    const QJsonObject file = Parsed(exportIdea(idea, path()));
    EXPECT_EQ(file.keys().size(), 5);
    // A missing member would read as undefined, which is not equal to an empty string, so this
    // checks that the member is there as well as empty.
    for (const char* member : {"Scenes", "TPPC", "Avatar", "AvatarArchetype"})
        EXPECT_EQ(file.value(QLatin1String(member)), QJsonValue(QString())) << member;
    const QString ideaText = file.value(QLatin1String("Idea")).toString();
    EXPECT_EQ(ideaText.count(QStringLiteral("INSERT INTO")), 1);
    // The key is written as NULL, so SQLite numbers the row anew when the statement runs. The 'w'
    // is the default whatif of AddIdea.
    EXPECT_TRUE(ideaText.contains(QStringLiteral("VALUES (NULL, 'Alone', 'w'")));
}

TEST_F(IdeaExportFile, TakesOnlyTheIdeasRowsScenesByQuadrantCommandmentAndKey)
{
    const qint64 other = AddIdea(QStringLiteral("Other"));
    AddTPPC(AddEditorScene(other, QStringLiteral("not mine")), QStringLiteral("not mine"));
    AddAvatar(other, QStringLiteral("not mine"));
    const qint64 idea = AddIdea(QStringLiteral("Mine"));
    // The scenes go in against the expected order, so their keys alone would give Q2C1 first. Only
    // the two Q1C2 scenes tie on quadrant and commandment and fall back on the key.
    AddEditorScene(idea, QStringLiteral("Q2C1"), 2, 1);
    AddEditorScene(idea, QStringLiteral("Q1C5"), 1, 5);
    AddEditorScene(idea, QStringLiteral("Q1C2 first"), 1, 2);
    AddEditorScene(idea, QStringLiteral("Q1C2 second"), 1, 2);

    const QJsonObject file = Parsed(exportIdea(idea, path()));
    const QString scenes = file.value(QLatin1String("Scenes")).toString();
    QStringList order;
    // No caption here holds a line break, so each line is one statement. The caption is the first
    // quoted value, so the text between the first two apostrophes is the caption.
    for (const QString& st : scenes.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        order << st.section(QLatin1Char('\''), 1, 1);
    EXPECT_EQ(order, (QStringList{"Q1C2 first", "Q1C2 second", "Q1C5", "Q2C1"}));
    // Writing the whole object out again searches all members at once, so a foreign plot turn or
    // avatar is found as well as a foreign scene.
    EXPECT_FALSE(QString::fromUtf8(QJsonDocument(file).toJson()).contains(QStringLiteral("not mine")));
}

// A scene's plot turns and an avatar's archetypes are written in the order
// the writer made them: the import numbers the rows in the file's order,
// and the archetype list shows them by number, so that an imported avatar
// lists its archetypes as the exported one did.
TEST_F(IdeaExportFile, WritesEachScenesPlotTurnsAndEachAvatarsArchetypesInTheOrderTheyWereMade)
{
    const qint64 idea = AddIdea(QStringLiteral("Mine"));
    const qint64 storm = AddEditorScene(idea, QStringLiteral("Storm"), 2, 1);
    const qint64 calm = AddEditorScene(idea, QStringLiteral("Calm"), 1, 1);
    // The rows of the two scenes alternate, and the storm categories run 2, 1, 2. Sorting by
    // category would put storm 2 first and fail the test.
    for (const auto& [scene, category, event] : {std::tuple{storm, 2, "storm 1"}, {calm, 2, "calm 1"},
                                                 {storm, 1, "storm 2"}, {calm, 1, "calm 2"}, {storm, 2, "storm 3"}})
        db.ExecuteSQL(QStringLiteral("INSERT INTO TPPC (Scenes_id, tppccategory, tppcevent) VALUES (?, ?, ?)"),
                      {scene, category, QString::fromLatin1(event)});
    const qint64 ann = AddAvatar(idea, QStringLiteral("Ann"));
    // The numbers neither rise nor fall, so an export sorted by archetype could not pass.
    for (int archetype : {5, 2, 9})
        db.ExecuteSQL(QStringLiteral("INSERT INTO AvatarArchetype (Avatar_id, CharacterArchetype_id, category) "
                                     "VALUES (?, ?, 'Desire')"),
                      {ann, archetype});

    const QJsonObject file = Parsed(exportIdea(idea, path()));
    QStringList stormTurns;
    QStringList calmTurns;
    // The turns are collected for each scene on its own, so the test fixes the order within a
    // scene and leaves the order between scenes open.
    for (const QString& st : file.value(QLatin1String("TPPC")).toString().split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        (st.contains(QStringLiteral("'storm")) ? stormTurns : calmTurns) << st.section(QLatin1Char('\''), 1, 1);
    EXPECT_EQ(stormTurns, (QStringList{"storm 1", "storm 2", "storm 3"}));
    EXPECT_EQ(calmTurns, (QStringList{"calm 1", "calm 2"}));
    QStringList archetypes;
    // From "VALUES (NULL, 7, 5, 'Desire')" with avatar 7, the first cut leaves "5, 'Desire')" and
    // the second leaves "5".
    for (const QString& st :
         file.value(QLatin1String("AvatarArchetype")).toString().split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        archetypes << st.section(QStringLiteral("VALUES (NULL, %1, ").arg(ann), 1, 1).section(QLatin1Char(','), 0, 0);
    EXPECT_EQ(archetypes, (QStringList{"5", "2", "9"}));
}

TEST_F(IdeaExportFile, TheProposedNameCarriesTitleDateAndTimeWithoutLeadingZeros)
{
    const qint64 idea = AddIdea(QStringLiteral("Stored title"));
    open();
    choose(idea);
    // One space is not an empty title, so the export goes ahead and the name shows the space
    // between its quotes.
    form->IdeaWorkingTitle()->setText(QStringLiteral(" "));
    // Set after the form was opened, so the name must take the time of the click and not that of
    // the opening.
    SetTime(QDateTime(QDate(2024, 5, 6), QTime(9, 5, 3)));
    messages->answerNextFile(path());
    form->btnImportExport()->click();
    // The dialog is recorded among the messages, before the report of success. The kind is
    // asserted first because the lines below read its file details.
    ASSERT_EQ(messages->messages().at(0).kind, RecordedMessage::Kind::SaveFile);
    EXPECT_EQ(messages->messages().at(0).file.suggestedName,
              QStringLiteral("Quillnest ' ' ") + AbbreviatedDate(QDate(2024, 5, 6)) + QStringLiteral(" 9-5-3.js"));
    EXPECT_EQ(messages->messages().at(0).file.filter, QString());
    // The field's text, not yet saved, names the file; the file holds the row.
    EXPECT_EQ(messages->messages().last().explanation, QStringLiteral("Your idea ' ' has been exported."));
    QFile f(path());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(Parsed(f.readAll()).value(QLatin1String("Idea")).toString().contains(QStringLiteral("'Stored title'")));

    // The hour 14 keeps both digits, while minute 7 and second 9 get no leading zero.
    EXPECT_EQ(IdeaExport::ProposedFileName(QStringLiteral("T"), kAt),
              QStringLiteral("Quillnest 'T' ") + AbbreviatedDate(kAt.date()) + QStringLiteral(" 14-7-9.js"));
}

TEST_F(IdeaExportFile, TheProposedNameHasNoCharacterAFileSystemRefusesOrReadsAsAFolder)
{
    // Each of the eleven refused characters becomes one hyphen, and the two leading dots stay.
    const QString name = IdeaExport::ProposedFileName(QStringLiteral("../a/b\\c:d*e?f\"g<h>i|j\tk"), kAt);
    // The whole name is searched, so the date and time behind the title must be free of these
    // characters too.
    for (const QChar c : QStringLiteral("/\\:*?\"<>|\t"))
        EXPECT_FALSE(name.contains(c)) << QString(c).toStdString();
    EXPECT_TRUE(name.startsWith(QStringLiteral("Quillnest '..-a-b-c-d-e-f-g-h-i-j-k' ")));
    // The name is one file in the chosen folder.
    EXPECT_EQ(QFileInfo(dir.filePath(name)).absolutePath(), QFileInfo(dir.path()).absoluteFilePath());
}

TEST_F(IdeaExportFile, AnEmptyTitleIsRefusedBeforeAnythingIsRead)
{
    const qint64 idea = AddIdea(QStringLiteral("T"));
    open();
    choose(idea);
    form->IdeaWorkingTitle()->setText(QString());
    form->btnImportExport()->click();
    EXPECT_EQ(messages->texts(), QStringList{"Failure: Couldn't export idea!"});
    EXPECT_EQ(messages->messages().at(0).explanation, QStringLiteral("Please enter a (working) title"));
    // The file dialog would count as a message too, so a single one shows that the dialog never
    // came up.
    EXPECT_EQ(messages->messages().size(), 1);
}

TEST_F(IdeaExportFile, CancellingTheDialogWritesNothingAndSaysNothing)
{
    const qint64 idea = AddIdea(QStringLiteral("T"));
    open();
    choose(idea);
    form->btnImportExport()->click(); // the recorder cancels
    // texts() leaves the dialog itself out, so an empty list means that no box followed the
    // cancelling.
    EXPECT_TRUE(messages->texts().isEmpty());
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

// A backup that misses rows must never report success.
TEST_F(IdeaExportFile, AFailedQueryStopsTheExportWithAMessageAndNoFile)
{
    const qint64 idea = AddIdea(QStringLiteral("T"));
    AddTPPC(AddEditorScene(idea, QStringLiteral("s")), QStringLiteral("t"));
    open();
    choose(idea);
    // Renamed only after the idea was chosen, so opening and loading work and the export is what
    // fails. The table belongs to the last member of the file, so the rows of the other four can
    // still be read.
    db.ExecuteSQL(QStringLiteral("ALTER TABLE AvatarArchetype RENAME TO Gone"));
    messages->answerNextFile(path());
    form->btnImportExport()->click();
    // Put back before the first ASSERT, which would leave the test at once when it fails.
    db.ExecuteSQL(QStringLiteral("ALTER TABLE Gone RENAME TO AvatarArchetype"));
    ASSERT_EQ(messages->texts().size(), 2);
    EXPECT_TRUE(messages->texts().at(0).startsWith(QStringLiteral("Error: no such table")));
    EXPECT_EQ(messages->texts().at(1), QStringLiteral("Failure: Couldn't export idea!"));
    EXPECT_FALSE(QFile::exists(path()));
}

TEST_F(IdeaExportFile, AnIdeaDeletedInAnotherWindowIsNotExported)
{
    const qint64 idea = AddIdea(QStringLiteral("T"));
    open();
    choose(idea);
    // The list still shows the idea and the form still holds its key. A query that finds no row is
    // no SQL error, so just the one failure text is expected.
    db.ExecuteSQL(QStringLiteral("DELETE FROM Idea WHERE id=?"), {idea});
    messages->answerNextFile(path());
    form->btnImportExport()->click();
    EXPECT_EQ(messages->texts(), QStringList{"Failure: Couldn't export idea!"});
    EXPECT_FALSE(QFile::exists(path()));
}

TEST_F(IdeaExportFile, AFileThatCannotBeWrittenIsReportedInsteadOfSuccess)
{
    const qint64 idea = AddIdea(QStringLiteral("T"));
    open();
    choose(idea);
    // The parent folders do not exist, so opening the file for writing fails although the rows
    // were read.
    messages->answerNextFile(dir.filePath(QStringLiteral("no/such/folder/idea.js")));
    form->btnImportExport()->click();
    EXPECT_EQ(messages->texts(), QStringList{"Failure: Couldn't export idea!"});
    EXPECT_TRUE(messages->messages().last().explanation.contains(QStringLiteral("could not be written")));
}

TEST_F(IdeaExportFile, AnExistingFileIsReplaced)
{
    const qint64 idea = AddIdea(QStringLiteral("T"));
    {
        // The inner scope closes the file, which flushes its content to disk before the export
        // replaces it.
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(5000, 'x'));
    }
    const QByteArray bytes = exportIdea(idea, path());
    EXPECT_TRUE(bytes.startsWith("{\"Idea\""));
    EXPECT_FALSE(bytes.contains("xxx"));
}

} // namespace
