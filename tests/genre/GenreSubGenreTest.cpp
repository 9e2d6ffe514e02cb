// The sub-genre dialog, and the sub-genre held by the form until "Set global
// content genre" stores it with the genre.

#include "GenreFixture.h"

#include "qlnMouseLabel.h"

#include <QKeyEvent>

namespace {

// Row 0, the "-- Select --" entry, is included, so an expected list always starts with it.
QStringList PopupRows(const QComboBox* popup)
{
    QStringList out;
    for (int i = 0; i < popup->count(); ++i)
        out << popup->itemText(i);
    return out;
}

// One opening of the dialog: the genre and stored sub-genre ids it is given, then what both
// popups, the enabled state and the explanation must show. A stored id of 0 stands for none.
struct DialogCase {
    const char* name;
    qint64 genre;
    qint64 stored;
    QStringList categories;
    QString category;
    QStringList subs;
    QString sub;
    bool subEnabled;
    QString explanation;
};

// Row 0 of both popups, so real entries start at row 1. It has to be defined before kDialog, which
// copies it while the file's objects are being initialised.
const QString kSelect = QStringLiteral("-- Select --");

// An explanation reads "category - name (alias): text Examples: ...", and parts that are empty
// drop out: Manhunt has neither alias nor text, Clock has both. A genre with a single category
// gets it preselected even when nothing is stored, but its sub-genre is still left to the user.
const DialogCase kDialog[] = {
    // Categories in the order of their first sub-genre: Hunt (101), Race (102).
    {"StoredSubGenreOfTheGenre", 11, 103, {kSelect, "Hunt", "Race"}, "Hunt", {kSelect, "Beast", "Manhunt"},
     "Manhunt", true, "Hunt - Manhunt: Examples: The Fugitive"},
    {"WithAnAlias", 11, 102, {kSelect, "Hunt", "Race"}, "Race", {kSelect, "Clock"}, "Clock", true,
     "Race - Clock (Countdown): Time runs out. Examples: Speed"},
    {"NoneStored", 11, 0, {kSelect, "Hunt", "Race"}, kSelect, {kSelect}, kSelect, false, ""},
    {"AnIdThatNamesNoRow", 11, 999, {kSelect, "Hunt", "Race"}, kSelect, {kSelect}, kSelect, false, ""},
    {"TheOneCategoryOfAGenre", 12, 0, {kSelect, "Caper"}, "Caper", {kSelect, "Crew"}, kSelect, true, ""},
    // Its category is taken by its text in the genre offered; Storm's first
    // sub-genre comes before Hunt's.
    {"StoredSubGenreOfAnotherGenre", 13, 101, {kSelect, "Storm", "Hunt"}, "Hunt", {kSelect, "Wall"}, kSelect, true,
     ""},
    {"AGenreWithoutSubGenres", 21, 101, {kSelect}, kSelect, {kSelect}, kSelect, false, ""},
};

class SubGenreDialog : public GenreTest, public ::testing::WithParamInterface<DialogCase> {};

// A stored id is only preselected if it is found in the genre offered. Sub-genre 101 belongs to
// genre 11, so for genre 13 its category Hunt is matched by text while the sub-genre popup stays
// on row 0.
TEST_P(SubGenreDialog, PreselectsTheStoredSubGenreWithinTheGenre)
{
    const DialogCase& c = GetParam();
    // These rows give genre 13 a category called Hunt as well, listed after Storm. They are added
    // before the dialog is made, so that it can find them.
    AddSub(301, 13, QStringLiteral("Storm"), QStringLiteral("Ladder"), QString(), QString(), QString());
    AddSub(302, 13, QStringLiteral("Hunt"), QStringLiteral("Wall"), QString(), QString(), QString());
    dlgGenreSub dialog;
    dialog.setIdGenre(c.genre);
    dialog.setIdSubGenre(c.stored);
    EXPECT_EQ(PopupRows(dialog.popCategory()), c.categories);
    EXPECT_EQ(dialog.popCategory()->currentText(), c.category);
    EXPECT_EQ(PopupRows(dialog.popSubGenre()), c.subs);
    EXPECT_EQ(dialog.popSubGenre()->currentText(), c.sub);
    EXPECT_EQ(dialog.popSubGenre()->isEnabled(), c.subEnabled);
    EXPECT_EQ(dialog.lblExplanation()->text(), c.explanation);
    // The id handed in is kept even where no row could be selected for it, as with 999; filling
    // the popups does not change it.
    EXPECT_EQ(dialog.idSubGenre(), c.stored);
    EXPECT_EQ(dialog.action(), 0);
    EXPECT_TRUE(boxes().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Genre, SubGenreDialog, ::testing::ValuesIn(kDialog),
                         [](const auto& info) { return std::string(info.param.name); });

// Changing the category refills the sub-genre popup, and the stored id 103 is looked for again
// each time. It is found only under Hunt, so Race starts on "-- Select --" although it has just
// one sub-genre.
TEST_F(GenreTest, TheDialogFollowsTheCategoryAndShowsTheChosenSubGenre)
{
    dlgGenreSub dialog;
    dialog.setIdGenre(11);
    dialog.setIdSubGenre(103);
    // Row 0 is no category: the sub-genre popup shrinks to its first row and is disabled, and the
    // explanation is emptied.
    dialog.popCategory()->setCurrentIndex(0);
    EXPECT_FALSE(dialog.popSubGenre()->isEnabled());
    EXPECT_EQ(PopupRows(dialog.popSubGenre()), QStringList{kSelect});
    EXPECT_EQ(dialog.lblExplanation()->text(), QString());
    // Row 2 is Race, after "-- Select --" and Hunt.
    dialog.popCategory()->setCurrentIndex(2);
    EXPECT_TRUE(dialog.popSubGenre()->isEnabled());
    EXPECT_EQ(PopupRows(dialog.popSubGenre()), (QStringList{kSelect, "Clock"}));
    EXPECT_EQ(dialog.popSubGenre()->currentText(), kSelect);
    // Back in the stored sub-genre's category, it is preselected again.
    dialog.popCategory()->setCurrentIndex(1);
    EXPECT_EQ(dialog.popSubGenre()->currentText(), QStringLiteral("Manhunt"));
    // The rows under Hunt are "-- Select --", Beast, Manhunt, so row 1 is Beast with id 101.
    dialog.popSubGenre()->setCurrentIndex(1);
    EXPECT_EQ(dialog.lblExplanation()->text(), QStringLiteral("Hunt - Beast: A creature. Examples: Jaws"));
    EXPECT_EQ(dialog.chosenSubGenreId(), 101);
    EXPECT_EQ(dialog.chosenSubGenreName(), QStringLiteral("Beast"));
    // Row 0 counts as no sub-genre: the id is 0 and the name is empty, not the text of the row.
    dialog.popSubGenre()->setCurrentIndex(0);
    EXPECT_EQ(dialog.chosenSubGenreId(), 0);
    EXPECT_EQ(dialog.chosenSubGenreName(), QString());
    EXPECT_EQ(dialog.lblExplanation()->text(), QString());
}

TEST_F(GenreTest, TheDialogEndsWithItsActionButtonOrItsCloseMarkAndEscapeDoesNothing)
{
    for (const bool confirm : {true, false}) {
        dlgGenreSub dialog;
        dialog.setIdGenre(11);
        dialog.setIdSubGenre(0);
        // Has to be set up before exec(), which does not return until the dialog has ended. The
        // checks inside can use ASSERT because the lambda returns nothing.
        WhenModalOpens([confirm](QWidget* w) {
            auto* d = qobject_cast<dlgGenreSub*>(w);
            ASSERT_NE(d, nullptr);
            // Escape rejects a QDialog by default. The dialog must still be visible afterwards, so
            // that only the button or the close mark can end it.
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(d, &escape);
            ASSERT_TRUE(d->isVisible());
            if (confirm)
                d->btnAction()->click();
            else
                MouseDownOn(d->lblClose());
        });
        dialog.exec();
        // The action is the caller's only sign of how the dialog ended: 1 for the button, 0 for
        // the close mark.
        EXPECT_EQ(dialog.action(), confirm ? 1 : 0);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Untitled"));
    }
}

// The form opened on an idea whose global genre is Quest with the stored
// sub-genre Beast (101).
class PendingSubGenre : public GenreTest {
protected:
    // Row id of the stored idea, with which the tests read the saved columns back.
    qint64 idea = 0;
    ctGenre* form = nullptr;

    void SetUp() override
    {
        idea = AddIdea({.title = "Plot", .external = 11, .global = 0, .sub = 101, .subName = "Beast"}, true);
        databases.refreshAppState();
        form = openForm();
        // The tests rely on Quest being highlighted. A failed ASSERT in SetUp keeps the test body
        // from running on a form that is not in that state.
        ASSERT_EQ(Selected(form->lbContentGenre()), QStringLiteral("Quest"));
    }

    // Presses "..." and, in the dialog, chooses the category and the
    // sub-genre by their rows, then ends it with OK or the close mark.
    // Returns the dialog's heading.
    QString chooseInDialog(int category, int sub, bool confirm)
    {
        // Filled by the lambda through a reference. That works because the click further down
        // returns only after the dialog has ended, while this function's variables are still
        // alive.
        QString heading;
        WhenModalOpens([&](QWidget* w) {
            auto* d = qobject_cast<dlgGenreSub*>(w);
            ASSERT_NE(d, nullptr);
            heading = d->lblCaption()->text();
            // A negative category leaves the one the dialog preselected. The category has to come
            // before the sub-genre, since changing it refills the second popup and would discard a
            // row already chosen there.
            if (category >= 0)
                d->popCategory()->setCurrentIndex(category);
            d->popSubGenre()->setCurrentIndex(sub);
            if (confirm)
                d->btnAction()->click();
            else
                MouseDownOn(d->lblClose());
        });
        // Runs the whole dialog, including the lambda above, before it returns.
        form->btnSubGenre()->click();
        return heading;
    }
};

// Follows one sub-genre through its two stages: confirming the dialog changes only the form, and
// the Set button then writes the id and the name to the row and to AppState.
TEST_F(PendingSubGenre, ADialogConfirmedHoldsTheSubGenreAndSetStoresItWithTheGenre)
{
    EXPECT_EQ(form->GenreGlobalSub()->text(), QStringLiteral("Beast"));
    TableWriteLog log;
    // Category row 2 is Race and sub-genre row 1 is Clock, which is id 102.
    EXPECT_EQ(chooseInDialog(2, 1, true), QStringLiteral("Sub genre for 'Quest'"));
    EXPECT_EQ(form->pendingSubGenreId(), 102);
    EXPECT_EQ(form->pendingSubGenreName(), QStringLiteral("Clock"));
    EXPECT_EQ(form->GenreGlobalSub()->text(), QStringLiteral("Clock"));
    // Pending: nothing is written before the genre is set.
    EXPECT_TRUE(log.writes().isEmpty());
    // AppState still has the stored Beast, so other users of it do not see a choice that has not
    // been set.
    EXPECT_EQ(AppState->GenreIDGlobalSub, 101);

    form->btnContent()->click();
    EXPECT_EQ(Column("ContentGenreSub_id", idea).toLongLong(), 102);
    EXPECT_EQ(Column("GenreGlobalSub", idea).toString(), QStringLiteral("Clock"));
    EXPECT_EQ(AppState->GenreIDGlobalSub, 102);
    EXPECT_EQ(AppState->GenreCaptionGlobalSub, QStringLiteral("Clock"));
}

// Keeps the preselected category Hunt and confirms row 0. This differs from closing the dialog:
// the pending id becomes 0, and Set then overwrites the stored 101 with 0 and an empty name.
TEST_F(PendingSubGenre, ConfirmingOnSelectClearsThePendingSubGenre)
{
    chooseInDialog(-1, 0, true);
    EXPECT_EQ(form->pendingSubGenreId(), 0);
    EXPECT_EQ(form->pendingSubGenreName(), QString());
    EXPECT_EQ(form->GenreGlobalSub()->text(), QString());
    form->btnContent()->click();
    EXPECT_EQ(Column("ContentGenreSub_id", idea).toLongLong(), 0);
    EXPECT_EQ(Column("GenreGlobalSub", idea).toString(), QString());
}

// Race and Clock are chosen in the dialog before it is closed, so the test shows that the choice
// is discarded and not merely that none was made.
TEST_F(PendingSubGenre, TheCloseMarkKeepsThePendingSubGenre)
{
    chooseInDialog(2, 1, false);
    EXPECT_EQ(form->pendingSubGenreId(), 101);
    EXPECT_EQ(form->GenreGlobalSub()->text(), QStringLiteral("Beast"));
}

TEST_F(PendingSubGenre, AnotherGenreHighlightedDropsASubGenreOfTheFormerAndTheStoredOneComesBackWithItsGenre)
{
    // Beast belongs to Quest, so holding on to it would let Set store Heist with a sub-genre of
    // another genre.
    ChooseGenre(form, QStringLiteral("Heist"));
    EXPECT_EQ(form->pendingSubGenreId(), 0);
    EXPECT_EQ(form->GenreGlobalSub()->text(), QString());
    // Back on Quest, the genre stored with the idea: its stored sub-genre
    // is pending again, as the writer never cleared it.
    ClearListSelection(form->lbContentGenre());
    ChooseGenre(form, QStringLiteral("Quest"));
    ASSERT_EQ(Selected(form->lbContentGenre()), QStringLiteral("Quest"));
    EXPECT_EQ(form->pendingSubGenreId(), 101);
    EXPECT_EQ(form->GenreGlobalSub()->text(), QStringLiteral("Beast"));
    form->btnContent()->click();
    EXPECT_EQ(Column("GenreIDExternal", idea).toLongLong(), 11);
    EXPECT_EQ(Column("ContentGenreSub_id", idea).toLongLong(), 101);
    EXPECT_EQ(Column("GenreGlobalSub", idea).toString(), QStringLiteral("Beast"));
}

TEST_F(PendingSubGenre, ASubGenreChosenAndLeftIsDroppedWhileOneClearedOnTheStoredGenreStaysCleared)
{
    // A sub-genre chosen for Heist does not follow the writer back to Quest.
    ChooseGenre(form, QStringLiteral("Heist"));
    // Heist has the one category Caper, which the dialog preselects; -1 keeps it, and row 1 is
    // Crew with id 201.
    chooseInDialog(-1, 1, true);
    ASSERT_EQ(form->pendingSubGenreId(), 201);
    ClearListSelection(form->lbContentGenre());
    ChooseGenre(form, QStringLiteral("Quest"));
    // The stored sub-genre returns, neither Heist's 201 nor an empty one: the choice made for
    // Heist is not remembered.
    EXPECT_EQ(form->pendingSubGenreId(), 101);

    // "-- Select --" confirmed for Quest: none is pending, and none stored.
    chooseInDialog(-1, 0, true);
    EXPECT_EQ(form->pendingSubGenreId(), 0);
    // Choosing a core value must not bring the stored 101 back, or the clearing just confirmed
    // would be undone before it is set.
    ChooseValue(form, QStringLiteral("Life / Death"));
    EXPECT_EQ(form->pendingSubGenreId(), 0);
    form->btnContent()->click();
    EXPECT_EQ(Column("ContentGenreSub_id", idea).toLongLong(), 0);
    EXPECT_EQ(Column("GenreGlobalSub", idea).toString(), QString());
}

// What comes back with the genre is the sub-genre stored last. After Clock is set, returning to
// Quest gives 102, not the 101 the form was opened with.
TEST_F(PendingSubGenre, ASubGenreJustSetIsTheOneThatComesBack)
{
    chooseInDialog(2, 1, true);
    form->btnContent()->click();
    ASSERT_EQ(Column("ContentGenreSub_id", idea).toLongLong(), 102);
    ChooseGenre(form, QStringLiteral("Heist"));
    ClearListSelection(form->lbContentGenre());
    ChooseGenre(form, QStringLiteral("Quest"));
    EXPECT_EQ(form->pendingSubGenreId(), 102);
    EXPECT_EQ(form->GenreGlobalSub()->text(), QStringLiteral("Clock"));
}

// The dialog works on the highlighted genre even before it is stored. One press of Set then writes
// genre 12 and sub-genre 201 together, so the pair stays consistent.
TEST_F(PendingSubGenre, TheDialogOffersTheHighlightedGenreWithThePendingSubGenre)
{
    ChooseGenre(form, QStringLiteral("Heist"));
    chooseInDialog(-1, 1, true);
    EXPECT_EQ(form->pendingSubGenreId(), 201);
    EXPECT_EQ(form->GenreGlobalSub()->text(), QStringLiteral("Crew"));
    form->btnContent()->click();
    EXPECT_EQ(Column("GenreIDExternal", idea).toLongLong(), 12);
    EXPECT_EQ(Column("ContentGenreSub_id", idea).toLongLong(), 201);
    EXPECT_EQ(Column("GenreGlobalSub", idea).toString(), QStringLiteral("Crew"));
}

TEST_F(PendingSubGenre, TheSubGenreFieldNeverWritesByItself)
{
    // Watches all the steps that change the sub-genre field: choosing values and genres,
    // confirming a sub-genre, printing, and clearing it again. None of them presses Set.
    TableWriteLog log;
    ChooseValue(form, QStringLiteral("Life / Death"));
    ClearListSelection(form->lbCoreValue());
    ChooseValue(form, QStringLiteral("Life / Death"));
    ChooseGenre(form, QStringLiteral("Siege"));
    ChooseGenre(form, QStringLiteral("Heist"));
    chooseInDialog(-1, 1, true);
    form->btnPrintFCL()->click();
    // Caper is row 1 for the highlighted Heist; row 0 below it clears the pending Crew.
    chooseInDialog(1, 0, true);
    EXPECT_TRUE(log.writes().isEmpty());
    // A second window opening on the idea writes nothing either.
    openForm();
    EXPECT_TRUE(log.writes().isEmpty());
    EXPECT_EQ(Column("GenreGlobalSub", idea).toString(), QStringLiteral("Beast"));
}

} // namespace
