// The enlarged-text dialog and its two openers: the enlargeable text area
// with its "..." label, and the enlarge button beside a bound text area.

#include "ControlsFixture.h"
#include "DisplayDataGuard.h"
#include "SignalCount.h"
#include "WidgetDriver.h"
#include "ctLblAction.h"
#include "ctTextareaEnlarge.h"
#include "dlgTextareaEnlarged.h"
#include "qlnButtonEnlargeTA.h"
#include "qlnMouseLabel.h"
#include "qlnTextArea.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

namespace {

// The ways the writer closes the dialog: its close mark, the Escape key,
// the title bar's close.
enum class Closed { ByMark, ByEscape, ByTitleBar };

// Each way goes in as input or an event, not as a direct call of the dialog's methods, so the
// dialog's own handling decides the outcome. The Escape key is sent to the text area, from where
// it has to take effect on the dialog.
void Close(dlgTextareaEnlarged* dlg, Closed how)
{
    switch (how) {
    case Closed::ByMark:
        MouseDownOn(dlg->lblClose());
        break;
    case Closed::ByEscape:
        QTest::keyClick(dlg->taEnlarged(), Qt::Key_Escape);
        break;
    case Closed::ByTitleBar: {
        // sendEvent delivers at once and takes no ownership, so an event on the stack is enough.
        QCloseEvent event;
        QApplication::sendEvent(dlg, &event);
        break;
    }
    }
}

// What the writer does in the dialog, then how it is closed.
struct Edit {
    // May be empty, which stands for a writer who changes nothing; DialogScript tests it before
    // the call.
    std::function<void(dlgTextareaEnlarged*)> type;
    Closed how = Closed::ByMark;
};

// Answers the next enlarged-text dialog with the edit and records its text
// on opening and its action on closing.
struct DialogScript {
    // Must be created before the dialog is opened, since opening blocks until the dialog is closed
    // again. The hook keeps a pointer to this object, so the script has to live until then.
    explicit DialogScript(Edit edit)
    {
        WhenModalOpens([this, edit](QWidget* w) {
            auto* dlg = qobject_cast<dlgTextareaEnlarged*>(w);
            ASSERT_NE(dlg, nullptr);
            // Read before the edit runs, so it holds what the opener handed over.
            opened = dlg->taEnlarged()->toPlainText();
            if (edit.type)
                edit.type(dlg);
            // The opener makes the dialog and the test has no hold on it, so its action is read
            // while it is closing. The connection has to be made before Close.
            QObject::connect(dlg, &dlgTextareaEnlarged::Closing, [this](dlgTextareaEnlarged* d) { action = d->action(); });
            Close(dlg, edit.how);
        });
    }
    QString opened;
    // Neither 0 nor 1, the values a closed dialog reports, so a dialog that was not closed cannot
    // pass for one that was.
    qint64 action = -1;
};

// Returns an edit that goes through the keyboard: the first key typed replaces the selection. For
// an empty text there is no key to do that, so an "x" replaces the old text and Backspace removes
// it. The text is captured by value because the edit runs after this function has returned.
auto replaceText(const QString& text)
{
    return [text](dlgTextareaEnlarged* d) {
        d->taEnlarged()->selectAll();
        TypeText(d->taEnlarged(), text.isEmpty() ? QStringLiteral("x") : text);
        if (text.isEmpty())
            PressKey(d->taEnlarged(), Qt::Key_Backspace);
    };
}

// One row of the table below. The name becomes part of the test's name, a null edit leaves the
// text alone, and action and edited are the values expected after closing.
struct ActionCase {
    const char* name;
    const char* opening;
    std::function<void(dlgTextareaEnlarged*)> edit;
    Closed how;
    qint64 action;
    bool edited;
};

class DialogAction : public ::testing::TestWithParam<ActionCase> {};

TEST_P(DialogAction, IsOneOnlyForAChangedTextClosedByTheCloseMark)
{
    const ActionCase& c = GetParam();
    dlgTextareaEnlarged dlg;
    // Set after construction, yet the "unchanged" row expects no edit, so the dialog must not
    // compare with the empty text it was built with.
    dlg.taEnlarged()->setPlainText(QString::fromUtf8(c.opening));
    // Registered before exec, which returns only after this hook has closed the dialog.
    WhenModalOpens([&](QWidget*) {
        if (c.edit)
            c.edit(&dlg);
        Close(&dlg, c.how);
    });
    SignalCount closing(&dlg, &dlgTextareaEnlarged::Closing);
    dlg.exec();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.action(), c.action);
    EXPECT_EQ(dlg.isTextEdited(), c.edited);
    // However the dialog is closed, Closing comes once; an opener that copies the text back on it
    // would otherwise do so twice.
    EXPECT_EQ(closing.count(), 1);
}

