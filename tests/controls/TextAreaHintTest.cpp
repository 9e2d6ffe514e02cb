// The hint of the bound text area: shown in grey for an empty column while
// the field has no focus, never written.

#include "ControlsFixture.h"
#include "DisplayDataGuard.h"
#include "SignalCount.h"
#include "WidgetDriver.h"
#include "qlnTextArea.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QLineEdit>

namespace {

// A control's name is also the column it is bound to: tests fill "storyPassion" and then look for
// writes to Idea.storyPassion. Only that area has a hint, "premise" is the same control without
// one, and "other" is a plain line edit that exists to take the focus away.
const ControlSpec kForm[] = {
    {.name = "storyPassion", .make = Make<qlnTextArea>, .rect = {10, 10, 300, 80}, .tabIndex = 0,
     .hint = "Your passion"},
    {.name = "other", .make = Make<QLineEdit>, .rect = {10, 100, 300, 22}, .tabIndex = 1},
    {.name = "premise", .make = Make<qlnTextArea>, .rect = {10, 130, 300, 80}, .tabIndex = 2},
};

const QColor kGrey(128, 128, 128);
const QColor kBlack(0, 0, 0);

// Members are built in the order they are declared, so the row exists first, then the form, and
// only then are the control pointers fetched from it. Moving a pointer above `form` would read a
// form that is not yet constructed.
class Hint : public ControlsTest {
protected:
    // Points the form at the row created for this test. No control is filled here, so each test
    // chooses when its first fill happens.
    void SetUp() override { form.setCurrentProjectID(id); }
    // Reads the Text role of the widget's own palette, the place where the difference between hint
    // and real text becomes visible.
    QColor colour(qlnTextArea* a) const { return a->palette().color(QPalette::Text); }

