// The trope scene import: an export read back as a new scene with its own
// tropes, whatever keys the file carries, and hostile or malformed files
// that change nothing.

#include "ExportStatements.h"
#include "OrderedJson.h"
#include "TropesFixture.h"
#include "TropesImport.h"

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <limits>

namespace {

// Feeds files to the panel's import button and compares the two tables before and after. Ins()
// builds one INSERT statement, File() joins scene and trope statements into a whole file, and
// import() saves the bytes, queues the path and clicks; the round trip takes its bytes from a real
// export instead. One button serves both directions and imports only while no scene is selected,
// so exportOf() clears the selection before it returns. Tests that expect a refusal compare
// Snapshot(), which covers every row of both tables.
QString Ins(const char* table, const QList<QPair<const char*, const char*>>& cells)
{
    return ForgedStatement(table, cells);
}

// Has the shape of a real export, one compact object with a final line break in UTF-8, so a case
// differs from a good file only in the two texts passed in.
QByteArray File(const QString& scenes, const QString& tropes)
{
    return (CompactJsonObject({{"TropeScenes", scenes}, {"TropeTropes", tropes}}) + QLatin1Char('\n')).toUtf8();
}

// This and kTrope are the valid halves: a case that spoils one half passes the other unchanged, so
// the refusal can only come from the spoiled one.
const QString kScene = Ins("TropeScenes", {{"scene", "'Imported'"}, {"source", "'w'"}, {"place", "'p'"},
                                           {"Sources_id", "2"}});
const QString kTrope = Ins("TropeTropes", {{"TropeScenes_id", "1"}, {"nr", "1"}, {"trope", "'t'"}});

class TropesImportFile : public TropesTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The panel opens on empty tables. Scenes a test adds later are not listed until
        // GetScenes() or an import reads them again.
        open();
    }
    QString write(const QByteArray& bytes)
    {
        // The counter gives each file a path of its own, so no import can pick up the bytes of an
        // earlier one. It is shared with exportOf().
        const QString path = dir.filePath(QStringLiteral("file%1.js").arg(++files));
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        // The file is closed, and its buffer flushed, when f goes out of scope here, before
        // import() clicks.
        return path;
    }
    // The writer picks the file in the import's dialog.
    void import(const QByteArray& bytes)
    {
        messages->answerNextFile(write(bytes));
        form->btnImport()->click();
    }
    QByteArray exportOf(qint64 scene)
    {
        const QString path = dir.filePath(QStringLiteral("export%1.js").arg(++files));
        // The panel is already open, so the list has to be read again before choose() can find a
        // scene added since.
        form->GetScenes(0);
        choose(scene);
        messages->answerNextFile(path);
        form->btnImport()->click();
        // With the scene still selected the button would stay on export, and the next import()
        // would write a file instead of reading one.
        scenes()->clearSelection();
        // Removes the export's dialog and success message, so a test can expect no texts at all
        // after its import.
        messages->clear();
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Each scene's caption with its tropes as nr:trope, by number.
    static QStringList Scenes()
    {
        QStringList out;
        for (const DbRow& s : db.SelectSQL(QStringLiteral("SELECT id, scene FROM TropeScenes ORDER BY id"))) {
            QStringList tropes;
            for (const DbRow& t : db.SelectSQL(
                     QStringLiteral("SELECT nr, trope FROM TropeTropes WHERE TropeScenes_id=? ORDER BY nr, id"),
                     {s.int64(0)}))
                tropes << t.text(0) + QLatin1Char(':') + t.text(1);
            // A scene without tropes still gives a line, such as "Imported []".
            out << s.text(1) + QStringLiteral(" [") + tropes.join(QStringLiteral(", ")) + QLatin1Char(']');
        }
        return out;
    }

    QTemporaryDir dir;
    int files = 0;
};

