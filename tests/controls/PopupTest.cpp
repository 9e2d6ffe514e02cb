// The bound popup: the tags of its layout rows, the fill by tag, the write
// of the chosen tag, and filling its rows by code without a write.

#include "ControlsFixture.h"
#include "PopupRows.h"
#include "SignalCount.h"
#include "qlnPopup.h"

namespace {

// Takes one bound popup through its round trip: formWith builds a form from a layout spec, runs
// its opening and points it at a Scenes row; dbDisplayData turns the stored tag into a selected
// row, and selectRow turns a selected row back into an UPDATE. As selectRow is a plain
// setCurrentIndex, a change of index outside a fill counts as the writer's choice. Where a
// TableWriteLog is used, it starts after the form is opened, so it holds the writes of the step
// under test.
void selectRow(qlnPopup* p, int row) { p->setCurrentIndex(row); }

class Popup : public ControlsTest {
protected:
    // A form with one popup bound to Scenes.fcclimax, given its layout rows.
    std::unique_ptr<TestForm> formWith(const char* rows)
    {
        // The spec array is a member, so it outlives the form that a test holds in a local; a
        // second call in one test would overwrite it under the first form. No field is given, so
        // the control's name serves as the column.
        specs[0] = {.name = "fcclimax", .make = Make<qlnPopup>, .rect = {0, 0, 200, 22}, .text = rows,
                    .table = "Scenes"};
        auto f = std::make_unique<TestForm>(specs);
        FormBuilder::RunOpening(f.get());
        // The scene is set last and no fill is run here: a test that wants the stored value on
        // screen calls dbDisplayData itself.
        f->setCurrentSceneID(scene);
        return f;
    }
    // Without an argument an invalid QVariant is bound, whose number value is 0, so the scene
    // starts with no choice made.
    qint64 Scene(const QVariant& climax = {})
    {
        db.ExecuteSQL(QStringLiteral("INSERT INTO Scenes (caption, fcclimax) VALUES ('s', ?)"), {climax});
        return db.LastRowID();
    }

