// The trope scene export file: its exact bytes, the proposed file name,
// and an export that cannot be complete or cannot be written.

#include "AbbreviatedDate.h"
#include "Clock.h"
#include "ExportStatements.h"
#include "TropesExport.h"
#include "TropesFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <functional>

namespace {

// Drives the panel's export button and checks both the file on disk and the messages recorded on
// the way. A test puts rows in with the fixture's helpers, selects the scene, queues the dialog's
// answer and clicks; the answer has to be queued first because the click asks for it. The scene
// must already be listed when it is chosen, so rows go in before the panel opens or are followed
// by GetScenes(). The fixed time, with its one-digit minute and second, makes the proposed file
// name predictable.
const QDateTime kAt(QDate(2024, 5, 6), QTime(14, 7, 9));

class TropesExportFile : public TropesTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        Clock::setSource([] { return kAt; });
    }
    // The clock source is set outside the test object and would outlive it, so it is taken back
    // here.
    void TearDown() override { Clock::setSource(nullptr); }
    QString path(const char* name = "scene.js") const { return dir.filePath(QString::fromLatin1(name)); }
    // Chooses the scene and exports it to the file; the file's bytes.
    QByteArray exportScene(qint64 id, const QString& file)
    {
        // A test that has already opened the panel keeps it, together with the texts and the
        // selection it holds.
        if (!form)
            open();
        choose(id);
        messages->answerNextFile(file);
        form->btnImport()->click();
        QFile f(file);
        // A file that was not written gives an empty array, which fails the callers' comparisons.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static QString Statement(const QString& table, const QList<QPair<QString, QString>>& literals)
    {
        return RowStatement(table, literals);
    }
    static QString Json(const QString& s) { return JsonEscaped(s); }

    QTemporaryDir dir;
};

TEST_F(TropesExportFile, IsOneCompactObjectOfTheScenesStatementAndItsTropesByNumber)
{
    // The texts need two layers of quoting: a single quote is doubled for SQL, then double quotes,
    // backslashes and line breaks are escaped for JSON.
    Scene s;
    s.scene = QStringLiteral("Mara's \"cut\"");
    s.source = QStringLiteral("back\\slash");
    s.place = QStringLiteral("ch. 1");
    s.kind = qint64(2);
    s.annotations = QStringLiteral("line\r\nbreak ü");
    s.link = QStringLiteral("https://example.org/a");
    const qint64 id = AddScene(s);
    // A NULL column is left out of the statement, while an empty text such as tactic stays in as
    // ''. The expected cells below therefore have no goal.
    db.ExecuteSQL(QStringLiteral("UPDATE TropeScenes SET goal=NULL WHERE id=?"), {id});
    // Number 2 goes in before number 1, so an export ordered by id would put the tropes the wrong
    // way round.
    const qint64 second = AddTrope(id, 2, QStringLiteral("it's second"), QStringLiteral("o\n2"), qint64(1));
    AddTrope(id, 1, QStringLiteral("first"), QStringLiteral("o1"), qint64(0));
    AddTrope(AddScene(QStringLiteral("Other")), 1, QStringLiteral("not mine"));
    db.ExecuteSQL(QStringLiteral("UPDATE TropeTropes SET features=NULL, devfrom='x' WHERE id=?"), {second});

    const QByteArray bytes = exportScene(id, path());

    const QString sceneSql = Statement(
        QStringLiteral("TropeScenes"),
        {{"scene", "'Mara''s \"cut\"'"}, {"source", "'back\\slash'"}, {"link", "'https://example.org/a'"},
         {"place", "'ch. 1'"}, {"tactic", "''"}, {"annotations", "'line\r\nbreak ü'"}, {"Sources_id", "2"}});
    const QString id_ = QString::number(id);
    // The statements follow each other in one string with nothing between them. Only the second
    // trope has a devfrom, so only its statement names that column.
    const QString tropesSql =
        Statement(QStringLiteral("TropeTropes"), {{"TropeScenes_id", id_}, {"nr", "1"}, {"trope", "'first'"},
                                                  {"outcome", "'o1'"}, {"outcomeybna", "0"}})
        + Statement(QStringLiteral("TropeTropes"), {{"TropeScenes_id", id_}, {"nr", "2"}, {"trope", "'it''s second'"},
                                                    {"devfrom", "'x'"}, {"outcome", "'o\n2'"}, {"outcomeybna", "1"}});
    EXPECT_EQ(QString::fromUtf8(bytes), QStringLiteral("{\"TropeScenes\":\"") + Json(sceneSql)
                                            + QStringLiteral("\",\"TropeTropes\":\"") + Json(tropesSql)
                                            + QStringLiteral("\"}\n"));
    // The comparison above escapes its expected text with JsonEscaped() and would not notice if ü
    // became an escape sequence; this pins the two raw UTF-8 bytes.
    EXPECT_TRUE(bytes.contains("break \xc3\xbc"));
    EXPECT_EQ(messages->texts(), QStringList{"Success: Scene with tropes was exported"});
    EXPECT_EQ(messages->messages().last().explanation, QStringLiteral("'Mara's \"cut\"' has been exported."));
    // The export changes nothing in the panel.
    EXPECT_EQ(form->id(), id);
    EXPECT_EQ(form->btnImport()->text(), QStringLiteral("Export"));
}

TEST_F(TropesExportFile, ASceneWithoutTropesHasAnEmptyTropeMember)
{
    const qint64 id = AddScene(QStringLiteral("Alone"));
    const QJsonObject file = QJsonDocument::fromJson(exportScene(id, path())).object();
    EXPECT_EQ(file.keys(), (QStringList{"TropeScenes", "TropeTropes"}));
    // The member must be there even when empty, because the import takes in nothing from a file
    // that lacks one of the two.
    EXPECT_EQ(file.value(QLatin1String("TropeTropes")), QJsonValue(QString()));
    EXPECT_EQ(file.value(QLatin1String("TropeScenes")).toString().count(QStringLiteral("INSERT INTO")), 1);
}

