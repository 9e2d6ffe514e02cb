// The bound radio group (the selected index, -1 for none) and the check
// box's value-setting flag.

#include "ControlsFixture.h"
#include "DisplayDataGuard.h"
#include "SignalCount.h"
#include "WidgetDriver.h"
#include "qlnCheckbox.h"
#include "qlnRadioGroup.h"

#include <QRadioButton>

namespace {

const ControlSpec kForm[] = {
    {.name = "povPerson", .make = Make<qlnRadioGroup>, .rect = {0, 0, 200, 120}, .text = "First\nSecond\nThird"},
    {.name = "fcclimaxtype", .make = Make<qlnRadioGroup>, .rect = {0, 130, 200, 60}, .text = "A\nB", .table = "Scenes"},
};

class BoundRadioGroup : public ControlsTest {
protected:
    void SetUp() override { form.setCurrentProjectID(id); }
    qint64 id = Idea(QStringLiteral("t"));
    TestForm form{kForm};
    qlnRadioGroup* person = form.get<qlnRadioGroup>("povPerson");
    qlnRadioGroup* climax = form.get<qlnRadioGroup>("fcclimaxtype");
};

TEST_F(BoundRadioGroup, AStoredIndexSelectsItsButtonWithoutWriting)
{
    db.ExecuteSQL(QStringLiteral("UPDATE Idea SET povPerson=2 WHERE id=?"), {id});
    TableWriteLog log;
    SignalCount noData(person, &qlnRadioGroup::NoData);

    person->dbDisplayData();

    EXPECT_EQ(person->SelectedIndex(), 2);
    EXPECT_TRUE(person->button(2)->isChecked());
    EXPECT_FALSE(person->button(0)->isChecked());
    EXPECT_EQ(noData.count(), 0);
    EXPECT_FALSE(person->displayData());
    EXPECT_TRUE(log.writes().isEmpty());
}

TEST_F(BoundRadioGroup, MinusOneOrAMissingRowSelectsNoneAndRaisesNoData)
{
    // povPerson defaults to -1 in a new row.
    SignalCount noData(person, &qlnRadioGroup::NoData);
    person->dbDisplayData();
    EXPECT_EQ(person->SelectedIndex(), -1);
    EXPECT_EQ(noData.count(), 1);
    EXPECT_FALSE(person->displayData());

    // No row with the key while a button shows: the button stays.
    person->setSelectedIndex(1);
    form.setCurrentProjectID(id + 100);
    person->dbDisplayData();
    EXPECT_EQ(person->SelectedIndex(), 1);
    EXPECT_EQ(noData.count(), 1);
}

TEST_F(BoundRadioGroup, NullOrMinusOneInTheColumnShowNoButtonEvenAfterAChoiceWasShown)
{
    for (const QVariant& none : {QVariant(), QVariant(-1)}) {
        SCOPED_TRACE(none.isValid() ? "-1" : "NULL");
        db.ExecuteSQL(QStringLiteral("UPDATE Idea SET povPerson=1 WHERE id=?"), {id});
        person->dbDisplayData();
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

    EXPECT_EQ(log.valuesSet("Idea", "povPerson"), QList<QVariant>{1});
    EXPECT_EQ(reported, QList<QRadioButton*>{person->button(1)});
    EXPECT_TRUE(person->button(1)->isChecked());
}

TEST_F(BoundRadioGroup, AfterAFillThatChangedNothingTheWritersChoiceIsWritten)
{
    db.ExecuteSQL(QStringLiteral("UPDATE Idea SET povPerson=0 WHERE id=?"), {id});
    person->dbDisplayData();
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
    climax->dbDisplayData();
    climax->button(0)->click();
    EXPECT_EQ(climax->SelectedIndex(), 0);
    EXPECT_TRUE(log.writes().isEmpty());
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(BoundRadioGroup, AnIndexOutsideTheButtonsSelectsNone)
{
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
    EXPECT_EQ(messages->texts(), (QStringList{m, m}));

    messages->clear();
    ControlSpec broken[] = {{.name = "nosuchcolumn", .make = Make<qlnRadioGroup>, .rect = {0, 0, 10, 10}, .text = "A\nB"}};
    TestForm f(broken);
    f.setCurrentProjectID(id);
    auto* g = f.get<qlnRadioGroup>("nosuchcolumn");
    SignalCount changed(g, &qlnRadioGroup::SelectionChanged);
    g->button(1)->click();
    ASSERT_EQ(messages->texts().size(), 1);
    EXPECT_TRUE(messages->texts().first().startsWith(QStringLiteral("DB Error: ")));
    EXPECT_EQ(g->SelectedIndex(), 1);
    EXPECT_EQ(changed.count(), 1);
}

TEST(Checkbox, CarriesTheValueSettingFlagForItsFormsHandlers)
{
    qlnCheckbox box;
    QList<bool> flags;
    QObject::connect(&box, &QCheckBox::toggled, [&] { flags << box.displayData(); });
    {
        DisplayDataGuard guard(box);
        box.setChecked(true);
    }
    box.click();
    EXPECT_EQ(flags, (QList<bool>{true, false}));
}

} // namespace
