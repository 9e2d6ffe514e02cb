// The calendar export: the iCalendar text, its dates, the folded
// description and the save.

#include "Clock.h"
#include "Errors.h"
#include "GlobalRoutines.h"
#include "MyFunctions.h"
#include "RecordingMessageService.h"
#include "Settings.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

// Checks the calendar export from tab-separated event lines to the written iCalendar file, and its
// date and folding helpers on their own. event() joins seven fields in a fixed order: start, end,
// title, place, description, category and identifier. The fixture fixes the clock, answers the
// file question with a temporary path and hands back the written lines. The helper tests need
// neither and call TransformICS and WordWrapICS directly.
QString event(const QString& start, const QString& end, const QString& title, const QString& category,
              const QString& description = QStringLiteral("Notes"))
{
    return QStringList{start, end, title, QStringLiteral("Room 4"), description, category, QStringLiteral("uid-1")}
        .join(QLatin1Char('\t'));
}

class CalendarExport : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every DTSTAMP becomes 20240507T090503Z. The source is static, so TearDown has to reset
        // it for later tests.
        Clock::setSource([] { return QDateTime(QDate(2024, 5, 7), QTime(9, 5, 3), QTimeZone::utc()); });
    }
    void TearDown() override { Clock::setSource(nullptr); }

    // Exports into a file of the test's and returns the lines written.
    QStringList exportLines(const QStringList& events, const QString& name = QStringLiteral("Plan"))
    {
        const QString path = dir.filePath(QStringLiteral("out.ics"));
        // Must be queued before the export, which asks for the file while it runs.
        recorder->answerNextFile(path);
        // The result is the calendar name without slashes, commas, parentheses and blanks,
        // whatever file was chosen: here "Plan", although the file is out.ics. The mode in small
        // letters also shows that its case does not matter.
        EXPECT_EQ(MyFunctions().ExportICS(events, name, QStringLiteral("export")),
                  QString(name).remove(QRegularExpression(QStringLiteral("[/,() ]"))));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The file must start directly with its text, without a UTF-8 byte order mark.
        EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
        // A line end after the last line would add an empty entry here, so the exact comparisons
        // also prove that the file ends with END:VCALENDAR.
        return QString::fromUtf8(bytes).split(PlatformLineEnd());
    }

    ScopedMessageRecorder recorder;
    QTemporaryDir dir;
};

TEST_F(CalendarExport, AnEmptyListGivesTheHeadAndTheEndOnly)
{
    const QStringList lines = exportLines({});
    EXPECT_EQ(lines, (QStringList{QStringLiteral("BEGIN:VCALENDAR"), QStringLiteral("VERSION:2.0"),
                                  QStringLiteral("X-WR-CALNAME:Plan"), QStringLiteral("PRODID:") + Settings::homePage(),
                                  QStringLiteral("METHOD:PUBLISH"), QStringLiteral("END:VCALENDAR")}));
}

TEST_F(CalendarExport, TheFileNameDropsPunctuationButTheCalendarNameStays)
{
    const QStringList lines = exportLines({}, QStringLiteral("My Plan (2024), A/B"));
    ASSERT_EQ(recorder->messages().size(), 1);
    // The suggestion is the reduced name plus ".ics"; the name inside the file, checked below,
    // keeps its punctuation.
    EXPECT_EQ(recorder->messages().first().file.suggestedName, QStringLiteral("MyPlan2024AB.ics"));
    EXPECT_EQ(lines.at(2), QStringLiteral("X-WR-CALNAME:My Plan (2024), A/B"));
}

