// The small text and value helpers: similarity, the number test, the
// summary of a list and the caution dialog.

#include "Errors.h"
#include "MyFunctions.h"
#include "RecordingMessageService.h"

#include <QDate>

#include <gtest/gtest.h>

namespace {

// Both texts are kept as UTF-8 and turned into QStrings in the test body. The score is compared
// with EXPECT_EQ, so the expected value must match exactly, not within a tolerance.
struct ScoreCase {
    const char* first;
    const char* second;
    double expected;
};

class SimilarScoreCases : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(SimilarScoreCases, RatesTheLongestWords)
{
    const ScoreCase c = GetParam();
    EXPECT_EQ(MyFunctions().SimilarScore(QString::fromUtf8(c.first), QString::fromUtf8(c.second)), c.expected)
        << c.first << " / " << c.second;
}

// The first pair shares only its longest word, in different case, and still rates 100: case and
// the shorter words do not count. A hyphen may cost nothing (xray, x-ray) or a little (coop,
// co-op), so a change to the rating has to keep both. In the tie case "ab" is taken from "ab zz",
// which has nothing in common with "zz", hence 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, SimilarScoreCases,
    ::testing::Values(ScoreCase{"The Stormy night", "a STORMY day", 100}, ScoreCase{"xray", "x-ray", 100},
                      ScoreCase{"coop", "co-op", 94}, ScoreCase{"colour", "color", 88},
                      ScoreCase{"lettre", "letter", 86}, ScoreCase{"abcdefghij", "ja", 25},
                      ScoreCase{"cat", "elephant", 0}, ScoreCase{"abc", "xyz", 0},
                      // The second text's longest word anywhere in the first text.
                      ScoreCase{"a firestorm", "storm", 100},
                      // Of equally long words the first counts.
                      ScoreCase{"zz", "ab zz", 0},
                      // Nothing to compare: no likeness.
                      ScoreCase{"anything", "", 0}, ScoreCase{"anything", "-/.", 0}));

// The value is a QVariant because the number test judges typed values as well as text.
struct NumberCase {
    QVariant value;
    bool expected;
};

class IsNumberCases : public ::testing::TestWithParam<NumberCase> {};

TEST_P(IsNumberCases, AcceptsOnlyThePlainShortestForm)
{
    EXPECT_EQ(MyFunctions().IsNumber(GetParam().value), GetParam().expected) << GetParam().value.toString().toStdString();
}

// Text passes only in the one spelling the number itself would have: 100000 is accepted but 1e5,
// the same value, is not, and 2.50 fails because 2.5 is shorter. Typed integers and doubles pass
// whatever their size. A bool, a date and an invalid QVariant fail, although a QVariant holding a
// bool could be converted to a number.
INSTANTIATE_TEST_SUITE_P(
    Cases, IsNumberCases,
    ::testing::Values(NumberCase{QStringLiteral("12"), true}, NumberCase{QStringLiteral("-3"), true},
                      NumberCase{QStringLiteral("2.5"), true}, NumberCase{QStringLiteral("0"), true},
                      NumberCase{QStringLiteral("0.001"), true}, NumberCase{QStringLiteral("100000"), true},
                      NumberCase{QStringLiteral("007"), false}, NumberCase{QStringLiteral("2.50"), false},
                      NumberCase{QStringLiteral("+5"), false}, NumberCase{QStringLiteral("1e5"), false},
                      NumberCase{QStringLiteral(" 12"), false}, NumberCase{QStringLiteral("12."), false},
                      NumberCase{QStringLiteral(".5"), false}, NumberCase{QStringLiteral("abc"), false},
                      NumberCase{QStringLiteral(""), false}, NumberCase{QStringLiteral("nan"), false},
                      NumberCase{QStringLiteral("inf"), false}, NumberCase{QStringLiteral("1,5"), false},
                      NumberCase{QVariant(42), true}, NumberCase{QVariant(qint64(-9)), true},
                      NumberCase{QVariant(2.5), true}, NumberCase{QVariant(1e20), true},
                      NumberCase{QVariant(true), false}, NumberCase{QVariant(), false},
                      NumberCase{QVariant(QDate(2024, 1, 1)), false}));

