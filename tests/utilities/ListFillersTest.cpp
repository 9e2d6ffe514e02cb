// Filling list boxes and popups from a record set, finding a popup row by
// its text, and the check-box flags.

#include "Errors.h"
#include "GlobalRoutines.h"
#include "MyFunctions.h"
#include "RecordingMessageService.h"
#include "RowSetCursor.h"
#include "RowSets.h"

#include <QComboBox>
#include <QListWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// Four columns: id, title, what-if, a fourth that no list of two cells reads.
RowSetCursor ideas()
{
    return RowSetCursor(makeRowSet({QStringLiteral("id"), QStringLiteral("title"), QStringLiteral("whatif"),
                                    QStringLiteral("extra")},
                                   {{qint64(7), QStringLiteral("Storm"), QStringLiteral("What if rain"), 1},
                                    {qint64(9), QStringLiteral("Glass"), QVariant(), 2}}));
}

// A cell that was never set reads as an empty string, the same as a cell filled from a null value,
// so this helper alone can't tell the two apart.
QStringList cells(const QTreeWidget& list, int row)
{
    QStringList out;
    for (int c = 0; c < list.columnCount(); ++c)
        out << list.topLevelItem(row)->text(c);
    return out;
}

// Tag columns count from 1. Here 1 names id, so 7 and 9 become the row tags while title and whatif
// fill cells 0 and 1. The extra column finds no cell left in a list of two.
TEST(PopulateListBox, TheTagColumnGivesTheTagAndTheOthersFillTheCells)
{
    QTreeWidget list;
    list.setColumnCount(2);
    RowSetCursor rs = ideas();
    MyFunctions().PopulateListBox(&list, &rs, 1);
    ASSERT_EQ(list.topLevelItemCount(), 2);
    EXPECT_EQ(cells(list, 0), (QStringList{QStringLiteral("Storm"), QStringLiteral("What if rain")}));
    EXPECT_EQ(cells(list, 1), (QStringList{QStringLiteral("Glass"), QString()}));
    // The tag stays the integer the database gave.
    EXPECT_EQ(list.topLevelItem(1)->data(0, RowTagRole).metaType().id(), QMetaType::LongLong);
    EXPECT_EQ(ListBoxIndexOfRowTag(&list, 9), 1);
    // Filling uses up the cursor: it reads on to the end and does not go back, so a second fill
    // from the same cursor would find no rows.
    EXPECT_TRUE(rs.AfterLastRow());
}

// Column 1 (id) goes to cell 0, column 2 (title) becomes the tag, and column 3 (whatif) moves up
// into cell 1 instead of leaving a gap there.
TEST(PopulateListBox, ATagColumnInTheMiddleShiftsTheNextColumnLeft)
{
    QTreeWidget list;
    list.setColumnCount(2);
    RowSetCursor rs = ideas();
    MyFunctions().PopulateListBox(&list, &rs, 2);
    EXPECT_EQ(cells(list, 0), (QStringList{QStringLiteral("7"), QStringLiteral("What if rain")}));
    EXPECT_EQ(list.topLevelItem(0)->data(0, RowTagRole).toString(), QStringLiteral("Storm"));
}

TEST(PopulateListBox, NoTagColumnFillsFromTheFirstColumnAndReadsNoFurther)
{
    // 0 names no column and 9 lies beyond the four there are. 4 does exist, but id and title have
    // filled both cells before it is reached, so it gives no tag either. The tag then stays an
    // invalid QVariant, which differs from a tag of 0.
    for (qint64 tag : {qint64(0), qint64(4), qint64(9)}) {
        QTreeWidget list;
        list.setColumnCount(2);
        RowSetCursor rs = ideas();
        MyFunctions().PopulateListBox(&list, &rs, tag);
        EXPECT_EQ(cells(list, 0), (QStringList{QStringLiteral("7"), QStringLiteral("Storm")})) << tag;
        EXPECT_FALSE(list.topLevelItem(0)->data(0, RowTagRole).isValid()) << tag;
    }
}

TEST(PopulateListBox, AOneColumnListTakesOneCell)
{
    QListWidget list;
    list.addItem(QStringLiteral("old row"));
    RowSetCursor rs = ideas();
    rs.MoveToNextRow(); // from the current row on
    MyFunctions().PopulateListBox(&list, &rs, 1);
    // The old row is cleared first and Storm lies before the cursor's start, so Glass is the only
    // row and its tag 9 is found at index 0.
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.item(0)->text(), QStringLiteral("Glass"));
    EXPECT_EQ(ListBoxIndexOfRowTag(&list, 9), 0);
}