// The two results are separate. Edited compares the text with the opening one, case included:
// "Some text" plus "x" minus "x" counts as unedited, "SOME TEXT" as edited. The action also needs
// the close mark, so a changed text closed by Escape gives action 0 with edited true.
INSTANTIATE_TEST_SUITE_P(
    Cases, DialogAction,
    ::testing::Values(ActionCase{"unchanged", "Some text", nullptr, Closed::ByMark, 0, false},
                      ActionCase{"restored", "Some text",
                                 [](dlgTextareaEnlarged* d) {
                                     // After setPlainText the cursor stands at the start; moving
                                     // it makes the text "Some textx" before Backspace restores
                                     // it.
                                     d->taEnlarged()->moveCursor(QTextCursor::End);
                                     TypeText(d->taEnlarged(), QStringLiteral("x"));
                                     PressKey(d->taEnlarged(), Qt::Key_Backspace);
                                 },
                                 Closed::ByMark, 0, false},
                      ActionCase{"case only", "Some text", replaceText(QStringLiteral("SOME TEXT")), Closed::ByMark, 1,
                                 true},
                      ActionCase{"emptied", "Some text", replaceText(QString()), Closed::ByMark, 1, true},
                      ActionCase{"changed from empty", "", replaceText(QStringLiteral("new")), Closed::ByMark, 1, true},
                      ActionCase{"changed, closed by Escape", "Some text", replaceText(QStringLiteral("new")),
                                 Closed::ByEscape, 0, true},
                      ActionCase{"changed, closed by the title bar", "Some text", replaceText(QStringLiteral("new")),
                                 Closed::ByTitleBar, 0, true},
                      ActionCase{"unchanged, closed by Escape", "Some text", nullptr, Closed::ByEscape, 0, false}),
    [](const auto& info) {
        // GoogleTest allows only letters, digits and underscores in these names, so "changed,
        // closed by Escape" becomes "changedclosedbyEscape". Names must still differ once spaces
        // and commas are gone.
        QString n = QString::fromUtf8(info.param.name);
        n.remove(QLatin1Char(' ')).remove(QLatin1Char(','));
        return n.toStdString();
    });

TEST(EnlargedDialog, HasItsLayoutKeepsItsMarginsAndTabTypesNoTab)
{
    dlgTextareaEnlarged dlg;
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Untitled"));
    EXPECT_EQ(dlg.size(), QSize(600, 400));
    EXPECT_EQ(dlg.lblClose()->text(), QStringLiteral("\u2715"));
    // The title bar offers no close button, but a close event can still arrive by other ways,
    // which is what ByTitleBar stands for.
    EXPECT_FALSE(dlg.windowFlags() & Qt::WindowCloseButtonHint);
    dlg.show();
    dlg.resize(900, 700);
    const QRect ta = dlg.taEnlarged()->geometry();
    EXPECT_EQ(ta.left(), 27);
    EXPECT_EQ(ta.top(), 27);
    // QRect::right() is left plus width minus one, hence the extra 1: a right edge of 872 leaves
    // 900 - 872 - 1 = 27. The bottom is computed alike.
    EXPECT_EQ(900 - ta.right() - 1, 27);
    EXPECT_EQ(700 - ta.bottom() - 1, 20);
    EXPECT_EQ(dlg.lblClose()->geometry(), QRect(870, 0, 30, 30));

    // A QPlainTextEdit inserts a tab character for this key unless told otherwise.
    PressKey(dlg.taEnlarged(), Qt::Key_Tab);
    EXPECT_FALSE(dlg.taEnlarged()->toPlainText().contains(QLatin1Char('\t')));
}

