// The tab-separated export of a record set and the plain text export.

#include "Errors.h"
#include "GlobalRoutines.h"
#include "MyFunctions.h"
#include "RecordingMessageService.h"
#include "RowSetCursor.h"
#include "RowSets.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Runs each export against a recorded file dialog and compares the messages and the bytes written
// in a temporary folder. A test queues the dialog's answer with answerNextFile before it calls the
// export; without a queued answer the dialog counts as cancelled. The recorder and the folder are
// made anew for each test, so no answer or file carries over.
class RecordSetExport : public ::testing::Test {
protected:
    QString path() const { return dir.filePath(QStringLiteral("export.txt")); }
    // A file that can't be opened reads as empty, so a test that needs to know whether one was
    // made asks QFile::exists instead.
    QByteArray written() const
    {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Every line of the export ends with a line end, so the split leaves one empty string at the
    // end of the list.
    QStringList writtenLines() const { return QString::fromUtf8(written()).split(PlatformLineEnd()); }

    ScopedMessageRecorder recorder;
    QTemporaryDir dir;
};

TEST_F(RecordSetExport, WritesNameHeaderAndRowsSeparatedByTabs)
{
    // The names show that only a first letter is raised: my note becomes My note, while 2nd and _x
    // stay. In the values, outer blanks are trimmed, and both the null and the value of blanks
    // alone become empty cells that keep their tabs.
    RowSetCursor rs(makeRowSet({QStringLiteral("id"), QStringLiteral("caption"), QStringLiteral("2nd"),
                                QStringLiteral("_x"), QStringLiteral("my note")},
                               {{qint64(1), QStringLiteral("  Mädchen "), QVariant(), QStringLiteral("   "), 2.5},
                                {qint64(2), QStringLiteral("a\tb"), QStringLiteral("x"), QStringLiteral("y"),
                                 QStringLiteral("line\nbreak")}}));
    recorder->answerNextFile(path());
    // Each slash in the name becomes a hyphen. The result serves twice, as the name the dialog
    // suggests and as the first line of the file.
    MyFunctions().ExportRS2CSV(&rs, QStringLiteral("Scenes/Act 1/Draft"));

    ASSERT_EQ(recorder->messages().size(), 1);
    EXPECT_EQ(recorder->messages().first().kind, RecordedMessage::Kind::SaveFile);
    EXPECT_EQ(recorder->messages().first().file.suggestedName, QStringLiteral("TP Scenes-Act 1-Draft.txt"));
    const QString le = PlatformLineEnd();
    // Values keep their inner tabs and line ends: the quirk of the format.
    const QString expected = QStringLiteral("TP Scenes-Act 1-Draft.txt") + le + le +
                             QStringLiteral("Id\tCaption\t2nd\t_x\tMy note") + le + QStringLiteral("1\tMädchen\t\t\t2.5") +
                             le + QStringLiteral("2\ta\tb\tx\ty\tline\nbreak") + le;
    EXPECT_EQ(QString::fromUtf8(written()), expected);
    // The text holds an umlaut in UTF-8, but no byte order mark goes before it.
    EXPECT_FALSE(written().startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(rs.AfterLastRow());
}

TEST_F(RecordSetExport, StartsAtTheCurrentRow)
{
    RowSetCursor rs(makeRowSet({QStringLiteral("n")}, {{qint64(1)}, {qint64(2)}, {qint64(3)}}));
    rs.MoveToNextRow();
    recorder->answerNextFile(path());
    MyFunctions().ExportRS2CSV(&rs, QStringLiteral("n"));
    // Skips the name, the empty line and the header. The rows begin with 2 because the cursor had
    // already moved past 1.
    EXPECT_EQ(writtenLines().mid(3), (QStringList{QStringLiteral("2"), QStringLiteral("3"), QString()}));
    EXPECT_TRUE(rs.AfterLastRow());
}

TEST_F(RecordSetExport, ARecordSetWithoutRowsGivesThreeLines)
{
    RowSetCursor rs(makeRowSet({QStringLiteral("title")}, {}));
    recorder->answerNextFile(path());
    MyFunctions().ExportRS2CSV(&rs, QString());
    EXPECT_EQ(recorder->messages().first().file.suggestedName, QStringLiteral("TP .txt"));
    EXPECT_EQ(writtenLines(), (QStringList{QStringLiteral("TP .txt"), QString(), QStringLiteral("Title"), QString()}));
}

TEST_F(RecordSetExport, ACancelledDialogWritesNothingAndSaysNothing)
{
    RowSetCursor rs(makeRowSet({QStringLiteral("n")}, {{qint64(1)}}));
    // No answer was queued, so the dialog is cancelled. The cursor still stands at 0, so the same
    // record set can be exported again from its first row.
    MyFunctions().ExportRS2CSV(&rs, QStringLiteral("n"));
    EXPECT_EQ(recorder->texts(), QStringList());
    EXPECT_FALSE(QFile::exists(path()));
    EXPECT_EQ(rs.position(), 0);
}

TEST_F(RecordSetExport, ReplacesAnExistingFileAndReportsAFileItCannotWrite)
{
    {
        QFile old(path());
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("an older and much longer content that must not remain");
    }
    RowSetCursor rs(makeRowSet({QStringLiteral("n")}, {}));
    recorder->answerNextFile(path());
    MyFunctions().ExportRS2CSV(&rs, QStringLiteral("n"));
    // The new content is shorter than the old, so a file merely overwritten from its start would
    // still show the old tail.
    EXPECT_FALSE(written().contains("older"));

    RowSetCursor again(makeRowSet({QStringLiteral("n")}, {}));
    // The folders in this path don't exist and the export doesn't create them, so the write fails
    // with an exception rather than a message.
    recorder->answerNextFile(dir.filePath(QStringLiteral("no/such/folder/x.txt")));
    EXPECT_THROW(MyFunctions().ExportRS2CSV(&again, QStringLiteral("n")), ProgramError);
}

TEST_F(RecordSetExport, AMissingRecordSetIsAClearError)
{
    // The check comes before the dialog, so the user is not asked for a file name in vain.
    EXPECT_THROW(MyFunctions().ExportRS2CSV(nullptr, QStringLiteral("n")), MissingObject);
    EXPECT_TRUE(recorder->messages().isEmpty());
}

TEST_F(RecordSetExport, ATextFileIsWrittenUnchanged)
{
    // Mixed line ends on purpose: both kinds must come out as they went in, without a change to
    // the platform's own. The suggested name gets no TP prefix either.
    const QString text = QStringLiteral("first\r\nsecond\nümlaut");
    recorder->answerNextFile(path());
    MyFunctions().ExportTextdatei(text, QStringLiteral("notes.txt"));
    EXPECT_EQ(recorder->messages().first().file.suggestedName, QStringLiteral("notes.txt"));
    EXPECT_EQ(written(), text.toUtf8());
    EXPECT_TRUE(recorder->texts().isEmpty());
}

TEST_F(RecordSetExport, ACancelledTextExportSaysItCannotWrite)
{
    // Here a cancelled dialog ends in the same message as a failed write, unlike ExportRS2CSV,
    // which stays silent.
    MyFunctions().ExportTextdatei(QStringLiteral("x"), QStringLiteral("notes.txt"));
    EXPECT_EQ(recorder->texts(), QStringList{QStringLiteral("Fehler: Kann Datei nicht schreiben!")});
}

} // namespace