TEST_F(CalendarExport, WritesTimedAndAllDayEvents)
{
    // The second event has an empty end, so it gets no DTEND line. The times of the first are only
    // rewritten, not converted: 09:30:00 becomes 093000 with the Berlin zone named beside it.
    const QStringList lines =
        exportLines({event(QStringLiteral("2024-05-07 09:30:00"), QStringLiteral("2024-05-07 11:00:00"),
                           QStringLiteral("Review"), QStringLiteral("Work")),
                     event(QStringLiteral("2024-05-08"), QString(), QStringLiteral("Run"), QStringLiteral("training"))});
    const QStringList expected{
        QStringLiteral("BEGIN:VEVENT"), QStringLiteral("UID:uid-1"), QStringLiteral("LOCATION:Room 4"),
        QStringLiteral("SEQUENCE:1"), QStringLiteral("SUMMARY:Review"), QStringLiteral("DESCRIPTION:Notes"),
        QStringLiteral("CLASS:PUBLIC"), QStringLiteral("DTSTART;TZID=Europe/Berlin:20240507T093000"),
        QStringLiteral("DTEND;TZID=Europe/Berlin:20240507T110000"), QStringLiteral("DTSTAMP:20240507T090503Z"),
        QStringLiteral("END:VEVENT"),
        // The category "Training" in any letter case heads the title as written.
        QStringLiteral("BEGIN:VEVENT"), QStringLiteral("UID:uid-1"), QStringLiteral("LOCATION:Room 4"),
        QStringLiteral("SEQUENCE:1"), QStringLiteral("SUMMARY:training: Run"), QStringLiteral("DESCRIPTION:Notes"),
        QStringLiteral("CLASS:PUBLIC"),
        // A date of 10 characters takes the date-time form.
        QStringLiteral("DTSTART;VALUE=DATE:20240508T000000"), QStringLiteral("DTSTAMP:20240507T090503Z"),
        QStringLiteral("END:VEVENT"), QStringLiteral("END:VCALENDAR")};
    // Skips the five head lines, from BEGIN:VCALENDAR to METHOD:PUBLISH, which the test of the
    // empty list covers.
    EXPECT_EQ(lines.mid(5), expected);
}

TEST_F(CalendarExport, ALineOfFewerThanSevenFieldsFailsBeforeAnythingIsShown)
{
    // Six fields are one too few. Even the unknown mode throws instead of showing its message, so
    // the fields are checked before the mode is acted on.
    const QString sixFields = QStringList(6, QStringLiteral("x")).join(QLatin1Char('\t'));
    for (const QString& mode : {QStringLiteral("Export"), QStringLiteral("Stream"), QStringLiteral("other")})
        EXPECT_THROW(MyFunctions().ExportICS({sixFields}, QStringLiteral("Plan"), mode), ProgramError);
    EXPECT_TRUE(recorder->messages().isEmpty());
}

TEST_F(CalendarExport, OtherModesOnlySaySo)
{
    MyFunctions f;
    // Capital letters still select the subscription, which only shows a message. Like the unknown
    // mode, it returns an empty text, whereas an export returns the base name.
    EXPECT_EQ(f.ExportICS({}, QStringLiteral("Plan"), QStringLiteral("STREAM")), QString());
    EXPECT_EQ(f.ExportICS({}, QStringLiteral("Plan"), QStringLiteral("Print")), QString());
    EXPECT_EQ(recorder->texts(), (QStringList{QStringLiteral("Hoppla - noch zu programmieren (Kalenderexport als Abo)"),
                                              QStringLiteral("Ooops - diese Wahl kenne ich nicht: Print")}));
}

TEST_F(CalendarExport, ACancelledSaveSaysSoAndStillGivesTheBaseName)
{
    // No file answer is queued, which counts as cancelling. The base name comes back as after a
    // successful save, so a caller cannot tell the two apart by the result.
    EXPECT_EQ(MyFunctions().ExportICS({}, QStringLiteral("My Plan"), QStringLiteral("Export")), QStringLiteral("MyPlan"));
    EXPECT_EQ(recorder->texts(), QStringList{QStringLiteral("Fehler: Kann Datei nicht schreiben!")});
}

struct IcsDateCase {
    const char* input;
    const char* expected;
};

class TransformICSCases : public ::testing::TestWithParam<IcsDateCase> {};

TEST_P(TransformICSCases, WritesTheBasicForm)
{
    EXPECT_EQ(MyFunctions().TransformICS(QString::fromLatin1(GetParam().input)), QString::fromLatin1(GetParam().expected));
}

// Ten characters are enough for a time part, so "2024-05-07" gets T000000, while "2024-5-7" with
// eight stays a bare date whose month and day are padded. Missing seconds become 00, and a year of
// three digits is not padded.
INSTANTIATE_TEST_SUITE_P(Cases, TransformICSCases,
                         ::testing::Values(IcsDateCase{"2024-05-07 09:30:00", "20240507T093000"},
                                           IcsDateCase{"2024-05-07", "20240507T000000"},
                                           IcsDateCase{"2024-5-7", "20240507"},
                                           IcsDateCase{"2024-12-31 23:59", "20241231T235900"},
                                           IcsDateCase{"999-01-02 03:04:05", "9990102T030405"}));