class EnlargeButton : public ControlsTest {
protected:
    // The project has to be set before the area reads its column, or there is no row to read from.
    void SetUp() override
    {
        form.setCurrentProjectID(id);
        area->dbDisplayData();
    }
    static constexpr ControlSpec kForm[] = {
        {.name = "popReality", .make = Make<qlnTextArea>, .rect = {0, 0, 300, 80}, .hint = "Describe the reality"},
        {.name = "btnReality", .make = Make<qlnButtonEnlargeTA>, .rect = {310, 0, 30, 20}, .text = "..."},
        {.name = "premise", .make = Make<qlnTextArea>, .rect = {0, 90, 300, 80}},
        {.name = "btnPremise", .make = Make<qlnButtonEnlargeTA>, .rect = {310, 90, 30, 20}, .text = "..."},
    };
    // Members are initialised in this order: the row first, then the form, then the pointers
    // looked up in it.
    qint64 id = Idea(QStringLiteral("t"), QStringLiteral("popReality"), QStringLiteral("Stored reality"));
    TestForm form{kForm};
    qlnTextArea* area = form.get<qlnTextArea>("popReality");
    qlnButtonEnlargeTA* button = form.get<qlnButtonEnlargeTA>("btnReality");
};

TEST_F(EnlargeButton, AChangedTextGoesBackAndIsStoredWithOneUpdate)
{
    TableWriteLog log;
    DialogScript script({replaceText(QStringLiteral("Edited reality"))});

    // Blocks until the script has closed the dialog, so the lines below see the finished state.
    button->ShowDlgEnlargedTxt(area);

    EXPECT_EQ(script.opened, QStringLiteral("Stored reality"));
    EXPECT_EQ(script.action, 1);
    EXPECT_EQ(area->toPlainText(), QStringLiteral("Edited reality"));
    // One value in the list means one update with the final text, not one for each key typed.
    EXPECT_EQ(log.valuesSet("Idea", "popReality"), QList<QVariant>{"Edited reality"});
    EXPECT_EQ(button->taFld(), area);
}

TEST_F(EnlargeButton, AnEditThatOnlyChangesTheCaseIsKept)
{
    DialogScript script({replaceText(QStringLiteral("STORED REALITY"))});
    button->ShowDlgEnlargedTxt(area);
    // A comparison that ignored case anywhere on the way back would leave "Stored reality" in the
    // column.
    EXPECT_EQ(Column("Idea", "popReality", id).toString(), QStringLiteral("STORED REALITY"));
}

TEST_F(EnlargeButton, NoChangeOrARestoredTextWritesNothingHoweverTheDialogCloses)
{
    TableWriteLog log;
    for (const Closed how : {Closed::ByMark, Closed::ByEscape, Closed::ByTitleBar}) {
        // Three ways of closing times two edits. The second edit retypes the same text, so the
        // area in the dialog passes through other texts but ends equal to its start.
        for (Edit edit : {Edit{nullptr, how}, Edit{replaceText(QStringLiteral("Stored reality")), how}}) {
            DialogScript script(edit);
            button->ShowDlgEnlargedTxt(area);
            EXPECT_EQ(area->toPlainText(), QStringLiteral("Stored reality"));
        }
    }
    EXPECT_TRUE(log.writes().isEmpty());
}