TEST(PopulateListBox, NoRecordSetOrNoRowsLeavesTheListEmptyWithoutAWord)
{
    ScopedMessageRecorder recorder;
    QListWidget list;
    list.addItem(QStringLiteral("old row"));
    list.setCurrentRow(0);
    int changes = 0;
    // Connected after row 0 was made current, so the count starts at zero. Emptying a list moves
    // its current row from 0 to -1, which would be signalled here if the filler let it through.
    QObject::connect(&list, &QListWidget::currentRowChanged, [&] { ++changes; });
    MyFunctions().PopulateListBox(&list, nullptr, 1);
    EXPECT_EQ(list.count(), 0);
    // A null record set and one without rows end the same way: old rows gone, nothing added, no
    // message. The popup filler differs, as it reports a null record set.
    RowSetCursor empty(makeRowSet({QStringLiteral("id")}, {}));
    MyFunctions().PopulateListBox(&list, &empty, 1);
    EXPECT_EQ(list.count(), 0);
    EXPECT_TRUE(recorder->messages().isEmpty());
    EXPECT_EQ(changes, 0); // filling by code reports nothing
}

TEST(PopulateListBox, AMissingListIsAClearError)
{
    RowSetCursor rs = ideas();
    // The cast says which list type is meant, because a bare nullptr would fit both.
    EXPECT_THROW(MyFunctions().PopulateListBox(static_cast<QListWidget*>(nullptr), &rs, 1), MissingObject);
    EXPECT_THROW(MyFunctions().PopulateListBox(static_cast<QTreeWidget*>(nullptr), &rs, 1), MissingObject);
}

QStringList texts(const QComboBox& popup)
{
    QStringList out;
    for (int i = 0; i < popup.count(); ++i)
        out << popup.itemText(i);
    return out;
}

TEST(PopulatePopup, LeadingItemsComeFirstWithTheTagMinusOne)
{
    QComboBox popup;
    RowSetCursor rs = ideas();
    // The hash sign separates the leading items, so this text gives rows 0 and 1 and the records
    // follow as rows 2 and 3. That is why the tag 9 of Glass is looked up at index 3.
    MyFunctions().PopulatePopup(&popup, &rs, 0, QStringLiteral("Choose#-"));
    EXPECT_EQ(texts(popup), (QStringList{QStringLiteral("Choose"), QStringLiteral("-"), QStringLiteral("Storm"),
                                         QStringLiteral("Glass")}));
    EXPECT_EQ(popup.itemData(0, RowTagRole).toLongLong(), -1);
    EXPECT_EQ(popup.itemData(1, RowTagRole).toLongLong(), -1);
    EXPECT_EQ(popup.itemData(3, RowTagRole).toLongLong(), 9);
    EXPECT_EQ(popup.currentIndex(), 0); // no record matched: the first row
    EXPECT_TRUE(rs.AfterLastRow());
}

TEST(PopulatePopup, SelectsTheRecordWithTheIdAndReportsOnlyThatSelection)
{
    QComboBox popup;
    popup.addItem(QStringLiteral("old"));
    QList<int> changes;
    // Connected only after the old item was added, since the first item put into an empty combo
    // box becomes current and signals index 0. From here on, clearing and adding must stay silent:
    // Choose is row 0, Storm 1 and Glass 2, and 2 is the single index reported.
    QObject::connect(&popup, &QComboBox::currentIndexChanged, [&](int index) { changes << index; });
    RowSetCursor rs = ideas();
    MyFunctions().PopulatePopup(&popup, &rs, 9, QStringLiteral("Choose"));
    EXPECT_EQ(popup.currentIndex(), 2);
    EXPECT_EQ(changes, QList<int>{2});
}

// A combo box makes its first added item current by itself, so the -1 has to be set by the filler.
// Row 0 is the fallback only when there is a leading item to stand on.
TEST(PopulatePopup, WithoutLeadingItemsAndNoMatchNothingIsSelected)
{
    QComboBox popup;
    RowSetCursor rs = ideas();
    MyFunctions().PopulatePopup(&popup, &rs, 5, QString());
    EXPECT_EQ(popup.count(), 2);
    EXPECT_EQ(popup.currentIndex(), -1);
}

// The record in row 1 carries exactly the id asked for, yet row 0 stays selected. Leading rows are
// tagged -1 as well, so that value can't single out a record.
TEST(PopulatePopup, ANegativeIdNeverSelectsARecord)
{
    QComboBox popup;
    RowSetCursor rs(makeRowSet({QStringLiteral("id"), QStringLiteral("caption")},
                               {{qint64(-1), QStringLiteral("minus one")}}));
    MyFunctions().PopulatePopup(&popup, &rs, -1, QStringLiteral("None"));
    EXPECT_EQ(popup.currentIndex(), 0);
}