TEST_F(TropesImportFile, AnExportReadBackTwiceGivesTwoNewScenesEachWithItsOwnTropes)
{
    Scene s;
    s.scene = QStringLiteral("Mara's \"cut\"");
    s.kind = qint64(2);
    s.annotations = QStringLiteral("line\r\nbreak\\");
    s.link = QStringLiteral("https://example.org/a");
    const qint64 exported = AddScene(s);
    // The export leaves a NULL column out, so the copies must end up with NULL here and not with
    // an empty text.
    db.ExecuteSQL(QStringLiteral("UPDATE TropeScenes SET goal=NULL WHERE id=?"), {exported});
    // The numbers 3 and 1 have a gap and go in out of order: the copies must keep them as they are
    // and not be renumbered.
    AddTrope(exported, 3, QStringLiteral("it's third"), QStringLiteral("o\n3"), qint64(2));
    AddTrope(exported, 1, QStringLiteral("first"));
    // The file's TropeScenes_id names this scene, which must keep its tropes.
    const QByteArray bytes = exportOf(exported);
    ASSERT_FALSE(bytes.isEmpty());
    const QStringList before = Snapshot();

    import(bytes);
    import(bytes);

    EXPECT_TRUE(messages->texts().isEmpty());
    // The exported scene and its tropes are untouched.
    for (const QString& row : before)
        EXPECT_TRUE(Snapshot().contains(row)) << row.toStdString();
    // The original and both copies must read alike. Had the tropes followed the key in the file,
    // they would have piled up on the first scene and left the copies empty.
    const QString scene = QStringLiteral("Mara's \"cut\" [1:first, 3:it's third]");
    EXPECT_EQ(Scenes(), (QStringList{scene, scene, scene}));
    // The copies are the rows with an id above the exported scene's.
    const DbRowSet copies =
        db.SelectSQL(QStringLiteral("SELECT * FROM TropeScenes WHERE id>? ORDER BY id"), {exported});
    ASSERT_EQ(copies.rowCount(), 2);
    for (const DbRow& copy : copies) {
        EXPECT_EQ(copy.text("annotations"), QStringLiteral("line\r\nbreak\\"));
        EXPECT_TRUE(copy.isNull("goal"));
        EXPECT_EQ(copy.int64("Sources_id"), 2);
        EXPECT_EQ(copy.text("link"), QStringLiteral("https://example.org/a"));
        // Counting by the copy's own id shows that each copy has exactly one such trope, line
        // break included.
        EXPECT_EQ(Count(QStringLiteral("TropeTropes"), QStringLiteral("TropeScenes_id=? AND outcome=?"),
                        {copy.int64("id"), QStringLiteral("o\n3")}),
                  1);
    }
    // The list shows them unselected; the editor stays empty.
    EXPECT_EQ(captions().size(), 3);
    EXPECT_EQ(SelectedTag(scenes()), -1);
    EXPECT_EQ(form->id(), 0);
    EXPECT_EQ(form->btnImport()->text(), QStringLiteral("Import"));
}

TEST_F(TropesImportFile, TheFilesSceneKeyNeverJoinsTropesToAnExistingScene)
{
    const qint64 mine = AddScene(QStringLiteral("Mine"));
    AddTrope(mine, 1, QStringLiteral("my own"));
    // The first trope carries the key of a scene that really exists, the second none; both must
    // land on the new scene. The temporary byte array lives until the end of this declaration, so
    // its pointer is valid while Ins() reads it.
    const QString tropes = Ins("TropeTropes", {{"TropeScenes_id", QByteArray::number(mine).constData()},
                                               {"nr", "1"}, {"trope", "'from the file'"}})
        + Ins("TropeTropes", {{"nr", "2"}, {"trope", "'no key'"}});
    import(File(kScene, tropes));
    EXPECT_EQ(Scenes(), (QStringList{"Mine [1:my own]", "Imported [1:from the file, 2:no key]"}));
    EXPECT_TRUE(messages->texts().isEmpty());

    // Without tropes the scene comes alone.
    import(File(kScene, QString()));
    EXPECT_EQ(Scenes().last(), QStringLiteral("Imported []"));
}

