// The bound radio group (the selected index, -1 for none) and the check
// box's value-setting flag.

#include "ControlsFixture.h"
#include "DisplayDataGuard.h"
#include "SignalCount.h"
#include "WidgetDriver.h"
#include "qlnCheckbox.h"
#include "qlnRadioGroup.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace {

// Drives radio groups bound to a database column through the round trip they keep: SQL puts a
// value in the row, dbDisplayData shows it, and a click or key writes the chosen index back. The
// control's name is the column it is bound to, and the table is Idea unless the spec names
// another, as the second group does with Scenes. Most tests make the TableWriteLog after their own
// SQL, so that it holds just what the control wrote. The later fixture shows the form and gives it
// the focus, which the keyboard tests need. The last test checks the same value-setting flag on a
// check box.
const ControlSpec kForm[] = {
    {.name = "povPerson", .make = Make<qlnRadioGroup>, .rect = {0, 0, 200, 120}, .text = "First\nSecond\nThird"},
    {.name = "fcclimaxtype", .make = Make<qlnRadioGroup>, .rect = {0, 130, 200, 60}, .text = "A\nB", .table = "Scenes"},
};

class BoundRadioGroup : public ControlsTest {
protected:
    void SetUp() override { form.setCurrentProjectID(id); }
    // Members are built in the order declared: the row comes first, then the form, then the
    // pointers looked up in it. Moving the form below the pointers would read it before it exists.
    qint64 id = Idea(QStringLiteral("t"));
    TestForm form{kForm};
    qlnRadioGroup* person = form.get<qlnRadioGroup>("povPerson");
    qlnRadioGroup* climax = form.get<qlnRadioGroup>("fcclimaxtype");
};

TEST_F(BoundRadioGroup, AStoredIndexSelectsItsButtonWithoutWriting)
{
    db.ExecuteSQL(QStringLiteral("UPDATE Idea SET povPerson=2 WHERE id=?"), {id});
    // Made after the UPDATE above, so that the setup statement does not count as a write of the
    // control.
    TableWriteLog log;
    SignalCount noData(person, &qlnRadioGroup::NoData);

    person->dbDisplayData();

    EXPECT_EQ(person->SelectedIndex(), 2);
    EXPECT_TRUE(person->button(2)->isChecked());
    EXPECT_FALSE(person->button(0)->isChecked());
    EXPECT_EQ(noData.count(), 0);
    // The flag must be down again when the fill returns; left up, it would make the writer's next
    // click look like part of a fill.
    EXPECT_FALSE(person->displayData());
    EXPECT_TRUE(log.writes().isEmpty());
}

TEST_F(BoundRadioGroup, MinusOneOrAMissingRowSelectsNoneAndRaisesNoData)
{
    // povPerson defaults to -1 in a new row.
    SignalCount noData(person, &qlnRadioGroup::NoData);
    person->dbDisplayData();
    EXPECT_EQ(person->SelectedIndex(), -1);
    // The fill that finds -1 reports it with one NoData, although no button had been selected
    // before.
    EXPECT_EQ(noData.count(), 1);
    EXPECT_FALSE(person->displayData());

    // No row with the key while a button shows: the button stays.
    person->setSelectedIndex(1);
    form.setCurrentProjectID(id + 100);
    person->dbDisplayData();
    EXPECT_EQ(person->SelectedIndex(), 1);
    // Still the 1 from the first fill: a key without a row raises no NoData and leaves the
    // selection alone, whereas a row that holds -1 does both.
    EXPECT_EQ(noData.count(), 1);
}

TEST_F(BoundRadioGroup, NullOrMinusOneInTheColumnShowNoButtonEvenAfterAChoiceWasShown)
{
    // An invalid QVariant is bound as SQL NULL, so the two passes cover an empty column and a
    // stored -1.
    for (const QVariant& none : {QVariant(), QVariant(-1)}) {
        SCOPED_TRACE(none.isValid() ? "-1" : "NULL");
        db.ExecuteSQL(QStringLiteral("UPDATE Idea SET povPerson=1 WHERE id=?"), {id});
        person->dbDisplayData();
        // A choice must be showing before the column is emptied, or the check for no button below
        // would pass without the fill having cleared anything.
        ASSERT_EQ(person->SelectedIndex(), 1);
        db.ExecuteSQL(QStringLiteral("UPDATE Idea SET povPerson=? WHERE id=?"), {none, id});
        TableWriteLog log;
        SignalCount noData(person, &qlnRadioGroup::NoData);

        person->dbDisplayData();

        EXPECT_EQ(person->SelectedIndex(), -1);
        for (int i = 0; i < person->count(); ++i)
            EXPECT_FALSE(person->button(i)->isChecked()) << i;
        EXPECT_EQ(noData.count(), 1);
        EXPECT_FALSE(person->displayData());
        EXPECT_TRUE(log.writes().isEmpty());
        // The row keeps exactly what was put in: showing NULL as no button does not turn it into
        // -1.
        EXPECT_EQ(Column("Idea", "povPerson", id), none);
    }
}