// Rows 0 and 1 both have the id 3 and the later one wins. LookupPopup goes the other way and
// returns the first match.
TEST(PopulatePopup, OfSeveralMatchesTheLastStaysSelected)
{
    QComboBox popup;
    RowSetCursor rs(makeRowSet({QStringLiteral("id"), QStringLiteral("caption")},
                               {{qint64(3), QStringLiteral("a")}, {qint64(3), QStringLiteral("b")},
                                {qint64(4), QStringLiteral("c")}}));
    MyFunctions().PopulatePopup(&popup, &rs, 3, QString());
    EXPECT_EQ(popup.currentIndex(), 1);
}

// The empty part after the hash sign is kept as a row of its own, so a stray separator at the end
// changes the row numbers of the records behind it.
TEST(PopulatePopup, ATrailingHashAddsAnEmptyLeadingRow)
{
    QComboBox popup;
    RowSetCursor rs(makeRowSet({QStringLiteral("id"), QStringLiteral("caption")}, {}));
    MyFunctions().PopulatePopup(&popup, &rs, 0, QStringLiteral("All#"));
    EXPECT_EQ(texts(popup), (QStringList{QStringLiteral("All"), QString()}));
    EXPECT_EQ(popup.currentIndex(), 0);
}

// The popup is emptied even though there is nothing to fill it with, and the leading item is not
// added either. The message text is compared as a whole, so any change of wording shows up here.
TEST(PopulatePopup, AMissingRecordSetIsReportedAndLeavesThePopupEmpty)
{
    ScopedMessageRecorder recorder;
    QComboBox popup;
    popup.addItem(QStringLiteral("old"));
    MyFunctions().PopulatePopup(&popup, nullptr, 0, QStringLiteral("Choose"));
    EXPECT_EQ(popup.count(), 0);
    EXPECT_EQ(recorder->texts(), QStringList{QStringLiteral("Achtung: Recordset konnte nicht geladen werden!")});
}

// A popup row needs two columns, the id for its tag and the caption for its text. Too few columns
// give a ProgramError, a missing popup a MissingObject.
TEST(PopulatePopup, ARecordSetOfOneColumnOrNoPopupIsAClearError)
{
    QComboBox popup;
    RowSetCursor one(makeRowSet({QStringLiteral("id")}, {{qint64(1)}}));
    EXPECT_THROW(MyFunctions().PopulatePopup(&popup, &one, 0, QString()), ProgramError);
    RowSetCursor rs = ideas();
    EXPECT_THROW(MyFunctions().PopulatePopup(nullptr, &rs, 0, QString()), MissingObject);
}

// The whole text must match apart from letter case: LOVE fits rows 1 and 2 and gives 1, while the
// mere beginning Lov gives -1, as does an empty popup.
TEST(LookupPopup, FindsTheFirstRowOfTheTextInAnyLetterCase)
{
    MyFunctions f;
    QComboBox popup;
    EXPECT_EQ(f.LookupPopup(&popup, QStringLiteral("x")), -1);
    popup.addItems({QStringLiteral("Crime"), QStringLiteral("Love"), QStringLiteral("love")});
    EXPECT_EQ(f.LookupPopup(&popup, QStringLiteral("LOVE")), 1);
    EXPECT_EQ(f.LookupPopup(&popup, QStringLiteral("crime")), 0);
    EXPECT_EQ(f.LookupPopup(&popup, QStringLiteral("Lov")), -1);
    EXPECT_THROW(f.LookupPopup(nullptr, QStringLiteral("x")), MissingObject);
}

// One call of SetCBState and its result. Positions count from 1 at the left end of the flag text.
struct FlagCase {
    bool state;
    qint64 position;
    const char* flags;
    const char* expected;
};

class SetCBStateCases : public ::testing::TestWithParam<FlagCase> {};

TEST_P(SetCBStateCases, SetsOneFlag)
{
    const FlagCase c = GetParam();
    EXPECT_EQ(MyFunctions().SetCBState(c.state, c.position, QString::fromLatin1(c.flags)),
              QString::fromLatin1(c.expected));
}

// Within the text one character is replaced: position 2 of 000 becomes 010. Beyond its end a
// single flag is appended without padding, so positions 4 and 9 both turn 000 into 0001, and
// clearing position 2 of an empty text gives 0.
INSTANTIATE_TEST_SUITE_P(Cases, SetCBStateCases,
                         ::testing::Values(FlagCase{true, 2, "000", "010"}, FlagCase{false, 1, "1", "0"},
                                           FlagCase{true, 1, "", "1"}, FlagCase{true, 1, "000", "100"},
                                           FlagCase{true, 3, "000", "001"}, FlagCase{false, 2, "111", "101"},
                                           FlagCase{true, 4, "000", "0001"}, FlagCase{true, 9, "000", "0001"},
                                           FlagCase{false, 2, "", "0"}));

// Position 0 is just below the first flag. It throws, whereas a position too far to the right is
// accepted.
TEST(SetCBState, APositionBelowOneIsAClearError)
{
    EXPECT_THROW(MyFunctions().SetCBState(true, 0, QStringLiteral("000")), ProgramError);
}

} // namespace