TEST_F(EnlargeButton, EscapeOrTheTitleBarCarriesTheEditedTextBackAndStoresItOnce)
{
    for (const Closed how : {Closed::ByEscape, Closed::ByTitleBar}) {
        // The texts differ so that the second round is a real change from what the first one
        // stored.
        const QString typed = how == Closed::ByEscape ? QStringLiteral("Typed, then Escape")
                                                      : QStringLiteral("Typed, then the title bar");
        // A new log for each round, so each must show exactly one update.
        TableWriteLog log;
        DialogScript script({replaceText(typed), how});

        button->ShowDlgEnlargedTxt(area);

        // The dialog's action keeps its meaning: not the close mark.
        EXPECT_EQ(script.action, 0);
        EXPECT_EQ(area->toPlainText(), typed);
        EXPECT_EQ(log.valuesSet("Idea", "popReality"), QList<QVariant>{typed});
        EXPECT_EQ(Column("Idea", "popReality", id).toString(), typed);
    }
}

TEST_F(EnlargeButton, TextTypedIntoAHintedAreaComesBackInBlackAndIsStored)
{
    db.ExecuteSQL(QStringLiteral("UPDATE Idea SET popReality=NULL WHERE id=?"), {id});
    // The area still shows the text loaded in SetUp; it has to read again to find the column NULL
    // and fall back to its hint.
    area->dbDisplayData();
    ASSERT_TRUE(area->showsHint());
    DialogScript script({replaceText(QStringLiteral("A first reality")), Closed::ByEscape});
    button->ShowDlgEnlargedTxt(area);
    EXPECT_FALSE(area->showsHint());
    EXPECT_EQ(area->toPlainText(), QStringLiteral("A first reality"));
    EXPECT_EQ(Column("Idea", "popReality", id).toString(), QStringLiteral("A first reality"));
}

TEST_F(EnlargeButton, TheHintIsNeverHandedOverButATemplateIs)
{
    db.ExecuteSQL(QStringLiteral("UPDATE Idea SET popReality=NULL WHERE id=?"), {id});
    area->dbDisplayData();
    ASSERT_TRUE(area->showsHint());
    {
        // An empty Edit: nothing is typed and the close mark is used.
        DialogScript script({});
        button->ShowDlgEnlargedTxt(area);
        EXPECT_EQ(script.opened, QString());
    }
    {
        // The guard marks the change as display, not as an edit to store. Its scope ends before
        // the dialog opens, so the opener works under normal conditions.
        DisplayDataGuard guard(*area);
        area->setPlainText(QStringLiteral("A template"));
    }
    DialogScript script({});
    button->ShowDlgEnlargedTxt(area);
    EXPECT_EQ(script.opened, QStringLiteral("A template"));
    // Still NULL: neither putting in the template nor closing the dialog unchanged has stored it.
    EXPECT_EQ(Column("Idea", "popReality", id), QVariant());
}

TEST_F(EnlargeButton, TwoButtonsEachPutTheTextBackIntoTheirOwnArea)
{
    auto* premise = form.get<qlnTextArea>("premise");
    auto* other = form.get<qlnButtonEnlargeTA>("btnPremise");
    {
        DialogScript script({replaceText(QStringLiteral("for premise"))});
        other->ShowDlgEnlargedTxt(premise);
    }
    EXPECT_EQ(premise->toPlainText(), QStringLiteral("for premise"));
    EXPECT_EQ(area->toPlainText(), QStringLiteral("Stored reality"));
    EXPECT_EQ(other->taFld(), premise);
    // A button learns its area when ShowDlgEnlargedTxt is called, and this one has not been used.
    EXPECT_EQ(button->taFld(), nullptr);
}

// Needs no database and no form: this control is not bound to a column.
class Enlargeable : public ::testing::Test {
protected:
    ctTextareaEnlarge container;
    QPlainTextEdit* ta = container.ta();
};

