// The plot-turn details dialogs: the fill on opening, the category switch
// of each, the flag string of the turning point, and the row they edit.

#include "ChangeWriteReporter.h"
#include "SceneFixture.h"
#include "SignalCount.h"
#include "TableWriteLog.h"
#include "WidgetDriver.h"
#include "dlgPC.h"
#include "dlgTP.h"
#include "qlnPopup.h"
#include "qlnMouseLabel.h"
#include "tphowBox.h"

#include <QLabel>

namespace {

// Gives each test an idea with one scene to hang plot turns on, and a way to open either dialog on
// a row.
class PlotTurnDialog : public SceneTest {
protected:
    qint64 idea = AddIdea(QStringLiteral("idea"));
    // Uses the id of the idea, so it has to be declared after it: members are initialised in the
    // order of their declaration.
    qint64 scene = AddScene(idea, QStringLiteral("scene"), 1, 1);

    // A dialog as its host makes and shows it; closing is recorded.
    template <class D>
    std::unique_ptr<D> show(qint64 tppc)
    {
        auto dialog = std::make_unique<D>(tppc);
        // Connected before the dialog is shown, so a Closing sent while it fills itself would be
        // recorded too. The tests hold the dialog in a local pointer, so it is gone before the
        // fixture whose list it writes to.
        QObject::connect(dialog.get(), &dlgTPPC::Closing,
                         [this](dlgTPPC* d) { closedWith << d->tppccategory()->currentIndex(); });
        dialog->show();
        return dialog;
    }
    QList<int> closedWith; // the category index at each Closing
};

struct OpeningCase {
    const char* name;
    bool turningPoint;
    // A QVariant, so that a row without a category (NULL) can be a case as well.
    QVariant stored;
    // The index the category box should show; -1 means that nothing is selected.
    int shown;
};
// Lets GoogleTest name the case in a failure message instead of printing the bytes of the struct.
void PrintTo(const OpeningCase& c, std::ostream* os) { *os << c.name; }

class Opening : public PlotTurnDialog, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(Opening, FillsFromTheRowAndStoresNothing)
{
    const qint64 t = AddTPPC(scene, 0, QStringLiteral("the event"));
    // The category is set by SQL and not through AddTPPC, because some cases need NULL or an
    // unknown code in it.
    db.ExecuteSQL(QStringLiteral("UPDATE TPPC SET tppccategory=?, tppccontent='what', tpinitstrategy='plan', "
                                 "tpchange='switch' WHERE id=?"),
                  {GetParam().stored, t});
    // Begins after the row is prepared and before the dialog is made, so the log holds what the
    // dialog writes and nothing else.
    TableWriteLog log;
    std::unique_ptr<dlgTPPC> dialog;
    if (GetParam().turningPoint)
        dialog = show<dlgTP>(t);
    else
        dialog = show<dlgPC>(t);

    EXPECT_EQ(dialog->tppccategory()->currentIndex(), GetParam().shown);
    EXPECT_EQ(dialog->tppcevent()->text(), QStringLiteral("the event"));
    EXPECT_EQ(dialog->tppccontent()->toPlainText(), QStringLiteral("what"));
    // The two strategy fields belong to the turning-point dialog, so the check is skipped for the
    // other one.
    if (auto* tp = dynamic_cast<dlgTP*>(dialog.get())) {
        EXPECT_EQ(tp->tpinitstrategy()->text(), QStringLiteral("plan"));
        EXPECT_EQ(tp->tpchange()->text(), QStringLiteral("switch"));
    }
    // The fill's own selection neither stores nor closes.
    EXPECT_TRUE(log.writes().isEmpty());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(messages->texts().isEmpty());

