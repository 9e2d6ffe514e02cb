// The idea chooser: its list, the preselected current project, the move of
// the current-project mark, the new application state and its form.

#include "ControlsFixture.h"
#include "GlobalRoutines.h"
#include "Quillnest.h"
#include "SignalCount.h"
#include "WidgetDriver.h"
#include "ctChooseIdea.h"
#include "qlnPopup.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QPlainTextEdit>

namespace {

// Expected in the summary area whenever no idea is selected, both with an empty table and with
// ideas of which none is marked.
const QString kPlaceholder = QStringLiteral("No What-If-Scenario yet. You can set it in 'Idea'.");

// Each test stores its ideas, brings AppState in line with them and only then calls open(),
// because the opening fills the list and may already select an idea.
class Chooser : public ControlsTest {
protected:
    // Opens a form holding the chooser; the form counts the chooser's events.
    void open()
    {
        static constexpr ControlSpec kHost[] = {
            {.name = "ctChooseIdea1", .make = Make<ctChooseIdea>, .rect = {0, 0, 764, 144}, .anchors = AnchorAll}};
        form = std::make_unique<TestForm>(kHost, QSize(800, 200));
        chooser = form->get<ctChooseIdea>("ctChooseIdea1");
        // Connected before RunOpening, so the event raised by the preselection is recorded too.
        // Tests interested only in a later choice clear events after open().
        QObject::connect(chooser, &ctChooseIdea::SelectionChanged,
                         [this](int row) { events << chooser->popIdea()->itemText(row); });
        FormBuilder::RunOpening(form.get());
    }
    // Gives the id of the marked idea only if exactly one is marked, otherwise the negated number
    // of marks: 0 for none, -3 for three. A comparison with a real id therefore also proves that
    // no second mark was left behind.
    qint64 marked() const
    {
        const DbRowSet rs = db.SelectSQL(QStringLiteral("SELECT id FROM Idea WHERE currentproject=1"));
        return rs.rowCount() == 1 ? rs.first().int64(0) : -rs.rowCount();
    }
    QStringList rows() const
    {
        QStringList out;
        for (int i = 0; i < chooser->popIdea()->count(); ++i)
            out << chooser->popIdea()->itemText(i);
        return out;
    }
    // Selects by program, so choosing the row that is already current changes nothing. A title
    // missing from the list gives index -1, which clears the selection.
    void choose(const QString& title) { chooser->popIdea()->setCurrentIndex(rows().indexOf(title)); }
    // The summary as the chooser must show it, with %4 as the line end between the three parts. An
    // empty part keeps its label, so ("w", "", "p") still has an "Inciting Incident: " line.
    static QString summary(const char* w, const char* i, const char* p)
    {
        return QStringLiteral("What if: %1%4Inciting Incident: %2%4Protagonist: %3")
            .arg(QString::fromUtf8(w), QString::fromUtf8(i), QString::fromUtf8(p), PlatformLineEnd());
    }