TEST_F(Enlargeable, EachChangeOfItsTextRaisesTextChangedOnce)
{
    SignalCount changed(&container, &ctTextareaEnlarge::TextChanged);
    TypeText(ta, QStringLiteral("a"));
    EXPECT_EQ(changed.count(), 1);
    // Text set from code counts as well, and the whole replacement counts once.
    ta->setPlainText(QStringLiteral("by the host"));
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(Enlargeable, TheDialogsTextComesBackOnceWhenItClosesHoweverItIsClosed)
{
    for (const Closed how : {Closed::ByMark, Closed::ByEscape, Closed::ByTitleBar}) {
        ta->setPlainText(QStringLiteral("Essential features"));
        // Created after the text is reset, so the reset is not counted.
        SignalCount changed(&container, &ctTextareaEnlarge::TextChanged);
        QString whileOpen;
        DialogScript script({[&](dlgTextareaEnlarged* d) {
                                 replaceText(QStringLiteral("essential FEATURES"))(d);
                                 // Looks at the area while the dialog still holds the edited text:
                                 // nothing may arrive before closing.
                                 whileOpen = ta->toPlainText();
                                 EXPECT_EQ(changed.count(), 0);
                             },
                             how});

        // The press opens the dialog and comes back after the script has closed it.
        MouseDownOn(container.ctLblAction1()->lblAction());

        EXPECT_EQ(script.opened, QStringLiteral("Essential features"));
        EXPECT_EQ(whileOpen, QStringLiteral("Essential features"));
        EXPECT_EQ(ta->toPlainText(), QStringLiteral("essential FEATURES"));
        EXPECT_EQ(changed.count(), 1);
    }
}

TEST_F(Enlargeable, AnUnchangedTextIsNoChangeOfTheArea)
{
    // Set once for the three rounds, so each also relies on the round before having left the text
    // alone.
    ta->setPlainText(QStringLiteral("Essential features"));
    for (const Closed how : {Closed::ByMark, Closed::ByEscape, Closed::ByTitleBar}) {
        SignalCount changed(&container, &ctTextareaEnlarge::TextChanged);
        DialogScript script({nullptr, how});
        MouseDownOn(container.ctLblAction1()->lblAction());
        EXPECT_EQ(ta->toPlainText(), QStringLiteral("Essential features"));
        EXPECT_EQ(changed.count(), 0);
    }
}

TEST_F(Enlargeable, TheMarkLiesAboveTheAreasScrollBar)
{
    // One line high, as the tropes tool's outcome: a longer text brings the
    // scroll bar, under the mark's corner.
    container.resize(281, 22);
    container.show();
    ta->setPlainText(QStringLiteral("one\ntwo\nthree\nfour"));
    QApplication::processEvents();
    // Without a visible scroll bar the points below would prove nothing.
    ASSERT_TRUE(ta->verticalScrollBar()->isVisible());
    for (const QPoint at : {QPoint(3, 3), QPoint(30, 10), QPoint(28, 18)}) {
        // childAt gives the topmost descendant of the area at that point, so the mark has to be a
        // child of the area, lying above the scroll bar. A part of the mark counts as the mark.
        QWidget* top = ta->childAt(container.ctLblAction1()->geometry().topLeft() + at);
        EXPECT_TRUE(top == container.ctLblAction1() || container.ctLblAction1()->isAncestorOf(top))
            << at.x() << "," << at.y() << ": " << (top ? top->metaObject()->className() : "nothing");
    }
    // So a press there opens the dialog.
    DialogScript script({nullptr, Closed::ByEscape});
    // Pressed through whatever lies at the mark's centre, not through the label directly, so a
    // covered mark would fail here.
    MouseDownOn(ta->childAt(container.ctLblAction1()->geometry().center()));
    EXPECT_EQ(script.opened, ta->toPlainText());
}

TEST_F(Enlargeable, TheLabelKeepsToTheTopRightCornerOfTheArea)
{
    container.show();
    container.resize(604, 100);
    EXPECT_EQ(ta->geometry(), QRect(0, 0, 604, 100));
    // The mark is 33 wide and keeps one pixel to the right edge: 604 - 33 - 1 = 570, and 281 - 33
    // - 1 = 247 after the second resize.
    EXPECT_EQ(container.ctLblAction1()->geometry(), QRect(570, 1, 33, 20));
    container.resize(281, 22);
    EXPECT_EQ(ta->height(), 22);
    EXPECT_EQ(container.ctLblAction1()->geometry(), QRect(247, 1, 33, 20));
}

} // namespace