TEST_F(BoundRadioGroup, AClickWritesTheIndexAndReportsTheButton)
{
    person->dbDisplayData();
    TableWriteLog log;
    QList<QRadioButton*> reported;
    QObject::connect(person, &qlnRadioGroup::SelectionChanged, [&](QRadioButton* b) { reported << b; });

    person->button(1)->click();
    person->button(1)->click(); // already selected: stays, no change

    // One entry for two clicks: the second finds index 1 already selected and neither writes nor
    // raises SelectionChanged. A repeated write would give {1, 1}.
    EXPECT_EQ(log.valuesSet("Idea", "povPerson"), QList<QVariant>{1});
    EXPECT_EQ(reported, QList<QRadioButton*>{person->button(1)});
    EXPECT_TRUE(person->button(1)->isChecked());
}

TEST_F(BoundRadioGroup, AfterAFillThatChangedNothingTheWritersChoiceIsWritten)
{
    db.ExecuteSQL(QStringLiteral("UPDATE Idea SET povPerson=0 WHERE id=?"), {id});
    person->dbDisplayData();
    // The second fill finds index 0 already selected and so changes nothing. Whatever holds back
    // writes during a fill must end even then, or the click on button 2 below would be lost.
    person->dbDisplayData();
    TableWriteLog log;
    person->button(2)->click();
    EXPECT_EQ(log.valuesSet("Idea", "povPerson"), QList<QVariant>{2});
}

TEST_F(BoundRadioGroup, ClearFieldSelectsNoneAndTheRowKeepsItsValue)
{
    db.ExecuteSQL(QStringLiteral("UPDATE Idea SET povPerson=1 WHERE id=?"), {id});
    person->dbDisplayData();
    TableWriteLog log;

    // ClearField empties the display alone. The selection goes from 1 to -1, yet nothing is
    // written and the row still holds 1.
    person->ClearField();

    EXPECT_EQ(person->SelectedIndex(), -1);
    for (int i = 0; i < person->count(); ++i)
        EXPECT_FALSE(person->button(i)->isChecked());
    EXPECT_TRUE(log.writes().isEmpty());
    EXPECT_EQ(Column("Idea", "povPerson", id).toLongLong(), 1);
}