    std::unique_ptr<TestForm> form;
    // Points into form, so it is null until open() has run and must not be used once form is
    // replaced.
    ctChooseIdea* chooser = nullptr;
    QStringList events;
};

// Byte order puts capitals before small letters, hence Zebra before banana; an order that ignores
// case would swap them. The ideas are inserted in another order, so insertion order cannot pass
// for it.
TEST_F(Chooser, ListsTheIdeasByTitleInByteOrderAndPreselectsTheCurrentProjectWithoutWriting)
{
    InsertIdea(QStringLiteral("banana"));
    const qint64 current = InsertIdea(QStringLiteral("Zebra"), true);
    db.ExecuteSQL(QStringLiteral("UPDATE Idea SET whatif='w', protagonist='p' WHERE id=?"), {current});
    InsertIdea(QStringLiteral("Apple"));
    // The state has to name Zebra before the form opens. Otherwise the preselection would count as
    // a change of project and write the mark.
    databases.refreshAppState();
    const Quillnest* before = AppState.get();
    TableWriteLog log;

    open();

    EXPECT_EQ(rows(), (QStringList{"Apple", "Zebra", "banana"}));
    EXPECT_EQ(chooser->popIdea()->currentText(), QStringLiteral("Zebra"));
    EXPECT_EQ(chooser->popIdea()->currentData(RowTagRole).toLongLong(), current);
    EXPECT_EQ(events, QStringList{"Zebra"});
    EXPECT_EQ(chooser->taIdea()->toPlainText(), summary("w", "", "p"));
    // The same address means the state object was not replaced by the opening.
    EXPECT_EQ(AppState.get(), before);
    EXPECT_TRUE(log.writes().isEmpty());
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(Chooser, ChoosingAnotherIdeaMovesTheMarkRenewsTheStateTellsTheWriterAndTheForm)
{
    const qint64 a = InsertIdea(QStringLiteral("Alpha"), true);
    const qint64 b = InsertIdea(QStringLiteral("Beta"));
    // The incident has two lines, to show that a line break inside a field reaches the summary
    // intact.
    db.ExecuteSQL(QStringLiteral("UPDATE Idea SET whatif='bw', incitingincident=?, protagonist='bp' WHERE id=?"),
                  {QStringLiteral("line one\nline two"), b});
    databases.refreshAppState();
    open();
    events.clear();
    const Quillnest* before = AppState.get();

    choose(QStringLiteral("Beta"));

    EXPECT_EQ(marked(), b);
    // The change puts a new state object in place of the old one, so the old pointer serves only
    // for comparing addresses and must not be read here.
    EXPECT_NE(AppState.get(), before);
    EXPECT_EQ(AppState->CurrentProjectID, b);
    ASSERT_EQ(messages->messages().size(), 1);
    EXPECT_EQ(messages->messages().first().text, QStringLiteral("Current project has been changed."));
    EXPECT_EQ(messages->messages().first().explanation, QStringLiteral("The current project is now 'Beta'"));
    EXPECT_EQ(chooser->taIdea()->toPlainText(), summary("bw", "line one\nline two", "bp"));
    EXPECT_EQ(events, QStringList{"Beta"});
    // The fixture's own slot merely records titles, so the new id in the form's record context
    // does not come from the test.
    EXPECT_EQ(form->recordContext().CurrentProjectID, b);
    EXPECT_NE(a, b);
}

TEST_F(Chooser, AnEmptyIdeaTableLeavesThePlaceholderAndRaisesNothing)
{
    open();
    EXPECT_EQ(chooser->popIdea()->count(), 0);
    EXPECT_EQ(chooser->taIdea()->toPlainText(), kPlaceholder);
    EXPECT_TRUE(events.isEmpty());
}

TEST_F(Chooser, WithoutAMarkNothingIsPreselectedAndAChoiceWritesTheMark)
{
    InsertIdea(QStringLiteral("Alpha"));
    const qint64 b = InsertIdea(QStringLiteral("Beta"));
    databases.refreshAppState();
    open();
    // The ideas are listed, yet no row is current: the first row must not be selected by default,
    // as that would make Alpha the project unasked.
    EXPECT_EQ(chooser->popIdea()->currentIndex(), -1);
    EXPECT_EQ(chooser->taIdea()->toPlainText(), kPlaceholder);
    EXPECT_TRUE(events.isEmpty());

    choose(QStringLiteral("Beta"));

    EXPECT_EQ(marked(), b);
    EXPECT_EQ(messages->texts(), QStringList{"Current project has been changed."});
}

// Gamma is last by title but was inserted before Alpha, so the result cannot come from the highest
// id. The opening itself clears the surplus marks, without a choice by the writer.
TEST_F(Chooser, WithSeveralMarkedIdeasTheLastInTitleOrderEndsAsTheOnlyOne)
{
    InsertIdea(QStringLiteral("Beta"), true);
    const qint64 c = InsertIdea(QStringLiteral("Gamma"), true);
    InsertIdea(QStringLiteral("Alpha"), true);
    databases.refreshAppState(); // names one of them
    open();
    EXPECT_EQ(chooser->popIdea()->currentText(), QStringLiteral("Gamma"));
    EXPECT_EQ(marked(), c);
    EXPECT_EQ(AppState->CurrentProjectID, c);
}

TEST_F(Chooser, AFailedMoveShowsOnlyTheDatabaseErrorAndTheChooserStaysOnTheOldIdea)
{
    const qint64 a = InsertIdea(QStringLiteral("Alpha"), true);
    const qint64 b = InsertIdea(QStringLiteral("Beta"));
    databases.refreshAppState();
    open();
    events.clear();
    const QString shown = chooser->taIdea()->toPlainText();
    const Quillnest* before = AppState.get();
    // Deleted after the opening, so the popup still lists Beta and the choice reaches a row that
    // is gone from the table.
    db.ExecuteSQL(QStringLiteral("DELETE FROM Idea WHERE id=?"), {b});

    choose(QStringLiteral("Beta"));

    ASSERT_EQ(messages->texts().size(), 1);
    EXPECT_TRUE(messages->texts().first().startsWith(QStringLiteral("DB Error: ")));
    EXPECT_EQ(chooser->popIdea()->currentText(), QStringLiteral("Alpha"));
    EXPECT_EQ(AppState.get(), before);
    // Alpha must still carry the mark: a failed move may not leave the file without a current
    // project.
    EXPECT_EQ(marked(), a);
    // Putting the popup back on Alpha is no choice, so it must not raise an event that makes the
    // form reload.
    EXPECT_TRUE(events.isEmpty());
    EXPECT_EQ(chooser->taIdea()->toPlainText(), shown);
    EXPECT_EQ(form->recordContext().CurrentProjectID, a);
}

TEST_F(Chooser, ChoosingTheIdeaTheStateAlreadyNamesOnlyShowsItAndTellsTheForm)
{
    const qint64 a = InsertIdea(QStringLiteral("Alpha"));
    InsertIdea(QStringLiteral("Beta"));
    // Set directly and not through refreshAppState(), which would take the project from the marks.
    // State and table now disagree, and the empty write log below shows that the state decides
    // whether a choice is a change.
    AppState->CurrentProjectID = a; // named, but its mark was cleared elsewhere
    open();
    events.clear();
    TableWriteLog log;

    choose(QStringLiteral("Alpha"));

    EXPECT_TRUE(log.writes().isEmpty());
    EXPECT_TRUE(messages->texts().isEmpty());
    EXPECT_EQ(events, QStringList{"Alpha"});
    EXPECT_EQ(form->recordContext().CurrentProjectID, a);
}

TEST_F(Chooser, EveryChoiceOfTheWriterTellsTheFormOnceAlsoOfTheIdeaShown)
{
    InsertIdea(QStringLiteral("Alpha"), true);
    const qint64 b = InsertIdea(QStringLiteral("Beta"));
    databases.refreshAppState();
    open();
    QComboBox* popup = chooser->popIdea();
    events.clear();
    TableWriteLog log;

    // The row selected by the opening, chosen again: the form empties and
    // reloads, nothing else happens.
    ChoosePopupRow(popup, rows().indexOf(QStringLiteral("Alpha")));
    EXPECT_EQ(events, QStringList{"Alpha"});
    EXPECT_TRUE(log.writes().isEmpty());
    EXPECT_TRUE(messages->texts().isEmpty());

    // Another row: one change, told once.
    ChoosePopupRow(popup, rows().indexOf(QStringLiteral("Beta")));
    EXPECT_EQ(events, (QStringList{"Alpha", "Beta"}));
    EXPECT_EQ(messages->texts(), QStringList{"Current project has been changed."});
    EXPECT_EQ(form->recordContext().CurrentProjectID, b);

    // The list opened and closed without a choice tells nothing; a later
    // change by the keys on the closed popup is told once.
    popup->showPopup();
    PressKey(popup->view(), Qt::Key_Escape);
    EXPECT_EQ(events.size(), 2);
    // Beta is row 1, so one step up lands on Alpha in row 0. Exactly one more event shows that the
    // closed list left nothing behind that would report the change twice.
    PressKey(popup, Qt::Key_Up);
    EXPECT_EQ(events, (QStringList{"Alpha", "Beta", "Alpha"}));
}

// A form whose chooser is made before its bound popups: one with rows of
// its layout (tagged when it opens), one whose rows the form adds when it
// opens. The form reloads at every choice of the chooser.
class ChooserFirst : public ControlsTest {
protected:
    void open()
    {
        static constexpr ControlSpec kForm[] = {
            {.name = "ctChooseIdea1", .make = Make<ctChooseIdea>, .rect = {0, 0, 764, 144}},
            {.name = "povIDPerson", .make = Make<qlnPopup>, .rect = {0, 150, 200, 22},
             .text = "-- Please select --\nFirst\nSecond", .table = "Idea"},
            {.name = "povIDTense", .make = Make<qlnPopup>, .rect = {0, 180, 200, 22}, .table = "Idea"},
        };
        form = std::make_unique<TestForm>(kForm, QSize(800, 220));
        person = form->get<qlnPopup>("povIDPerson");
        tense = form->get<qlnPopup>("povIDTense");
        // Connected before RunOpening, since the rows exist only once Opening has been raised.
        // Their tags 21 and 22 are what the column stores, not the row positions 0 and 1.
        QObject::connect(tense, &qlnPopup::Opening, [this] {
            tense->AddRow(QStringLiteral("Past"), 21);
            tense->AddRow(QStringLiteral("Present"), 22);
        });
        // The preselection during the opening already triggers this reload, possibly before the
        // popups made later have their rows or tags. They must still end up on the stored values.
        QObject::connect(form->get<ctChooseIdea>("ctChooseIdea1"), &ctChooseIdea::SelectionChanged, form.get(),
                         &qlnContainer::DisplayQLNData);
        FormBuilder::RunOpening(form.get());
    }
    static qint64 Idea(const char* title, bool current, int person, int tense)
    {
        const qint64 id = InsertIdea(QString::fromUtf8(title), current);
        db.ExecuteSQL(QStringLiteral("UPDATE Idea SET povIDPerson=?, povIDTense=? WHERE id=?"), {person, tense, id});
        return id;
    }

    std::unique_ptr<TestForm> form;
    qlnPopup* person = nullptr;
    qlnPopup* tense = nullptr;
};

TEST_F(ChooserFirst, ItsPopupsShowTheStoredChoiceAtOpeningAndAfterAnotherIdeaIsChosen)
{
    // For the first popup 2 means "Second", as the prompt row counts as 0; for the other, 22 is
    // the tag of "Present".
    Idea("Alpha", true, 2, 22);
    Idea("Beta", false, 1, 21);
    databases.refreshAppState();
    TableWriteLog log;

    open();
    EXPECT_EQ(person->currentText(), QStringLiteral("Second"));
    EXPECT_EQ(tense->currentText(), QStringLiteral("Present"));
    // Filling the popups and showing stored values must not be taken for choices and written back
    // to the idea.
    EXPECT_TRUE(log.writes().isEmpty());

    auto* chooser = form->get<ctChooseIdea>("ctChooseIdea1");
    chooser->popIdea()->setCurrentIndex(chooser->popIdea()->findText(QStringLiteral("Beta")));
    EXPECT_EQ(person->currentText(), QStringLiteral("First"));
    EXPECT_EQ(tense->currentText(), QStringLiteral("Past"));
    // Still two rows: the reload after a choice shows the new value without adding the rows of the
    // opening again.
    EXPECT_EQ(tense->count(), 2);
}

} // namespace