TEST(ArrDiscovery, SummarisesTheList)
{
    MyFunctions f;
    // An empty list gives a map without keys, not one filled with zeros.
    EXPECT_TRUE(f.ArrDiscovery({}).isEmpty());

    const QVariantMap one = f.ArrDiscovery({7});
    EXPECT_EQ(one.value(QStringLiteral("Min")).toLongLong(), 7);
    EXPECT_EQ(one.value(QStringLiteral("Max")).toLongLong(), 7);
    EXPECT_EQ(one.value(QStringLiteral("Sum")).toLongLong(), 7);
    EXPECT_EQ(one.value(QStringLiteral("Mid")).toDouble(), 7.0);

    // With negative values only, a maximum that started its search at 0 would come out as 0
    // instead of -2.
    const QVariantMap negative = f.ArrDiscovery({-5, -2, -9});
    EXPECT_EQ(negative.value(QStringLiteral("Max")).toLongLong(), -2);
    EXPECT_EQ(negative.value(QStringLiteral("Min")).toLongLong(), -9);
    EXPECT_EQ(negative.value(QStringLiteral("Sum")).toLongLong(), -16);

    const QVariantMap two = f.ArrDiscovery({1, 2});
    // The type is checked besides the value: Mid has to be a double, since an integer could not
    // hold 1.5.
    EXPECT_EQ(two.value(QStringLiteral("Mid")).metaType().id(), QMetaType::Double);
    EXPECT_EQ(two.value(QStringLiteral("Mid")).toDouble(), 1.5);
    // A QVariantMap returns its keys sorted, so the expected list is alphabetical. Comparing whole
    // lists also rules out further keys.
    EXPECT_EQ(two.keys(), (QStringList{QStringLiteral("Max"), QStringLiteral("Mid"), QStringLiteral("Min"),
                                       QStringLiteral("Sum")}));
}

TEST(ArrDiscovery, ASumBeyondSixtyFourBitsIsAClearError)
{
    // The largest qint64 plus 1 does not fit, and signed overflow is undefined in C++, so the sum
    // must be checked rather than left to wrap round.
    EXPECT_THROW(MyFunctions().ArrDiscovery({std::numeric_limits<qint64>::max(), 1}), ProgramError);
}

TEST(MsgDlg, WithoutASecondCaptionShowsTheActionAndTheCancelButton)
{
    ScopedMessageRecorder recorder;
    // The answer has to be queued before MsgDlg is called, because MsgDlg hands it back as its
    // result.
    recorder->answerNext(DialogButton::Cancel);
    MessageDialogRequest dialog;
    // Starting from true makes the check further down prove that MsgDlg clears the flag instead of
    // leaving it alone.
    dialog.alternateVisible = true; // whatever the caller's dialog held
    EXPECT_EQ(MyFunctions().MsgDlg(&dialog, QStringLiteral("Delete"), QString(), QStringLiteral("Sure?"),
                                   QStringLiteral("It cannot be undone.")),
              DialogButton::Cancel);
    // ASSERT rather than EXPECT: with an empty list the call to first() below would be invalid.
    ASSERT_EQ(recorder->messages().size(), 1);
    const MessageDialogRequest& shown = recorder->messages().first().dialog;
    EXPECT_EQ(shown.icon, DialogIcon::Caution);
    EXPECT_EQ(shown.message, QStringLiteral("Sure?"));
    EXPECT_EQ(shown.explanation, QStringLiteral("It cannot be undone."));
    EXPECT_EQ(shown.actionCaption, QStringLiteral("Delete"));
    EXPECT_FALSE(shown.alternateVisible);
    EXPECT_TRUE(shown.cancelVisible);
    EXPECT_TRUE(shown.cancelCaption.isEmpty()); // the platform's caption
}

TEST(MsgDlg, WithASecondCaptionShowsTheAlternateButtonInsteadOfCancel)
{
    ScopedMessageRecorder recorder;
    recorder->answerNext(DialogButton::Alternate);
    MessageDialogRequest dialog;
    EXPECT_EQ(MyFunctions().MsgDlg(&dialog, QStringLiteral("Save"), QStringLiteral("Discard"), QStringLiteral("Save?"),
                                   QString()),
              DialogButton::Alternate);
    const MessageDialogRequest& shown = recorder->messages().first().dialog;
    EXPECT_TRUE(shown.alternateVisible);
    EXPECT_EQ(shown.alternateCaption, QStringLiteral("Discard"));
    // The second caption decides between the two buttons: empty gives Cancel, filled gives the
    // alternate one.
    EXPECT_FALSE(shown.cancelVisible);
}

TEST(MsgDlg, AMissingDialogIsAClearError)
{
    ScopedMessageRecorder recorder;
    EXPECT_THROW(MyFunctions().MsgDlg(nullptr, QStringLiteral("OK"), QString(), QStringLiteral("m"), QString()),
                 MissingObject);
    // The null check comes before the showing, so no message is recorded on this path.
    EXPECT_TRUE(recorder->messages().isEmpty());
}

} // namespace