TEST_F(BoundRadioGroup, WithNoCurrentRecordNothingIsReadOrWrittenAndNothingShown)
{
    TableWriteLog log;
    // This group is bound to Scenes, and SetUp makes only a project current, so there is no scene
    // row to read or write. The click still selects its button, and no message appears.
    climax->dbDisplayData();
    climax->button(0)->click();
    EXPECT_EQ(climax->SelectedIndex(), 0);
    EXPECT_TRUE(log.writes().isEmpty());
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(BoundRadioGroup, AnIndexOutsideTheButtonsSelectsNone)
{
    // Selects a real button first, so that the -1 at the end must come from the fill. The buttons
    // are 0 to 2, which puts the stored 7 outside them.
    person->setSelectedIndex(0);
    db.ExecuteSQL(QStringLiteral("UPDATE Idea SET povPerson=7 WHERE id=?"), {id});
    person->dbDisplayData();
    EXPECT_EQ(person->SelectedIndex(), -1);
}

TEST_F(BoundRadioGroup, AnUnknownTableIsReportedAtFillAndChangeAndAFailedWriteKeepsTheSelection)
{
    person->setQlnTable(QStringLiteral("Genre"));
    person->dbDisplayData();
    person->button(0)->click();
    const QString m = QStringLiteral("Ooops - can't find the id-value: povPerson");
    // The message comes twice, once from the fill and once from the click, since both look for the
    // key of the table.
    EXPECT_EQ(messages->texts(), (QStringList{m, m}));

    // Emptied so that the count of 1 below belongs to the failed write alone.
    messages->clear();
    // The column does not exist, so the key is found but the UPDATE fails. That is another path
    // than the unknown table above.
    ControlSpec broken[] = {{.name = "nosuchcolumn", .make = Make<qlnRadioGroup>, .rect = {0, 0, 10, 10}, .text = "A\nB"}};
    TestForm f(broken);
    f.setCurrentProjectID(id);
    auto* g = f.get<qlnRadioGroup>("nosuchcolumn");
    SignalCount changed(g, &qlnRadioGroup::SelectionChanged);
    g->button(1)->click();
    ASSERT_EQ(messages->texts().size(), 1);
    EXPECT_TRUE(messages->texts().first().startsWith(QStringLiteral("DB Error: ")));
    // A failed write is reported but not taken back: the button stays selected and
    // SelectionChanged is still raised.
    EXPECT_EQ(g->SelectedIndex(), 1);
    EXPECT_EQ(changed.count(), 1);
}

// The keyboard: one Tab stop per group, the arrows move the choice.
class RadioGroupKeys : public ControlsTest {
protected:
    // The group stands between two line edits in the tab order, so that Tab can be seen entering
    // and leaving it.
    static inline const ControlSpec kKeys[] = {
        {.name = "before", .make = Make<QLineEdit>, .rect = {0, 0, 100, 20}, .tabIndex = 0},
        {.name = "povPerson", .make = Make<qlnRadioGroup>, .rect = {0, 30, 200, 80}, .tabIndex = 1,
         .text = "First\nSecond\nThird"},
        {.name = "after", .make = Make<QLineEdit>, .rect = {0, 120, 100, 20}, .tabIndex = 2},
    };

    void SetUp() override
    {
        form.setCurrentProjectID(id);
        form.show();
        form.activateWindow();
        // QApplication::focusWidget() gives null while the application has no active window, and
        // the tests send their keys to that widget. The form is therefore shown and made active
        // before any test body runs.
        QApplication::setActiveWindow(&form);
    }

    // The names of the stops that Tab reaches from the first field, until
    // it is back.
    QStringList tabStops()
    {
        QStringList stops;
        form.get<QLineEdit>("before")->setFocus(Qt::TabFocusReason);
        // The bound of 10 ends the walk if Tab never comes back to the first field.
        for (int i = 0; i < 10; ++i) {
            QWidget* focus = QApplication::focusWidget();
            // A stop inside the group is listed by its button's text, the others by object name.
            // The cast relies on the group's focusable children being radio buttons.
            stops << (focus->parentWidget() == group ? static_cast<QRadioButton*>(focus)->text() : focus->objectName());
            QTest::keyClick(focus, Qt::Key_Tab);
            if (QApplication::focusWidget() == form.get<QLineEdit>("before"))
                break;
        }
        return stops;
    }

    qint64 id = Idea(QStringLiteral("t"));
    TestForm form{kKeys};
    qlnRadioGroup* group = form.get<qlnRadioGroup>("povPerson");
};

TEST_F(RadioGroupKeys, TheGroupIsOneTabStopItsChosenItemOrTheFirst)
{
    EXPECT_EQ(tabStops(), (QStringList{"before", "First", "after"}));

    db.ExecuteSQL(QStringLiteral("UPDATE Idea SET povPerson=2 WHERE id=?"), {id});
    group->dbDisplayData();
    EXPECT_EQ(tabStops(), (QStringList{"before", "Third", "after"}));

    // Backwards the same stop.
    form.get<QLineEdit>("after")->setFocus(Qt::TabFocusReason);
    // Shift+Tab reaches a Qt widget as Key_Backtab with the Shift modifier, so the test sends that
    // pair.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), group->button(2));
}

TEST_F(RadioGroupKeys, EachArrowStepIsAChoiceStoredAtOnceRoundTheEnds)
{
    group->dbDisplayData();
    TableWriteLog log;
    QList<QRadioButton*> reported;
    QObject::connect(group, &qlnRadioGroup::SelectionChanged, [&](QRadioButton* b) { reported << b; });
    group->button(0)->setFocus(Qt::TabFocusReason);

    // Nothing chosen yet: Space chooses the focused item.
    QTest::keyClick(group->button(0), Qt::Key_Space);
    // From 0 after Space, the keys lead to 1, 2, 0, 2 and 1: Down goes on from the last item to
    // the first, and Up from the first to the last.
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Down, Qt::Key_Up, Qt::Key_Left}) {
        // The key goes to the widget that has the focus now, because the focus moves along with
        // the choice at each step.
        QTest::keyClick(QApplication::focusWidget(), key);
        EXPECT_EQ(QApplication::focusWidget(), group->button(group->SelectedIndex()));
        EXPECT_EQ(Column("Idea", "povPerson", id).toLongLong(), group->SelectedIndex());
    }

    EXPECT_EQ(log.valuesSet("Idea", "povPerson"), (QList<QVariant>{0, 1, 2, 0, 2, 1}));
    EXPECT_EQ(reported, (QList<QRadioButton*>{group->button(0), group->button(1), group->button(2),
                                               group->button(0), group->button(2), group->button(1)}));
    // The arrows stay in the group: Tab goes on from the chosen item.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form.get<QLineEdit>("after"));
}

TEST_F(RadioGroupKeys, AnArrowPassesOverADisabledItem)
{
    group->dbDisplayData();
    // With item 1 disabled, one Down from item 0 must land on 2 and store 2, not stop at 1 or need
    // a second key.
    group->button(1)->setEnabled(false);
    group->button(0)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(group->button(0), Qt::Key_Down);
    EXPECT_EQ(group->SelectedIndex(), 2);
    EXPECT_EQ(Column("Idea", "povPerson", id).toLongLong(), 2);
}

TEST(Checkbox, CarriesTheValueSettingFlagForItsFormsHandlers)
{
    qlnCheckbox box;
    QList<bool> flags;
    QObject::connect(&box, &QCheckBox::toggled, [&] { flags << box.displayData(); });
    {
        // While the guard lives, the box reports a value set by code. Its scope ends before the
        // click, so the toggled handler sees true for setChecked and false for the writer's click.
        DisplayDataGuard guard(box);
        box.setChecked(true);
    }
    box.click();
    EXPECT_EQ(flags, (QList<bool>{true, false}));
}

} // namespace