TEST_F(TropesExportFile, TheProposedNameTakesTheTypedCaptionWithBlanksForWhatAFileSystemRefuses)
{
    const qint64 id = AddScene(QStringLiteral("Stored"));
    open();
    choose(id);
    // The caption is typed but not saved, so a name built from the stored row would say 'Stored'.
    form->scene()->setText(QStringLiteral("Part: one/two: th\\ree?"));
    messages->answerNextFile(path());
    form->btnImport()->click();
    ASSERT_EQ(messages->messages().at(0).kind, RecordedMessage::Kind::SaveFile);
    const QString name = messages->messages().at(0).file.suggestedName;
    // Each refused character becomes one blank, so "Part: one" gets two blanks in a row. The time
    // has no leading zeros: 14:07:09 gives 14-7-9.
    EXPECT_EQ(name, QStringLiteral("Quillnest Tropes 'Part  one two  th ree ' ") + AbbreviatedDate(kAt.date())
                        + QStringLiteral(" 14-7-9.js"));
    // A separator left in the name would move the file into a subfolder.
    EXPECT_EQ(QFileInfo(dir.filePath(name)).absolutePath(), QFileInfo(dir.path()).absoluteFilePath());
    EXPECT_EQ(messages->messages().at(0).file.filter, QString());
    // The success line keeps every colon but the first.
    EXPECT_EQ(messages->messages().last().explanation, QStringLiteral("'Part  one/two: th\\ree?' has been exported."));

    EXPECT_EQ(TropesExport::ProposedFileName(QString(), QDateTime(kAt.date(), QTime(9, 5, 3))),
              QStringLiteral("Quillnest Tropes '' ") + AbbreviatedDate(kAt.date()) + QStringLiteral(" 9-5-3.js"));
}

// A file that lacks tropes must never look like a whole export.
TEST_F(TropesExportFile, AnExportThatCannotBeCompleteWritesNoFileAndSaysSo)
{
    // breakIt gets the id of the selected scene and runs just before the click; restore makes the
    // tables usable for the next case.
    struct Case {
        const char* how;
        std::function<void(qint64)> breakIt;
        std::function<void()> restore;
        QStringList texts;
    };
    // A failing query reports the database error and then the failure. A deleted scene is no SQL
    // error, only a missing row, so the failure stands alone.
    const Case cases[] = {
        {"the trope query fails",
         [](qint64) { db.ExecuteSQL(QStringLiteral("ALTER TABLE TropeTropes RENAME TO Elsewhere")); },
         [] { db.ExecuteSQL(QStringLiteral("ALTER TABLE Elsewhere RENAME TO TropeTropes")); },
         {"Error: no such table: TropeTropes", "Failure: Couldn't export scene!"}},
        {"the scene is gone",
         [](qint64 id) { db.ExecuteSQL(QStringLiteral("DELETE FROM TropeScenes WHERE id=?"), {id}); }, [] {},
         {"Failure: Couldn't export scene!"}},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        const qint64 id = AddScene(QStringLiteral("S"));
        AddTrope(id, 1, QStringLiteral("t"));
        form->GetScenes(0);
        choose(id);
        // Drops whatever the preparation recorded, so the counts below cover the click alone.
        messages->clear();
        c.breakIt(id);
        // An answer waits although no dialog is expected: if one did open, a file would appear and
        // the last check would fail.
        messages->answerNextFile(path());
        form->btnImport()->click();
        c.restore();
        EXPECT_EQ(messages->texts(), c.texts);
        // messages() also holds file dialogs, which texts() leaves out, so equal sizes mean that
        // none was shown.
        EXPECT_EQ(messages->messages().size(), c.texts.size()); // no save dialog
        EXPECT_FALSE(QFile::exists(path()));
    }
}

TEST_F(TropesExportFile, CancellingWritesNothingAFileThatCannotBeWrittenSaysSoAnOldFileIsReplacedWhole)
{
    const qint64 id = AddScene(QStringLiteral("S"));
    open();
    choose(id);
    form->btnImport()->click(); // the recorder cancels the dialog
    ASSERT_EQ(messages->messages().size(), 1);
    EXPECT_EQ(messages->messages().at(0).kind, RecordedMessage::Kind::SaveFile);
    EXPECT_TRUE(QDir(dir.path()).isEmpty());

    messages->clear();
    messages->answerNextFile(dir.filePath(QStringLiteral("no/such/folder/scene.js")));
    form->btnImport()->click();
    EXPECT_EQ(messages->texts().last(), QStringLiteral("Failure: Couldn't export scene!"));
    EXPECT_TRUE(messages->messages().last().explanation.contains(QStringLiteral("could not be written")));

    {
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The old content is far longer than the export, so writing over it without truncating
        // would leave a tail of x.
        f.write(QByteArray(5000, 'x'));
    }
    const QByteArray bytes = exportScene(id, path());
    EXPECT_TRUE(bytes.startsWith("{\"TropeScenes\""));
    EXPECT_FALSE(bytes.contains("xxx"));
}

TEST_F(TropesExportFile, AnUnknownCaptionOfTheButtonIsReported)
{
    open();
    // The click picks import or export by the button's caption, so a text that is neither ends in
    // the message.
    form->btnImport()->setText(QStringLiteral("Exportieren"));
    form->btnImport()->click();
    EXPECT_EQ(messages->texts(), QStringList{"Ooops - I don't know this: Exportieren"});
}

} // namespace