    qint64 id = Idea(QStringLiteral("t"));
    TestForm form{kForm};
    qlnTextArea* passion = form.get<qlnTextArea>("storyPassion");
    qlnTextArea* premise = form.get<qlnTextArea>("premise");
    QLineEdit* other = form.get<QLineEdit>("other");
};

TEST_F(Hint, AnEmptyColumnShowsTheHintInGreyWritesNothingAndRaisesNoDataOnce)
{
    // Both observers are set up before the fill, so a write or signal raised during it is counted.
    TableWriteLog log;
    SignalCount noData(passion, &qlnTextArea::NoData);

    passion->dbDisplayData();

    EXPECT_EQ(passion->toPlainText(), QStringLiteral("Your passion"));
    EXPECT_EQ(colour(passion), kGrey);
    EXPECT_TRUE(passion->isEmptyField());
    EXPECT_TRUE(passion->showsHint());
    // The widget's text is now the hint, so toPlainText() cannot tell what the column holds;
    // valueText() has to leave the hint out.
    EXPECT_EQ(passion->valueText(), QString());
    EXPECT_EQ(noData.count(), 1);
    EXPECT_TRUE(log.writes().isEmpty());
}

TEST_F(Hint, FocusRemovesTheHintWithoutWritingAndTypingWritesOnlyTheWritersText)
{
    passion->dbDisplayData();
    // Opened after the fill, so the log covers only the focus change and the typing.
    TableWriteLog log;

    GiveFocus(passion);
    EXPECT_EQ(passion->toPlainText(), QString());
    EXPECT_EQ(colour(passion), kBlack);
    EXPECT_TRUE(log.writes().isEmpty());

    TypeText(passion, QStringLiteral("x"));
    // Exactly one value, "x". Had the hint still been in the document, the write would have
    // carried its words as well.
    EXPECT_EQ(log.valuesSet("Idea", "storyPassion"), QList<QVariant>{"x"});

    // Leaving with text keeps it black; coming back keeps it.
    GiveFocus(other);
    EXPECT_EQ(colour(passion), kBlack);
    EXPECT_FALSE(passion->isEmptyField());
    GiveFocus(passion);
    EXPECT_EQ(passion->toPlainText(), QStringLiteral("x"));
}

TEST_F(Hint, EmptyingTheFieldAndLeavingItWritesTheEmptyTextThenShowsTheHintWithoutWritingIt)
{
    db.ExecuteSQL(QStringLiteral("UPDATE Idea SET storyPassion='ab' WHERE id=?"), {id});
    passion->dbDisplayData();
    GiveFocus(passion);
    // Backspace deletes to the left, so the cursor must stand behind "ab"; at the start of the
    // text the two key presses would change nothing.
    passion->moveCursor(QTextCursor::End);
    TableWriteLog log;

    PressKey(passion, Qt::Key_Backspace);
    PressKey(passion, Qt::Key_Backspace);
    GiveFocus(other);

    // The two key presses take "ab" to "a" and then to the empty text. A third entry would mean
    // that showing the hint on leaving had been written as an edit.
    EXPECT_EQ(log.valuesSet("Idea", "storyPassion"), (QList<QVariant>{"a", ""}));
    EXPECT_EQ(passion->toPlainText(), QStringLiteral("Your passion"));
    EXPECT_EQ(colour(passion), kGrey);
    EXPECT_TRUE(passion->isEmptyField());
    EXPECT_EQ(Column("Idea", "storyPassion", id).toString(), QString());
}

TEST_F(Hint, AFillWithTextShowsItInBlackAfterTheHint)
{
    passion->dbDisplayData();
    // Changes the row behind the field's back; the field keeps its hint until the next fill reads
    // the column again.
    db.ExecuteSQL(QStringLiteral("UPDATE Idea SET storyPassion='stored' WHERE id=?"), {id});

    passion->dbDisplayData();

    EXPECT_EQ(passion->toPlainText(), QStringLiteral("stored"));
    EXPECT_EQ(colour(passion), kBlack);
    EXPECT_FALSE(passion->isEmptyField());
    EXPECT_FALSE(passion->showsHint());
}

TEST_F(Hint, AFillThatFindsNoRowWhileTheHintShowsKeepsTreatingItAsTheHint)
{
    passion->dbDisplayData();
    // With key 0 the next fill finds no row while the hint of the first fill is still on screen.
    form.setCurrentProjectID(0);
    SignalCount noData(passion, &qlnTextArea::NoData);
    TableWriteLog log;

    passion->dbDisplayData();
    GiveFocus(passion);
    TypeText(passion, QStringLiteral("y"));

    EXPECT_EQ(noData.count(), 1);
    // Just "y": the fill without a row must not turn the hint on screen into ordinary text, or
    // focus would leave it there and the letter would be added to it.
    EXPECT_EQ(passion->toPlainText(), QStringLiteral("y"));
    EXPECT_TRUE(log.writes().isEmpty());
}

TEST_F(Hint, TextPutInByCodeWhileTheHintShowsIsRealTextInBlackAndStored)
{
    passion->dbDisplayData();

    // No DisplayDataGuard is held, so the assignment counts as an edit and goes to the column,
    // unlike the guarded template further down.
    passion->setPlainText(QStringLiteral("From the enlarged editor"));

    EXPECT_EQ(colour(passion), kBlack);
    EXPECT_FALSE(passion->isEmptyField());
    EXPECT_FALSE(passion->showsHint());
    EXPECT_EQ(Column("Idea", "storyPassion", id).toString(), QStringLiteral("From the enlarged editor"));
    // Focus removes a hint, so this proves that the assigned text is no longer taken for one.
    GiveFocus(passion);
    EXPECT_EQ(passion->toPlainText(), QStringLiteral("From the enlarged editor"));
}

// One way of getting text into the area. `how` becomes part of the test name, so it must be unique
// and made of letters, digits or underscores; `put` is a plain function pointer, so the lambdas
// given to it cannot capture.
struct TextGoingIn {
    const char* how;
    void (*put)(qlnTextArea* area, const QString& text);
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TextGoingIn; without it a failure would print the raw bytes of the struct.
void PrintTo(const TextGoingIn& c, std::ostream* os) { *os << c.how; }

class TextIntoTheHint : public Hint, public ::testing::WithParamInterface<TextGoingIn> {};

// The field shows its hint and has no focus; text goes in anyway.
TEST_P(TextIntoTheHint, ReplacesTheHintAndOnlyTheTextIsStored)
{
    GiveFocus(other);
    passion->dbDisplayData();
    // An ASSERT, because without a visible hint the rest would pass or fail for the wrong reason.
    ASSERT_TRUE(passion->showsHint());
    TableWriteLog log;

    GetParam().put(passion, QStringLiteral("Dropped in"));

    EXPECT_EQ(passion->toPlainText(), QStringLiteral("Dropped in"));
    // A single write: taking the hint out is not stored as an emptying of its own, and the hint is
    // not mixed into the new text.
    EXPECT_EQ(log.valuesSet("Idea", "storyPassion"), QList<QVariant>{"Dropped in"});
    EXPECT_EQ(colour(passion), kBlack);
    EXPECT_FALSE(passion->showsHint());
    EXPECT_FALSE(passion->isEmptyField());
    EXPECT_EQ(passion->valueText(), QStringLiteral("Dropped in"));

    // Emptied and left, the field shows its hint again; the hint is not stored.
    GiveFocus(passion);
    EXPECT_EQ(passion->toPlainText(), QStringLiteral("Dropped in"));
    // Selecting everything lets one Delete empty the field, whatever the length of the text.
    passion->selectAll();
    PressKey(passion, Qt::Key_Delete);
    GiveFocus(other);
    EXPECT_EQ(passion->toPlainText(), QStringLiteral("Your passion"));
    EXPECT_EQ(colour(passion), kGrey);
    EXPECT_EQ(Column("Idea", "storyPassion", id).toString(), QString());
}

// The drop is sent to the viewport because that is the widget in a scroll area that receives drop
// events. The paste case fills the clipboard first, since paste() reads from there.
INSTANTIATE_TEST_SUITE_P(
    Ways, TextIntoTheHint,
    ::testing::Values(TextGoingIn{"ADropFromAnotherApplication",
                                  [](qlnTextArea* a, const QString& t) { DropText(a->viewport(), t); }},
                      TextGoingIn{"APaste",
                                  [](qlnTextArea* a, const QString& t) {
                                      QApplication::clipboard()->setText(t);
                                      a->paste();
                                  }},
                      TextGoingIn{"AnInputMethod", [](qlnTextArea* a, const QString& t) { CommitText(a, t); }}),
    [](const auto& info) { return std::string(info.param.how); });

TEST_F(Hint, APasteWithoutTextLeavesTheHint)
{
    GiveFocus(other);
    passion->dbDisplayData();
    ASSERT_TRUE(passion->showsHint());
    TableWriteLog log;
    // The clipboard takes ownership in setMimeData(), so the test must not delete this object.
    auto* picture = new QMimeData;
    picture->setData(QStringLiteral("application/x-picture"), QByteArray("\x89PNG"));
    QApplication::clipboard()->setMimeData(picture);
    passion->paste();
    // Runs queued events before the checks, so a delayed removal of the hint or a delayed write
    // would still be noticed.
    QApplication::processEvents();
    EXPECT_EQ(passion->toPlainText(), QStringLiteral("Your passion"));
    EXPECT_TRUE(passion->showsHint());
    EXPECT_TRUE(log.writes().isEmpty());
}

TEST_F(Hint, ATemplateShownUnderTheGuardOverTheHintStaysWhenTheFieldGetsTheFocus)
{
    QObject::connect(passion, &qlnTextArea::NoData, [this] {
        // The guard lives until the handler returns and keeps setPlainText() from being written.
        // The handler itself runs inside dbDisplayData(), which raises NoData for the empty
        // column.
        DisplayDataGuard guard(*passion);
        passion->setPlainText(QStringLiteral("Template"));
    });
    TableWriteLog log;

    passion->dbDisplayData();
    // Black means the template counts as text and not as a hint, which is why the focus that
    // follows must leave it alone.
    EXPECT_EQ(colour(passion), kBlack);
    GiveFocus(passion);

    EXPECT_EQ(passion->toPlainText(), QStringLiteral("Template"));
    EXPECT_TRUE(log.writes().isEmpty());
}

TEST_F(Hint, AFillWhileTheFieldHasTheFocusShowsNoHintSoTheWriterNeverTypesIntoIt)
{
    // The focus comes before the fill here, so no later focus change would take away a hint that
    // the fill put in.
    GiveFocus(passion);
    TableWriteLog log;

    passion->dbDisplayData();
    TypeText(passion, QStringLiteral("m"));

    // Still true although "m" has been typed: while the field keeps the focus, the answer remains
    // what the fill found. In the earlier focus test it is false once the field with text has been
    // left.
    EXPECT_TRUE(passion->isEmptyField());
    EXPECT_EQ(log.valuesSet("Idea", "storyPassion"), QList<QVariant>{"m"});
}

TEST_F(Hint, ClearFieldShowsNoHintUntilTheFieldNextLosesTheFocus)
{
    db.ExecuteSQL(QStringLiteral("UPDATE Idea SET storyPassion='text' WHERE id=?"), {id});
    passion->dbDisplayData();

    passion->ClearField();
    EXPECT_EQ(passion->toPlainText(), QString());

    // Leaving the field brings the hint back because the field is empty, even though the column
    // still holds "text". Neither the clearing nor the hint reaches the database.
    GiveFocus(passion);
    GiveFocus(other);
    EXPECT_EQ(passion->toPlainText(), QStringLiteral("Your passion"));
    EXPECT_EQ(Column("Idea", "storyPassion", id).toString(), QStringLiteral("text"));
}

TEST_F(Hint, WithoutAHintAnEmptyColumnShowsAnEmptyBlackFieldAndStillRaisesNoData)
{
    SignalCount noData(premise, &qlnTextArea::NoData);
    premise->dbDisplayData();
    GiveFocus(premise);
    GiveFocus(other);
    EXPECT_EQ(premise->toPlainText(), QString());
    EXPECT_EQ(colour(premise), kBlack);
    // One signal from the fill; gaining and losing the focus adds none.
    EXPECT_EQ(noData.count(), 1);
}

TEST_F(Hint, WithKeyZeroTheAreaShowsItsHintAndTypingWritesNoRow)
{
    form.setCurrentProjectID(0);
    SignalCount noData(passion, &qlnTextArea::NoData);
    TableWriteLog log;

    passion->dbDisplayData();
    EXPECT_EQ(passion->toPlainText(), QStringLiteral("Your passion"));
    EXPECT_EQ(noData.count(), 1);
    GiveFocus(passion);
    // Four keystrokes without a row to receive them: each is dropped without a write and without a
    // message to the user.
    TypeText(passion, QStringLiteral("lost"));

    EXPECT_TRUE(log.writes().isEmpty());
    EXPECT_TRUE(messages->texts().isEmpty());
}

} // namespace

namespace {

// A window closed by deleting it, without hiding it first (as a parent
// window's end deletes its children): the focused, empty field must not try
// to show its hint and write while its form is half gone.
TEST_F(ControlsTest, DeletingAShownFormWhoseEmptyHintedFieldHasTheFocusStoresAndShowsNothing)
{
    const qint64 idea = Idea(QStringLiteral("t"));
    // On the heap, and outside the Hint fixture, because the test has to end the form's life
    // itself while the log is still watching.
    auto* form = new TestForm(kForm);
    form->setCurrentProjectID(idea);
    form->show();
    auto* area = form->get<qlnTextArea>("storyPassion");
    area->dbDisplayData();
    GiveFocus(area);
    // Only a field that has the focus loses it during destruction, so without this the deletion
    // would test nothing.
    ASSERT_TRUE(area->hasFocus());
    TableWriteLog log;

    delete form;
    QApplication::processEvents();

    EXPECT_TRUE(log.writes().isEmpty());
    EXPECT_TRUE(messages->messages().isEmpty());
}

} // namespace
