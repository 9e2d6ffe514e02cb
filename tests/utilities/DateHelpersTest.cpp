// Date conversion and tests, the n-th weekday of a month, the wait, and the
// abbreviated date text.

#include "AbbreviatedDate.h"
#include "Errors.h"
#include "MyFunctions.h"

#include <QElapsedTimer>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

struct TextCase {
    const char* input;
    const char* expected;
};

class TransformDateCases : public ::testing::TestWithParam<TextCase> {};

TEST_P(TransformDateCases, SwapsTheTwoForms)
{
    EXPECT_EQ(MyFunctions().TransformDate(QString::fromUtf8(GetParam().input)), QString::fromUtf8(GetParam().expected))
        << GetParam().input;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TransformDateCases,
    ::testing::Values(TextCase{"2024-05-07", "07.05.2024"}, TextCase{"24-05-07", "07.05.2024"},
                      TextCase{"07.05.2024", "2024-05-07"}, TextCase{"07.05.24", "2024-05-07"},
                      TextCase{"02.03.2023", "2023-03-02"}, TextCase{"12345-01-02", "02.01.12345"},
                      TextCase{"02.01.12345", "12345-01-02"},
                      // Only the lengths of the parts count, not digits.
                      TextCase{"ab.cd.ef", "20ef-cd-ab"}, TextCase{"7.5.2024", ""}, TextCase{"2024-5-7", ""},
                      TextCase{"abc", ""}, TextCase{"", ""}, TextCase{"2024-05-07-01", ""},
                      TextCase{"07.05.2024.1", ""}, TextCase{"1-05-07", ""}, TextCase{"07.05.2", ""},
                      // A text with "-" is never tried in the "." form.
                      TextCase{"07.05-2024", ""}));

TEST(TransformDate, TurnsTheVersionDateAroundAndBack)
{
    MyFunctions f;
    for (const QString& date : {QStringLiteral("02.03.2023"), QStringLiteral("31.12.1999")})
        EXPECT_EQ(f.TransformDate(f.TransformDate(date)), date);
}

TEST(IsDate, TestsOnlyTheLengthAndTheDots)
{
    MyFunctions f;
    EXPECT_TRUE(f.IsDate(QStringLiteral("07.05.2024")));
    EXPECT_TRUE(f.IsDate(QStringLiteral("ab.cd.efgh")));
    EXPECT_TRUE(f.IsDate(QStringLiteral("99.99.9999")));
    EXPECT_FALSE(f.IsDate(QStringLiteral("7.5.2024")));
    EXPECT_FALSE(f.IsDate(QStringLiteral("07.05.24")));
    EXPECT_FALSE(f.IsDate(QStringLiteral("2024-05-07")));
    EXPECT_FALSE(f.IsDate(QStringLiteral("07-05.2024")));
    EXPECT_FALSE(f.IsDate(QString()));
}

TEST(GetNthWeekOfMonth, CountsTheOccurrenceOfTheWeekday)
{
    MyFunctions f;
    // September 2024 begins on a Sunday.
    ASSERT_EQ(QDate(2024, 9, 1).dayOfWeek(), 7);
    for (int day = 1; day <= 30; ++day)
        EXPECT_EQ(f.GetNthWeekOfMonth(QDate(2024, 9, day)), (day - 1) / 7 + 1) << day;
    for (int day = 1; day <= 7; ++day)
        EXPECT_EQ(f.GetNthWeekOfMonth(QDate(2024, 5, day)), 1);
    for (int day = 29; day <= 31; ++day)
        EXPECT_EQ(f.GetNthWeekOfMonth(QDate(2024, 5, day)), 5);
    EXPECT_THROW(f.GetNthWeekOfMonth(QDate()), ProgramError);
}

TEST(GetNthWeekdayOfMonth, FindsTheSameOccurrenceInAnotherMonth)
{
    MyFunctions f;
    // The second Tuesday of May 2024 is the 14th; of July 2024 the 9th.
    const QDateTime secondTuesday(QDate(2024, 5, 14), QTime(8, 0));
    const QDateTime july(QDate(2024, 7, 23), QTime(18, 45));
    const QDateTime result = f.GetNthWeekdayOfMonth(secondTuesday, july);
    EXPECT_EQ(result.date(), QDate(2024, 7, 9));
    EXPECT_EQ(result.time(), QTime(18, 45)); // the target's time of day
    // The first Monday of a month that begins on a Monday (April 2024).
    EXPECT_EQ(f.GetNthWeekdayOfMonth(QDateTime(QDate(2024, 6, 3), QTime()), QDateTime(QDate(2024, 4, 20), QTime()))
                  .date(),
              QDate(2024, 4, 1));
    // A fifth Friday (May 31, 2024) in June 2024, which has four Fridays,
    // falls on the first Friday of July.
    EXPECT_EQ(f.GetNthWeekdayOfMonth(QDateTime(QDate(2024, 5, 31), QTime()), QDateTime(QDate(2024, 6, 10), QTime()))
                  .date(),
              QDate(2024, 7, 5));
    EXPECT_THROW(f.GetNthWeekdayOfMonth(QDateTime(), july), ProgramError);
}

TEST(GetNthWeekdayOfMonth, KeepsTheDayAcrossAChangeOfSummerTime)
{
    // Summer time begins in Berlin on March 31, 2024 at 2:00. The fifth
    // Sunday of March at 23:30 is March 31 at 23:30, not the Monday after.
    const QTimeZone berlin("Europe/Berlin");
    if (!berlin.isValid())
        GTEST_SKIP() << "no time zone data";
    const QDateTime fifthSunday(QDate(2024, 9, 29), QTime(10, 0), berlin);
    const QDateTime march(QDate(2024, 3, 12), QTime(23, 30), berlin);
    const QDateTime result = MyFunctions().GetNthWeekdayOfMonth(fifthSunday, march);
    EXPECT_EQ(result.date(), QDate(2024, 3, 31));
    EXPECT_EQ(result.time(), QTime(23, 30));
}

TEST(Wait, BlocksForTheTicks)
{
    MyFunctions f;
    QElapsedTimer clock;
    clock.start();
    f.Wait(0);
    f.Wait(-5);
    EXPECT_LT(clock.elapsed(), 10);
    clock.restart();
    f.Wait(3); // 50 ms
    EXPECT_GE(clock.elapsed(), 49);
    EXPECT_LT(clock.elapsed(), 1000);
}

TEST(AbbreviatedDate, UsesTheShortMonthNameOfTheLocale)
{
    const QDate date(2023, 3, 2);
    EXPECT_EQ(AbbreviatedDate(date, QLocale(QLocale::English, QLocale::UnitedStates)), QStringLiteral("Mar 2, 2023"));
    EXPECT_EQ(AbbreviatedDate(date, QLocale(QLocale::English, QLocale::UnitedKingdom)), QStringLiteral("2 Mar 2023"));
    EXPECT_EQ(AbbreviatedDate(date, QLocale(QLocale::German, QLocale::Germany)), QStringLiteral("2. März 2023"));
    // No weekday in any of them.
    for (QLocale::Language language : {QLocale::French, QLocale::Spanish, QLocale::Italian, QLocale::Dutch}) {
        const QLocale locale(language);
        const QString text = AbbreviatedDate(date, locale);
        EXPECT_FALSE(text.contains(locale.dayName(date.dayOfWeek(), QLocale::LongFormat), Qt::CaseInsensitive))
            << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("2023"))) << text.toStdString();
    }
}

} // namespace