// Numbers written as quoted texts, and whole numbers beyond 64 bits, are
// numbers to SQLite: the scene and every trope import, the tropes on the
// new scene, their integer columns held at the 64-bit limits.
TEST_F(TropesImportFile, QuotedNumbersAndWholeNumbersBeyond64BitsImportAtTheLimits)
{
    import(File(Ins("TropeScenes",
                    {{"scene", "'Forged'"}, {"source", "'w'"}, {"place", "'p'"}, {"Sources_id", "'9e999'"}}),
                Ins("TropeTropes", {{"TropeScenes_id", "9223372036854775808"}, {"nr", "' 1 '"}, {"trope", "'a'"},
                                    {"outcomeybna", "-9223372036854775809"}})
                    + Ins("TropeTropes", {{"TropeScenes_id", "'-1e300'"}, {"nr", "18446744073709551616"},
                                          {"trope", "'b'"}, {"outcomeybna", "'4294967297'"}})));

    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join(QStringLiteral(" | ")).toStdString();
    // The quoted ' 1 ' is read as 1, and 18446744073709551616, which is 2^64, is held at the
    // largest 64-bit value. The absurd scene keys have no effect, since both tropes get the new
    // scene's id.
    EXPECT_EQ(Scenes(), QStringList{"Forged [1:a, 9223372036854775807:b]"});
    const DbRow scene = db.SelectSQL(QStringLiteral("SELECT * FROM TropeScenes")).first();
    // '9e999' is too large even for a double and still ends at the upper limit.
    EXPECT_EQ(scene.value("Sources_id"), QVariant(std::numeric_limits<qint64>::max()));
    const DbRowSet tropes = db.SelectSQL(QStringLiteral("SELECT outcomeybna FROM TropeTropes ORDER BY id"));
    ASSERT_EQ(tropes.rowCount(), 2);
    // The file's value is one below the smallest 64-bit integer, so it is held at that limit.
    EXPECT_EQ(tropes.row(0).value(0), QVariant(std::numeric_limits<qint64>::min()));
    // 4294967297 is 2^32 + 1 and fits into 64 bits, so it must come through unchanged; cut to 32
    // bits it would be 1.
    EXPECT_EQ(tropes.row(1).value(0), QVariant(qint64(4294967297)));
}

TEST_F(TropesImportFile, HostileOrMalformedFilesChangeNothing)
{
    // Gives the hostile files something to damage: a row that could be deleted, updated or hit by
    // its id.
    const qint64 existing = AddScene(QStringLiteral("Existing"));
    AddTrope(existing, 1, QStringLiteral("kept"));
    const QString corrupt = QStringLiteral("Import for table 'TropTropes' seems to be corrupt.");
    struct Case {
        const char* what;
        QByteArray bytes;
        QStringList texts;
        QString explanation; // of the caution, where there is one
    };
    const QStringList format{QStringLiteral("Ooops - the format of the input file is not correct!")};
    const QStringList importing{QStringLiteral("Error while importing")};
    // Three outcomes: content that is not a JSON object fails on the format, a bad scene statement
    // gives the error without explanation, and a bad trope statement adds the caution. In the
    // trope cases the scene statement is good, so an unchanged snapshot also shows that no scene
    // is left behind alone. The repeated column is spelled SCENE because SQLite ignores case in
    // column names.
    const Case cases[] = {
        {"not JSON", "INSERT INTO \"TropeScenes\" (\"id\") VALUES (NULL);", format, {}},
        {"an array", "[\"TropeScenes\", \"TropeTropes\"]", format, {}},
        {"a lone string", "\"TropeScenes\"", format, {}},
        {"another statement", File(QStringLiteral("DELETE FROM \"TropeScenes\";"), kTrope), importing, {}},
        {"an update after the insert",
         File(kScene + QStringLiteral("UPDATE \"TropeScenes\" SET \"scene\"='x';"), kTrope), importing, {}},
        {"another table", File(Ins("Idea", {{"title", "'x'"}}), QString()), importing, {}},
        {"a non-NULL id", File(QString(kScene).replace(QStringLiteral("VALUES (NULL"),
                                                       QStringLiteral("VALUES (%1").arg(existing)),
                               QString()),
         importing, {}},
        {"an unknown column", File(Ins("TropeScenes", {{"scene", "'x'"}, {"nosuch", "1"}}), QString()), importing, {}},
        {"a repeated column", File(Ins("TropeScenes", {{"scene", "'x'"}, {"SCENE", "'y'"}}), QString()), importing, {}},
        {"an expression as value", File(Ins("TropeScenes", {{"scene", "(SELECT 1)"}}), QString()), importing, {}},
        {"a sum as value", File(Ins("TropeScenes", {{"Sources_id", "1+1"}}), QString()), importing, {}},
        {"two scene statements", File(kScene + kScene, kTrope), importing, {}},
        {"no scene statement", File(QStringLiteral(" "), kTrope), importing, {}},
        {"a trope of another table", File(kScene, Ins("TropeScenes", {{"scene", "'x'"}})), importing, corrupt},
        {"a trope with a non-NULL id",
         File(kScene, QString(kTrope).replace(QStringLiteral("VALUES (NULL"), QStringLiteral("VALUES (1"))), importing,
         corrupt},
        {"a trope statement and more", File(kScene, kTrope + QStringLiteral("DROP TABLE \"TropeTropes\";")),
         importing, corrupt},
        {"a bare NaN", File(kScene, Ins("TropeTropes", {{"nr", "NaN"}, {"trope", "'x'"}})), importing, corrupt},
    };
    // Lists the existing scene first; otherwise an import that reread the list would change the
    // captions without having changed a row.
    form->GetScenes(0);
    const QStringList listed = captions();
    const QStringList before = Snapshot();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        messages->clear();
        import(c.bytes);
        EXPECT_EQ(Snapshot(), before);
        EXPECT_EQ(messages->texts(), c.texts);
        // Only the import error comes with an explanation to compare; the format message is
        // checked by its text alone.
        if (c.texts == importing) {
            EXPECT_EQ(messages->messages().last().explanation, c.explanation);
        }
        EXPECT_EQ(captions(), listed);
    }
}