    ControlSpec specs[1];
    // Inserted while the fixture is constructed, after its base class, so the row is there before
    // a test body updates it or calls formWith.
    qint64 scene = Scene();
};

// A row's tag is its index plus offset(). The "--" in the first row makes the offset 0, so rows 0,
// 1, 2 carry 0, 1, 2 and a stored 2 shows "Coincidental".
TEST_F(Popup, AHeaderRowIsTaggedZeroAndTheChoicesFromOne)
{
    db.ExecuteSQL(QStringLiteral("UPDATE Scenes SET fcclimax=2 WHERE id=?"), {scene});
    auto f = formWith("-- Please select --\nCausal\nCoincidental");
    auto* p = f->get<qlnPopup>("fcclimax");
    EXPECT_EQ(p->offset(), 0);
    EXPECT_EQ((QList<qint64>{PopupRowTag(p, 0), PopupRowTag(p, 1), PopupRowTag(p, 2)}), (QList<qint64>{0, 1, 2}));
    TableWriteLog log;

    p->dbDisplayData();
    EXPECT_EQ(p->currentText(), QStringLiteral("Coincidental"));
    EXPECT_TRUE(log.writes().isEmpty());

    // The header is a choice like the others: selecting it stores its tag 0.
    selectRow(p, 0);
    EXPECT_EQ(log.valuesSet("Scenes", "fcclimax"), QList<QVariant>{0});
}

// With offset 1 the rows 0 and 1 carry tags 1 and 2. The scene has no choice stored, and as no row
// carries 0 the index becomes -1 instead of falling on the first choice.
TEST_F(Popup, WithoutAHeaderTheRowsAreTaggedFromOneAndZeroSelectsNone)
{
    auto f = formWith("Causal\nCoincidental");
    auto* p = f->get<qlnPopup>("fcclimax");
    EXPECT_EQ(p->offset(), 1);
    EXPECT_EQ(PopupRowTag(p, 0), 1);
    EXPECT_EQ(PopupRowTag(p, 1), 2);
    SignalCount noData(p, &qlnPopup::NoData);

    p->dbDisplayData();

    EXPECT_EQ(p->currentIndex(), -1);
    // The rows came from the layout, so the fill does not ask the form through NoData, even though
    // nothing matched.
    EXPECT_EQ(noData.count(), 0);
}

TEST_F(Popup, AHeaderMarkInTheMiddleOfTheFirstRowCountsToo)
{
    auto f = formWith("Choose -- one\nA");
    EXPECT_EQ(f->get<qlnPopup>("fcclimax")->offset(), 0);
}

TEST_F(Popup, WithoutLayoutRowsTheFormsRowsKeepTheirTagsAndEveryFillRaisesNoData)
{
    auto f = formWith(nullptr);
    auto* p = f->get<qlnPopup>("fcclimax");
    SignalCount changes(p, &qlnPopup::SelectionChanged);
    // These tags are given by the form and have no relation to the row index: 20 has to be found
    // on row 1.
    p->AddRow(QStringLiteral("ten"), 10);
    p->AddRow(QStringLiteral("twenty"), 20);
    EXPECT_EQ(p->currentIndex(), -1);
    EXPECT_EQ(changes.count(), 0);
    db.ExecuteSQL(QStringLiteral("UPDATE Scenes SET fcclimax=20 WHERE id=?"), {scene});
    SignalCount noData(p, &qlnPopup::NoData);

    p->dbDisplayData();
    p->dbDisplayData();

    EXPECT_EQ(p->currentText(), QStringLiteral("twenty"));
    // Two fills raise it twice, although the popup already had its rows at the first; a handler
    // that adds rows has to expect repeated calls.
    EXPECT_EQ(noData.count(), 2);
}

// QComboBox selects row 0 by itself when an empty box gets its first row. That happens twice here,
// at the first AddRow and again after RemoveAllPopupRows, and neither may pass for a choice, which
// would overwrite the stored tag.
TEST_F(Popup, FillingRowsByCodeNeverWritesThroughQtsFirstSelection)
{
    auto f = formWith(nullptr);
    auto* p = f->get<qlnPopup>("fcclimax");
    TableWriteLog log;
    SignalCount changes(p, &qlnPopup::SelectionChanged);

    p->AddRow(QStringLiteral("a"), 5);
    p->InsertRow(0, QStringLiteral("-- Select --"), 0);
    RemoveAllPopupRows(p);
    p->AddRow(QStringLiteral("b"), 6);

    EXPECT_EQ(p->currentIndex(), -1);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_TRUE(log.writes().isEmpty());
}

TEST_F(Popup, AFillRaisesSelectionChangedUnderTheFlagAndWritesNothing)
{
    db.ExecuteSQL(QStringLiteral("UPDATE Scenes SET fcclimax=1 WHERE id=?"), {scene});
    auto f = formWith("-- Please select --\nCausal");
    auto* p = f->get<qlnPopup>("fcclimax");
    QList<bool> flagDuringChange;
    // displayData() is read inside the handler because it is true only while the fill runs; this
    // is how a form tells a fill from a choice.
    QObject::connect(p, &qlnPopup::SelectionChanged, [&] { flagDuringChange << p->displayData(); });
    TableWriteLog log;

    p->dbDisplayData();

    EXPECT_EQ(flagDuringChange, QList<bool>{true});
    EXPECT_FALSE(p->displayData());
    EXPECT_TRUE(log.writes().isEmpty());
    // A choice after the fill must write again, which shows that the flag does not stay set and
    // block later writes.
    selectRow(p, 0);
    EXPECT_EQ(log.valuesSet("Scenes", "fcclimax"), QList<QVariant>{0});
}

TEST_F(Popup, AFillOrClearThatLandsOnTheSelectedRowStillReachesTheForm)
{
    db.ExecuteSQL(QStringLiteral("UPDATE Scenes SET fcclimax=1 WHERE id=?"), {scene});
    auto f = formWith("-- Please select --\nCausal");
    auto* p = f->get<qlnPopup>("fcclimax");
    p->dbDisplayData();
    QList<int> reached;
    QList<bool> flagDuringChange;
    QObject::connect(p, &qlnPopup::SelectionChanged, [&](int row) {
        reached << row;
        flagDuringChange << p->displayData();
    });
    {
        // The scope ends this log before the test's own UPDATE below.
        TableWriteLog log;
        p->dbDisplayData(); // the row shown already: QComboBox raises nothing
        p->ClearField(0);
        p->ClearField(0);
        EXPECT_TRUE(log.writes().isEmpty());
    }
    db.ExecuteSQL(QStringLiteral("UPDATE Scenes SET fcclimax=7 WHERE id=?"), {scene});
    TableWriteLog log;
    p->dbDisplayData(); // no row carries 7: none selected
    p->dbDisplayData(); // and none again

    // In order: the repeated fill on row 1, two clears to row 0, then two fills with the unmatched
    // 7. Three of the five leave the index as it was, where QComboBox is silent, so the popup has
    // to raise the signal itself.
    EXPECT_EQ(reached, (QList<int>{1, 0, 0, -1, -1}));
    EXPECT_EQ(flagDuringChange, (QList<bool>{true, true, true, true, true}));
    EXPECT_FALSE(p->displayData());
    EXPECT_TRUE(log.writes().isEmpty());
}

TEST_F(Popup, AStoredValueThatNoRowCarriesSelectsNoneAndTheNextChoiceWrites)
{
    db.ExecuteSQL(QStringLiteral("UPDATE Scenes SET fcclimax=9 WHERE id=?"), {scene});
    auto f = formWith("-- Please select --\nCausal");
    auto* p = f->get<qlnPopup>("fcclimax");
    TableWriteLog log;

    p->dbDisplayData();
    EXPECT_EQ(p->currentIndex(), -1);
    selectRow(p, 1);

    // The single value also shows that the fill left the unmatched 9 in the table; just the choice
    // replaced it.
    EXPECT_EQ(log.valuesSet("Scenes", "fcclimax"), QList<QVariant>{1});
}

TEST_F(Popup, OfTwoRowsWithTheSameTagTheOneNearerRowZeroIsSelected)
{
    auto f = formWith(nullptr);
    auto* p = f->get<qlnPopup>("fcclimax");
    p->AddRow(QStringLiteral("first"), 4);
    p->AddRow(QStringLiteral("second"), 4);
    db.ExecuteSQL(QStringLiteral("UPDATE Scenes SET fcclimax=4 WHERE id=?"), {scene});
    p->dbDisplayData();
    EXPECT_EQ(p->currentIndex(), 0);
}

TEST_F(Popup, WithNoCurrentRowItKeepsItsSelectionAndAChoiceWritesNothing)
{
    auto f = formWith("-- Please select --\nCausal\nCoincidental");
    auto* p = f->get<qlnPopup>("fcclimax");
    selectRow(p, 2);
    // An id of 0 means no current record, unlike the id of a deleted row: the choice below is
    // dropped without a message.
    f->setCurrentSceneID(0);
    TableWriteLog log;

    p->dbDisplayData();
    EXPECT_EQ(p->currentIndex(), 2);
    selectRow(p, 1);

    EXPECT_TRUE(log.writes().isEmpty());
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(Popup, ClearFieldSelectsTheRowWithoutWriting)
{
    db.ExecuteSQL(QStringLiteral("UPDATE Scenes SET fcclimax=2 WHERE id=?"), {scene});
    auto f = formWith("-- Please select --\nCausal\nCoincidental");
    auto* p = f->get<qlnPopup>("fcclimax");
    p->dbDisplayData();
    TableWriteLog log;

    p->ClearField(0);

    EXPECT_EQ(p->currentText(), QStringLiteral("-- Please select --"));
    EXPECT_FALSE(p->displayData());
    EXPECT_TRUE(log.writes().isEmpty());
    // Screen and record now differ: the next fill would select row 2 again.
    EXPECT_EQ(Column("Scenes", "fcclimax", scene).toLongLong(), 2);
}

// The spec names no table, and this popup has none to fall back on. The fill and the choice each
// report it, hence the same message twice, and the opening adds none.
TEST_F(Popup, TheClassDefaultOfAnEmptyTableIsReportedAtEveryFillAndChange)
{
    ControlSpec spec[] = {{.name = "povIDPerson", .make = Make<qlnPopup>, .rect = {0, 0, 10, 10}, .text = "-- x\nA"}};
    TestForm f(spec);
    FormBuilder::RunOpening(&f);
    auto* p = f.get<qlnPopup>("povIDPerson");
    TableWriteLog log;

    p->dbDisplayData();
    selectRow(p, 1);

    const QString m = QStringLiteral("Ooops - there are db-informations missing: povIDPerson");
    EXPECT_EQ(messages->texts(), (QStringList{m, m}));
    EXPECT_TRUE(log.writes().isEmpty());
}

TEST_F(Popup, TheBoundColumnIsQlnFldNameWhenSet)
{
    ControlSpec spec[] = {{.name = "popClimax", .make = Make<qlnPopup>, .rect = {0, 0, 10, 10}, .text = "-- x\nA\nB",
                           .table = "Scenes", .field = "fcclimax"}};
    TestForm f(spec);
    FormBuilder::RunOpening(&f);
    f.setCurrentSceneID(scene);
    TableWriteLog log;
    // Row 2 has tag 2 under the header, and it goes to the column from .field, not to one called
    // popClimax.
    selectRow(f.get<qlnPopup>("popClimax"), 2);
    EXPECT_EQ(log.valuesSet("Scenes", "fcclimax"), QList<QVariant>{2});
}

TEST_F(Popup, AFailedUpdateIsReportedAndTheChoiceStaysOnScreen)
{
    ControlSpec spec[] = {{.name = "nosuchcolumn", .make = Make<qlnPopup>, .rect = {0, 0, 10, 10}, .text = "-- x\nA",
                           .table = "Scenes"}};
    TestForm f(spec);
    FormBuilder::RunOpening(&f);
    f.setCurrentSceneID(scene);
    auto* p = f.get<qlnPopup>("nosuchcolumn");
    selectRow(p, 1);
    // ASSERT stops the test here if no message came, as first() needs a non-empty list.
    ASSERT_EQ(messages->texts().size(), 1);
    EXPECT_TRUE(messages->texts().first().startsWith(QStringLiteral("DB Error: ")));
    EXPECT_EQ(p->currentIndex(), 1);
}

} // namespace