    dialog->close();
    EXPECT_TRUE(log.writes().isEmpty());
    // Exactly one entry: closing reports once, and the fill before it reported nothing.
    EXPECT_EQ(closedWith, QList<int>{GetParam().shown});
}

// A known code is shown by both dialogs even where it is the other one's category. NULL shows
// index 0, while the unknown code 7 selects nothing and is not replaced by a code of the dialog's
// own.
INSTANTIATE_TEST_SUITE_P(
    Rows, Opening,
    ::testing::Values(OpeningCase{"PCOnAProgressiveComplication", false, 1, 1},
                      OpeningCase{"PCOnATurningPoint", false, 2, 2},
                      OpeningCase{"PCOnNoCategory", false, QVariant(), 0},
                      OpeningCase{"PCOnAnUnknownCode", false, 7, -1}, OpeningCase{"TPOnATurningPoint", true, 2, 2},
                      OpeningCase{"TPOnAProgressiveComplication", true, 1, 1},
                      OpeningCase{"TPOnZero", true, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct SwitchCase {
    const char* name;
    bool turningPoint;
    int chosen;
    // The values written to the category column, in the order of writing; two values mean that the
    // choice was taken back.
    QList<QVariant> stored;
    bool closes;
    int shownAfter;
};
void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.name; }

class CategorySwitch : public PlotTurnDialog, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(CategorySwitch, StoresTheCodeFirst)
{
    const SwitchCase& c = GetParam();
    // The row starts in the dialog's own category, 2 for a turning point and 1 for a progressive
    // complication, so each choice is a real change.
    const qint64 t = AddTPPC(scene, c.turningPoint ? 2 : 1);
    std::unique_ptr<dlgTPPC> dialog;
    if (c.turningPoint)
        dialog = show<dlgTP>(t);
    else
        dialog = show<dlgPC>(t);
    TableWriteLog log;
    // The host reads the stored code at Closing.
    QList<qint64> storedAtClosing;
    // Reads the database while the signal is being sent. The new code has to be there by then, so
    // a write that came after Closing would be caught.
    QObject::connect(dialog.get(), &dlgTPPC::Closing, [&] {
        storedAtClosing << ColumnValue(QStringLiteral("TPPC"), QStringLiteral("tppccategory"), t).toLongLong();
    });

    dialog->tppccategory()->setCurrentIndex(c.chosen);

    // Choosing the other category writes once and closes. The placeholder does neither: in the
    // complication dialog index 0 is written first, then the box returns to 1 and that is written
    // over it, so the log reads 0, 1, and the dialog stays open showing 1.
    EXPECT_EQ(log.valuesSet(QStringLiteral("TPPC"), QStringLiteral("tppccategory")), c.stored);
    EXPECT_EQ(dialog->isVisible(), !c.closes);
    EXPECT_EQ(dialog->tppccategory()->currentIndex(), c.shownAfter);
    if (c.closes) {
        EXPECT_EQ(closedWith, QList<int>{c.chosen});
        EXPECT_EQ(storedAtClosing, QList<qint64>{c.chosen});
    } else {
        EXPECT_TRUE(closedWith.isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Choices, CategorySwitch,
    ::testing::Values(SwitchCase{"PCToTurningPoint", false, 2, {2}, true, 2},
                      SwitchCase{"PCToThePlaceholder", false, 0, {0, 1}, false, 1},
                      SwitchCase{"TPToProgressiveComplication", true, 1, {1}, true, 1},
                      SwitchCase{"TPToThePlaceholder", true, 0, {0, 2}, false, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// Closing by the mark goes the same way as any other close: one Closing with the category
// unchanged, and no write.
TEST_F(PlotTurnDialog, TheCloseMarkClosesAndStoresNothing)
{
    const qint64 t = AddTPPC(scene, 1, QStringLiteral("e"));
    auto dialog = show<dlgPC>(t);
    TableWriteLog log;
    MouseDownOn(dialog->lblClose());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(closedWith, QList<int>{1});
    EXPECT_TRUE(log.writes().isEmpty());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("TPPC: Details"));
    EXPECT_EQ(dialog->Label1()->text(), QStringLiteral("Details for Progressive Complication"));
}

TEST_F(PlotTurnDialog, EditsTheRowItWasGivenWhateverIsCurrentElsewhere)
{
    const qint64 mine = AddTPPC(scene, 2);
    const qint64 elsewhere = AddTPPC(scene, 2);
    auto dialog = show<dlgTP>(mine);
    // Changed after the dialog is open. The edits below must follow the id given to the
    // constructor and not this shared one.
    AppState->CurrentTPPCId = elsewhere;

    dialog->tppcevent()->setText(QStringLiteral("typed"));
    dialog->tpinitstrategy()->setText(QStringLiteral("plan"));
    // The second box ticked alone gives "01": the first character stands for box 0, the second for
    // box 1.
    dialog->tphow(1)->setChecked(true);

    EXPECT_EQ(ColumnValue(QStringLiteral("TPPC"), QStringLiteral("tppcevent"), mine), QStringLiteral("typed"));
    EXPECT_EQ(ColumnValue(QStringLiteral("TPPC"), QStringLiteral("tpinitstrategy"), mine), QStringLiteral("plan"));
    EXPECT_EQ(ColumnValue(QStringLiteral("TPPC"), QStringLiteral("tphow"), mine), QStringLiteral("01"));
    // The other row is checked as well, since a write to both rows would pass the checks above.
    // The dialog must also leave the shared id as it found it.
    EXPECT_TRUE(ColumnValue(QStringLiteral("TPPC"), QStringLiteral("tppcevent"), elsewhere).toString().isEmpty());
    EXPECT_TRUE(ColumnValue(QStringLiteral("TPPC"), QStringLiteral("tphow"), elsewhere).isNull());
    EXPECT_EQ(AppState->CurrentTPPCId, elsewhere);
}

// --- The flag string -----------------------------------------------------------------

struct FlagCase {
    const char* name;
    // The column as text, or NULL; the two fields below tell which boxes it should tick.
    QVariant stored;
    bool active;
    bool revelatory;
};
void PrintTo(const FlagCase& c, std::ostream* os) { *os << c.name; }

class Flags : public PlotTurnDialog, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(Flags, TickOnlyForTheirThreeValuesAndStayStored)
{
    // The value goes into the row as it is, malformed or not, and the log starts after it.
    const qint64 t = AddTPPC(scene, 2, QString(), GetParam().stored);
    TableWriteLog log;
    auto dialog = show<dlgTP>(t);
    EXPECT_EQ(dialog->tphow(0)->isChecked(), GetParam().active);
    EXPECT_EQ(dialog->tphow(1)->isChecked(), GetParam().revelatory);
    dialog->close();
    EXPECT_TRUE(log.writes().isEmpty());
    // Showing an odd value must not tidy it up: "10 " keeps its blank and NULL stays NULL,
    // although no box is ticked for them.
    EXPECT_EQ(ColumnValue(QStringLiteral("TPPC"), QStringLiteral("tphow"), t), GetParam().stored);
}

// The text counts as a whole and not character by character: "1", "101", "10 " and "x1" each
// contain a 1 and still tick nothing.
INSTANTIATE_TEST_SUITE_P(
    Stored, Flags,
    ::testing::Values(FlagCase{"Active", "10", true, false}, FlagCase{"Revelatory", "01", false, true},
                      FlagCase{"Both", "11", true, true}, FlagCase{"Null", QVariant(), false, false},
                      FlagCase{"Empty", "", false, false}, FlagCase{"Neither", "00", false, false},
                      FlagCase{"OneCharacter", "1", false, false}, FlagCase{"Longer", "101", false, false},
                      FlagCase{"TrailingBlank", "10 ", false, false}, FlagCase{"Other", "x1", false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlotTurnDialog, EachChangeOfABoxStoresBothFlagsAtOnce)
{
    const qint64 t = AddTPPC(scene, 2);
    auto dialog = show<dlgTP>(t);
    TableWriteLog log;
    // From an unset column the four changes store "10", "11", "01" and "00". The last one stores
    // the two zeros and does not go back to NULL.
    dialog->tphow(0)->setChecked(true);
    dialog->tphow(1)->setChecked(true);
    dialog->tphow(0)->setChecked(false);
    dialog->tphow(1)->setChecked(false);
    dialog->close();
    EXPECT_EQ(log.valuesSet(QStringLiteral("TPPC"), QStringLiteral("tphow")),
              (QList<QVariant>{"10", "11", "01", "00"}));
    // Counts the writes to whatever column, closing included: one for each change and none
    // besides.
    EXPECT_EQ(log.writes().size(), 4);
}

TEST_F(PlotTurnDialog, AFailedFlagWriteIsToldOnceAndTheNextChangeStoresBoth)
{
    // Puts the reporter into its state after a good write, so the failure below counts as a new
    // one whatever ran before this test.
    ChangeWriteReporter::Succeeded();
    const qint64 t = AddTPPC(scene, 2, QString(), "00");
    auto dialog = show<dlgTP>(t);
    // Makes the database refuse each update of this one column with the text "read-only", while
    // reading and other columns go on working.
    db.ExecuteSQL(QStringLiteral("CREATE TEMP TRIGGER refuse BEFORE UPDATE OF tphow ON TPPC BEGIN SELECT "
                                 "RAISE(ABORT, 'read-only'); END"));
    dialog->tphow(0)->setChecked(true);
    dialog->tphow(1)->setChecked(true);
    // Two writes failed but one message was shown. The boxes keep what was chosen, and the stored
    // "00" is unchanged.
    EXPECT_EQ(messages->texts(), QStringList{"DB Error: read-only"});
    EXPECT_TRUE(dialog->tphow(0)->isChecked());
    EXPECT_EQ(ColumnValue(QStringLiteral("TPPC"), QStringLiteral("tphow"), t), QStringLiteral("00"));

    db.ExecuteSQL(QStringLiteral("DROP TRIGGER temp.refuse"));
    // Unticks box 1 while box 0 is still ticked from the failed attempt. As both flags are written
    // together, "10" also stores the tick that was refused before.
    dialog->tphow(1)->setChecked(false);
    EXPECT_EQ(ColumnValue(QStringLiteral("TPPC"), QStringLiteral("tphow"), t), QStringLiteral("10"));
    EXPECT_EQ(messages->texts().size(), 1);
}

TEST_F(PlotTurnDialog, FlagsAndTextsOfAPlotTurnDeletedElsewhereAreToldOnceAndStayAsSet)
{
    const qint64 t = AddTPPC(scene, 2, QString(), "00");
    auto dialog = show<dlgTP>(t);
    // Removes the row behind the open dialog, so the updates that follow find no row to change.
    db.ExecuteSQL(QStringLiteral("DELETE FROM TPPC WHERE id=?"), {t});
    // Clears what came before, so the list below holds just the messages of the three changes that
    // follow.
    messages->clear();
    dialog->tphow(0)->setChecked(true);
    dialog->tphow(1)->setChecked(true);
    TypeText(dialog->tppcevent(), QStringLiteral("x"));
    // Two flags and a text fail in turn and are told once between them, so the user is not stopped
    // at each letter typed.
    EXPECT_EQ(messages->textsWithExplanations(),
              (MessageBoxes{{"Ooops - this plot turn no longer exists!",
                             "It may have been deleted in another window. Your choice was not stored."}}));
    EXPECT_TRUE(dialog->tphow(1)->isChecked());
    // A change to the missing row must not bring it back as a new one.
    EXPECT_EQ(CountRows(QStringLiteral("TPPC")), 0);
}

TEST_F(PlotTurnDialog, WithoutAPlotTurnNothingIsShownAndNothingStored)
{
    // A row of someone else's with values of its own, so a write that missed its target would be
    // seen in it.
    AddTPPC(scene, 2, QStringLiteral("someone's"), "11");
    // The id 0 means no plot turn. The dialog must open empty and not take over the one row there
    // is.
    auto dialog = show<dlgTP>(0);
    EXPECT_EQ(dialog->tppccategory()->currentIndex(), 0);
    EXPECT_EQ(dialog->tppcevent()->text(), QString());
    EXPECT_FALSE(dialog->tphow(0)->isChecked());
    TableWriteLog log;
    dialog->tppcevent()->setText(QStringLiteral("lost"));
    dialog->tphow(0)->setChecked(true);
    // The doubled quote is SQL's way of writing one quote inside a text. The row must still match
    // in both columns.
    EXPECT_EQ(CountRows(QStringLiteral("TPPC"), QStringLiteral("tphow='11' AND tppcevent='someone''s'")), 1);
    // Unlike a row that was deleted, having none from the start is no error to tell the user
    // about.
    EXPECT_TRUE(messages->texts().isEmpty());
    // Choosing the other category still closes it.
    dialog->tppccategory()->setCurrentIndex(1);
    // Closing does not depend on a stored code: with no row to write to, the choice still ends the
    // dialog.
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(PlotTurnDialog, TheStrategyFieldsShowTheirHintsWhileEmpty)
{
    // The new row has no strategy texts, so the hints are what the user sees in both fields.
    auto dialog = show<dlgTP>(AddTPPC(scene, 2));
    EXPECT_EQ(dialog->tpinitstrategy()->placeholderText(),
              QStringLiteral("Strategy that the protagonist follows in response to the inciting incident"));
    EXPECT_EQ(dialog->tpchange()->placeholderText(),
              QStringLiteral("How does the protagonist change the initial strategy?"));
    EXPECT_EQ(dialog->size(), QSize(600, 308));
    EXPECT_EQ(dialog->Label1()->text(), QStringLiteral("Details for Turning Point"));
}

} // namespace