TEST(TransformICS, ATextThatIsNoDateFails)
{
    // The form alone is not enough: February 30 and hour 25 fail too, as does the dotted form. The
    // empty text also throws, so the export has to leave out an empty end instead of converting
    // it.
    for (const char* text : {"", "tomorrow", "2024-02-30", "2024-05-07 25:00:00", "07.05.2024"})
        EXPECT_THROW(MyFunctions().TransformICS(QString::fromLatin1(text)), ProgramError) << text;
}

// The lengths of the folded lines without their line ends.
QList<int> lineLengths(const QString& folded)
{
    QList<int> lengths;
    // A line end at the very end of the text would count as one more line of length 0.
    for (const QString& line : folded.split(PlatformLineEnd()))
        lengths << int(line.size());
    return lengths;
}

TEST(WordWrapICS, FoldsAfterEverySeventyFifthCharacterCountingTheInsertions)
{
    MyFunctions f;
    const QString line = QStringLiteral("DESCRIPTION:") + QString(200, QLatin1Char('a'));
    ASSERT_EQ(line.size(), 212);
    const QString folded = f.WordWrapICS(line);
    // The fold inserts the line end and a blank; they count toward the
    // next fold position, so a longer line end leaves less on each line.
    const int lineEnd = int(PlatformLineEnd().size());
    // The second line starts with the inserted blank and is shorter by the line end. With one
    // character the lengths are 75, 74 and 65, with two 75, 73 and 66; both add up to 214, the 212
    // characters plus two blanks.
    EXPECT_EQ(lineLengths(folded), (QList<int>{75, 75 - lineEnd, 212 - 75 - (74 - lineEnd) + 1}));
    if (lineEnd == 2) {
        EXPECT_EQ(lineLengths(folded), (QList<int>{75, 73, 66}));
    }
    for (const QString& continued : folded.split(PlatformLineEnd()).mid(1))
        EXPECT_TRUE(continued.startsWith(QLatin1Char(' ')));
    QString unfolded = folded;
    // Taking out each line end with its blank must restore the input, so folding neither loses nor
    // changes a character.
    EXPECT_EQ(unfolded.remove(PlatformLineEnd() + QLatin1Char(' ')), line);
}

TEST(WordWrapICS, ALineOfExactlyTheFoldLengthEndsWithALineOfOneBlank)
{
    const QString line(75, QLatin1Char('b'));
    // The fold comes as soon as the 75th character is reached, even if nothing follows; 74
    // characters stay as they are.
    EXPECT_EQ(MyFunctions().WordWrapICS(line), line + PlatformLineEnd() + QLatin1Char(' '));
    EXPECT_EQ(MyFunctions().WordWrapICS(QString(74, QLatin1Char('b'))), QString(74, QLatin1Char('b')));
    // Reaching the next fold position exactly after a fold.
    const qsizetype second = 150 - PlatformLineEnd().size() - 1;
    const QString folded = MyFunctions().WordWrapICS(QString(second, QLatin1Char('c')));
    EXPECT_TRUE(folded.endsWith(PlatformLineEnd() + QLatin1Char(' '))) << folded.size();
    EXPECT_EQ(lineLengths(folded).size(), 3);
}

TEST(WordWrapICS, EscapesLineEndsAndCountsCharactersNotBytes)
{
    MyFunctions f;
    // A line end inside the text becomes a backslash and an n, so it cannot be taken for the end
    // of the property.
    EXPECT_EQ(f.WordWrapICS(QStringLiteral("one") + PlatformLineEnd() + QStringLiteral("two")),
              QStringLiteral("one\\ntwo"));
    // Each of these takes two bytes in UTF-8, so a fold that counted bytes would come well before
    // the 75th character.
    const QString umlauts(80, QChar(0x00E4));
    EXPECT_EQ(lineLengths(f.WordWrapICS(umlauts)).first(), 75);
    // A character outside the basic plane is never split by a fold.
    QString wide;
    // Each of these takes two UTF-16 units, so size() would count 160 for the 80 characters; the
    // check below therefore counts code points.
    for (int i = 0; i < 80; ++i)
        wide += QString::fromUcs4(U"\U0001F58B");
    const QString folded = f.WordWrapICS(wide);
    EXPECT_EQ(folded.split(PlatformLineEnd()).first().toUcs4().size(), 75);
    EXPECT_FALSE(folded.contains(QChar(0xFFFD)));
    // A fold between the two halves of a pair would leave lone surrogates and make the text
    // invalid.
    EXPECT_TRUE(folded.isValidUtf16());
}

} // namespace
