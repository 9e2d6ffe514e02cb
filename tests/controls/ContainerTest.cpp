// The form base's fill and clear walks: which controls they visit, in which
// order, and how they behave when the yield lets other work run.

#include "ControlsFixture.h"
#include "Errors.h"
#include "SignalCount.h"
#include "ctChooseIdea.h"
#include "popValence.h"
#include "qlnLabel.h"
#include "qlnPopup.h"
#include "qlnRadioGroup.h"
#include "qlnTextArea.h"
#include "qlnTextfield.h"

#include <QGroupBox>
#include <QPointer>
#include <QTabWidget>
#include <QTimer>

namespace {

// A second form's table with one bound area. SetUp puts that form inside "box" of the outer one,
// so a walk that entered nested containers would show itself by reaching "premise".
const ControlSpec kInner[] = {{.name = "premise", .make = Make<qlnTextArea>, .rect = {0, 0, 100, 40}}};

// Rows of different parents are interleaved: storyTheme on the second tab page stands before
// storyFlaw on the first, and povPerson outside "box" stands between two controls inside it. The
// lists the tests expect follow these rows, so moving a row changes them.
const ControlSpec kForm[] = {
    {.name = "title", .make = Make<qlnTextfield>, .rect = {0, 0, 100, 20}},
    {.name = "box", .make = Make<QGroupBox>, .rect = {0, 30, 300, 100}},
    {.name = "tpTabs", .make = Make<QTabWidget>, .rect = {0, 140, 300, 150}},
    {.name = "pgOne", .make = Make<QWidget>, .parent = "tpTabs", .text = "One"},
    {.name = "pgTwo", .make = Make<QWidget>, .parent = "tpTabs", .text = "Two"},
    {.name = "storyTheme", .make = Make<qlnTextArea>, .parent = "pgTwo", .rect = {10, 200, 100, 40}},
    {.name = "whatif", .make = Make<qlnLabel>, .parent = "box", .rect = {10, 40, 100, 20}},
    {.name = "povPerson", .make = Make<qlnRadioGroup>, .rect = {310, 0, 80, 60}, .text = "A\nB"},
    {.name = "povIDPerson", .make = Make<qlnPopup>, .parent = "box", .rect = {10, 70, 100, 20},
     .text = "-- Please select --\nFirst\nSecond", .table = "Idea"},
    {.name = "storyFlaw", .make = Make<qlnTextArea>, .parent = "pgOne", .rect = {10, 200, 100, 40}},
    {.name = "ctChooseIdea1", .make = Make<ctChooseIdea>, .rect = {310, 100, 400, 144}},
};

class Walk : public ControlsTest {
protected:
    void SetUp() override
    {
        // The group box owns this form through Qt's parent tree, so the raw pointer needs no
        // delete.
        inner = new TestForm(kInner, {100, 40}, form.get<QGroupBox>("box"));
        // These tests do not show the form, and showing is what would otherwise run the opening
        // pass, so it is run by hand.
        FormBuilder::RunOpening(&form);
        form.setCurrentProjectID(id);
        // Every bound control tells when it is filled.
        for (qlnBinding* b : {static_cast<qlnBinding*>(form.get<qlnTextfield>("title")),
                              static_cast<qlnBinding*>(form.get<qlnTextArea>("storyTheme")),
                              static_cast<qlnBinding*>(form.get<qlnLabel>("whatif")),
                              static_cast<qlnBinding*>(form.get<qlnRadioGroup>("povPerson")),
                              static_cast<qlnBinding*>(form.get<qlnPopup>("povIDPerson")),
                              static_cast<qlnBinding*>(form.get<qlnTextArea>("storyFlaw")),
                              static_cast<qlnBinding*>(inner->get<qlnTextArea>("premise"))})
            watch(dynamic_cast<QWidget*>(b));
    }
    // The signal is connected through each concrete class, so the widget is tried against the
    // classes in turn.
    void watch(QWidget* w)
    {
        // Kept by value in the lambda, so the note does not depend on the control itself.
        const QString name = w->objectName();
        auto note = [this, name] { visited << name; };
        if (auto* f = qobject_cast<qlnTextfield*>(w))
            QObject::connect(f, &qlnTextfield::NoData, note);
        else if (auto* a = qobject_cast<qlnTextArea*>(w))
            QObject::connect(a, &qlnTextArea::NoData, note);
        else if (auto* l = qobject_cast<qlnLabel*>(w))
            QObject::connect(l, &qlnLabel::NoData, note);
        else if (auto* r = qobject_cast<qlnRadioGroup*>(w))
            QObject::connect(r, &qlnRadioGroup::NoData, note);
        else if (auto* p = qobject_cast<qlnPopup*>(w))
            QObject::connect(p, &qlnPopup::NoData, note);
    }