TEST_F(TropesImportFile, ARowTheDatabaseRefusesRollsTheWholeImportBack)
{
    AddScene(QStringLiteral("Existing"));
    const QStringList before = Snapshot();
    // The scene statement is accepted and the trigger stops the first trope, so the tables match
    // again only if the scene's insert is undone as well.
    Refuse("INSERT", "TropeTropes");
    import(File(kScene, kTrope + kTrope));
    // One database error for two trope statements: the import stops at the first refusal.
    EXPECT_EQ(messages->texts(), (QStringList{"DB Error: refused by the test", "Error while importing"}));
    EXPECT_EQ(messages->messages().last().explanation,
              QStringLiteral("Import for table 'TropTropes' seems to be corrupt."));
    EXPECT_EQ(Snapshot(), before);

    // The trope trigger has to go, so that the second refusal can come only from the scene's
    // insert, which carries no explanation.
    Allow("INSERT", "TropeTropes");
    Refuse("INSERT", "TropeScenes");
    messages->clear();
    import(File(kScene, kTrope));
    EXPECT_EQ(messages->texts(), (QStringList{"DB Error: refused by the test", "Error while importing"}));
    EXPECT_EQ(messages->messages().last().explanation, QString());
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(TropesImportFile, AFileWithoutBothMembersImportsNothingSilentlyAndRefreshesTheList)
{
    AddScene(QStringLiteral("Added meanwhile"));
    // Shows that the list is out of date before the import, so the caption found at the end can
    // only come from the import's refresh.
    ASSERT_TRUE(captions().isEmpty());
    const QStringList before = Snapshot();
    import((CompactJsonObject({{"TropeScenes", kScene}}) + QLatin1Char('\n')).toUtf8());
    EXPECT_TRUE(messages->texts().isEmpty());
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(captions(), QStringList{"Added meanwhile"});
}

TEST_F(TropesImportFile, AFileThatCannotBeReadSaysWhyAndCancellingDoesNothing)
{
    const QStringList before = Snapshot();
    form->btnImport()->click(); // the recorder cancels
    EXPECT_TRUE(messages->texts().isEmpty());

    // Nothing creates this file, so the dialog returns a path that cannot be opened.
    const QString missing = dir.filePath(QStringLiteral("gone.js"));
    messages->answerNextFile(missing);
    form->btnImport()->click();
    ASSERT_EQ(messages->texts().size(), 1);
    EXPECT_EQ(messages->messages().last().kind, RecordedMessage::Kind::Plain);
    // Only the beginning is compared, because the reason after the colon depends on the system.
    EXPECT_TRUE(messages->texts().at(0).startsWith(QStringLiteral("The file '") + missing
                                                   + QStringLiteral("' could not be read: ")));
    EXPECT_EQ(Snapshot(), before);
}

} // namespace