    // An idea whose title is set and every other column empty, so that
    // every fill but the title's raises NoData.
    qint64 id = Idea(QStringLiteral("Walked"));
    TestForm form{kForm, {800, 300}};
    TestForm* inner = nullptr;
    QStringList visited;
};

TEST_F(Walk, FillsEveryBoundControlInTheFormsOrderThroughGroupBoxesAndTabPagesButNotNestedContainers)
{
    TableWriteLog log;
    form.DisplayQLNData();

    EXPECT_EQ(form.get<qlnTextfield>("title")->text(), QStringLiteral("Walked"));
    // "title" is missing because it has a value and raises no NoData; its text is checked above
    // instead. "premise" is watched too, so its absence shows that the nested form was not
    // entered.
    EXPECT_EQ(visited, (QStringList{"storyTheme", "whatif", "povPerson", "povIDPerson", "storyFlaw"}));
    EXPECT_TRUE(log.writes().isEmpty());
}

TEST_F(Walk, ClearEmptiesFieldsAreasAndRadioGroupsOnlyAndWritesNothing)
{
    // Gives the controls something to lose, so an emptied control can be told from one that was
    // left alone.
    db.ExecuteSQL(QStringLiteral("UPDATE Idea SET whatif='w', povPerson=1, povIDPerson=2, storyFlaw='f' WHERE id=?"),
                  {id});
    inner->setCurrentProjectID(id);
    form.DisplayQLNData();
    inner->DisplayQLNData();
    // Started after both fills, so it records the clear alone.
    TableWriteLog log;

    form.ClearQLNFields();

    EXPECT_EQ(form.get<qlnTextfield>("title")->text(), QString());
    EXPECT_EQ(form.get<qlnTextArea>("storyFlaw")->toPlainText(), QString());
    EXPECT_EQ(form.get<qlnRadioGroup>("povPerson")->SelectedIndex(), -1);
    EXPECT_EQ(form.get<qlnLabel>("whatif")->text(), QStringLiteral("w"));
    // The stored 2 selects the item at index 2, counting "-- Please select --" as 0, and the clear
    // leaves it.
    EXPECT_EQ(form.get<qlnPopup>("povIDPerson")->currentText(), QStringLiteral("Second"));
    EXPECT_EQ(inner->get<qlnTextArea>("premise")->toPlainText(), QString());
    EXPECT_TRUE(log.writes().isEmpty());
    // An emptied area must not be taken for an edit by the writer: the column keeps its value.
    EXPECT_EQ(Column("Idea", "storyFlaw", id).toString(), QStringLiteral("f"));
}

TEST_F(Walk, AWalkStartedDuringTheYieldRunsToItsEndAndTheOuterOneGoesOn)
{
    bool once = true;
    QObject::connect(form.get<qlnTextArea>("storyTheme"), &qlnTextArea::NoData, [&] {
        // The flag drops before the timer is set. Without it the inner walk would raise the same
        // signal, start another walk in its own yield, and so on without end.
        if (std::exchange(once, false))
            QTimer::singleShot(0, &form, [&] { form.DisplayQLNData(); });
    });

    form.DisplayQLNData();

    // One entry from the outer walk, five from the whole inner walk, then the outer walk's
    // remaining four: ten in all.
    EXPECT_EQ(visited, (QStringList{"storyTheme", "storyTheme", "whatif", "povPerson", "povIDPerson", "storyFlaw",
                                    "whatif", "povPerson", "povIDPerson", "storyFlaw"}));
}

TEST_F(Walk, AControlRemovedDuringTheYieldIsPassedOver)
{
    QPointer<qlnLabel> label = form.get<qlnLabel>("whatif");
    // The zero timer delays the deletion until events are next processed, which is the yield after
    // storyTheme, while the label is still ahead in the walk.
    QObject::connect(form.get<qlnTextArea>("storyTheme"), &qlnTextArea::NoData,
                     [&] { QTimer::singleShot(0, &form, [&] { delete label.data(); }); });

    form.DisplayQLNData();

    EXPECT_TRUE(label.isNull());
    EXPECT_EQ(visited, (QStringList{"storyTheme", "povPerson", "povIDPerson", "storyFlaw"}));
}

TEST_F(Walk, AFailureOtherThanADatabaseErrorEndsTheWalkAtItsControl)
{
    // Qt calls slots in the order they were connected, so the note made in SetUp runs before this
    // throw and "whatif" still appears in the list.
    QObject::connect(form.get<qlnLabel>("whatif"), &qlnLabel::NoData,
                     [] { throw ProgramError(QStringLiteral("form failure")); });

    EXPECT_THROW(form.DisplayQLNData(), ProgramError);
    EXPECT_EQ(visited, (QStringList{"storyTheme", "whatif"}));
}

TEST_F(Walk, ADatabaseErrorOfOneControlIsReportedAndTheWalkGoesOn)
{
    // With the table gone under its name, reading any of the form's bound columns fails.
    db.ExecuteSQL(QStringLiteral("ALTER TABLE Idea RENAME TO IdeaGone"));
    form.DisplayQLNData();
    db.ExecuteSQL(QStringLiteral("ALTER TABLE IdeaGone RENAME TO Idea"));
    EXPECT_EQ(messages->texts().size(), 6);
    // Six and not the usual five, because "title" cannot read its value now and raises NoData as
    // well.
    EXPECT_EQ(visited.size(), 6);
}

} // namespace
