// The valence popups of the avatar form: their rows from the item tables,
// their description, and the refusal of an item that another member of
// the same array on the same form shows.

#include "ControlsFixture.h"
#include "PopupRows.h"
#include "SignalCount.h"
#include "popValence.h"

namespace {

// Builds a five-popup form over one Avatar row and a small set of items, then selects items by
// index as a user would. The checks look at the three results of a selection: the row shown, the
// message given and the values written to the Avatar column. Each TableWriteLog is made just
// before the step under test, so earlier writes stay out of it. Whether a choice is refused
// depends on the popups of the form, so the order in which its members are set matters in each
// test.
void breakDown(QWidget* w) { static_cast<popValence*>(w)->setTableItemValues(QStringLiteral("BreakDownReactionTime")); }
void factorTwo(QWidget* w) { static_cast<popValence*>(w)->setFactor(2); }

// Two members of ExternalSource, one of InternalSource, two of BreakDownRT.
const ControlSpec kForm[] = {
    {.name = "ExternalSource", .make = Make<popValence>, .rect = {0, 0, 150, 22}, .table = "Avatar",
     .field = "ExternalSourceEnabling", .index = 0, .init = factorTwo},
    {.name = "ExternalSource", .make = Make<popValence>, .rect = {0, 30, 150, 22}, .table = "Avatar",
     .field = "ExternalSourceRedirecting", .index = 1},
    {.name = "InternalSource", .make = Make<popValence>, .rect = {0, 60, 150, 22}, .table = "Avatar",
     .field = "InternalSourcePerspectival", .index = 0},
    {.name = "BreakDownRT", .make = Make<popValence>, .rect = {200, 0, 150, 22}, .table = "Avatar",
     .field = "BDRTNovFreeze", .index = 0, .init = breakDown},
    {.name = "BreakDownRT", .make = Make<popValence>, .rect = {200, 30, 150, 22}, .table = "Avatar",
     .field = "BDRTFreezeFlight", .index = 1, .init = breakDown},
};

// Compared word for word with the collected messages, so a change of the text in the popup has to
// be made here too.
const QString kInUse = QStringLiteral("This value is already in use. Please use another value.");

class Valence : public ControlsTest {
protected:
    // The items are picked for their ties: Hope and Trust share 3 points, and Nothing has 0, the
    // tag that the Select row has too. Only ExternalSourceEnabling gets a description.
    void SetUp() override
    {
        // Items of the test's own in place of the shipped ones.
        db.ExecuteScript(QStringLiteral(
            "DELETE FROM BeatsValenceItems; DELETE FROM BreakDownReactionTime; DELETE FROM BeatsItems;"
            "INSERT INTO BeatsValenceItems (id, caption, points) VALUES (1, 'Hope', 3), (2, 'Fear', 1), "
            "(3, 'Trust', 3), (4, 'Nothing', 0);"
            "INSERT INTO BreakDownReactionTime (id, caption) VALUES (1, 'Quick'), (2, 'Slow');"
            "INSERT INTO BeatsItems (fldName, description) VALUES ('ExternalSourceEnabling', 'Enabling: @value');"
            "INSERT INTO Avatar (AvatarName) VALUES ('Mara');"));
        // Must directly follow the script, whose last INSERT is the avatar; another insert in
        // between would give a different id.
        avatar = db.LastRowID();
    }
    // Each call makes a form of its own on the same avatar, so a test can hold two open at once.
    // The caller owns the form and ends it by letting go of the pointer.
    std::unique_ptr<TestForm> openForm()
    {
        auto f = std::make_unique<TestForm>(kForm);
        f->setCurrentAvatarID(avatar);
        FormBuilder::RunOpening(f.get());
        return f;
    }
    static popValence* member(TestForm& f, const char* name, int index) { return f.get<popValence>(name, index); }

    qint64 avatar = 0;
};

TEST_F(Valence, OpensWithSelectFirstAndTheItemsTaggedByPointsOrId)
{
    // Started before the form is made, so a write caused by the opening itself would show up here.
    TableWriteLog log;
    auto f = openForm();
    popValence* ext = member(*f, "ExternalSource", 0);
    popValence* bd = member(*f, "BreakDownRT", 0);

    // Four items and the Select row in front of them.
    ASSERT_EQ(ext->count(), 5);
    EXPECT_EQ(ext->itemText(0), QStringLiteral("-- Select --"));
    EXPECT_EQ(ext->currentIndex(), 0);
    // Tags are points here, not ids: Fear has id 2 but tag 1. Nothing ends up with tag 0 like
    // Select, so a tag of 0 does not tell the two apart.
    EXPECT_EQ((QList<qint64>{PopupRowTag(ext, 0), PopupRowTag(ext, 1), PopupRowTag(ext, 2), PopupRowTag(ext, 4)}),
              (QList<qint64>{0, 3, 1, 0}));
    // BreakDownReactionTime is filled without points, so its rows carry the id: Slow, in row 2,
    // has tag 2.
    EXPECT_EQ(PopupRowTag(bd, 2), 2);
    // The placeholder stays in the text as stored; the popup does not put a value in its place.
    EXPECT_EQ(ext->Description(), QStringLiteral("Enabling: @value"));
    EXPECT_EQ(member(*f, "ExternalSource", 1)->Description(), QString());
    EXPECT_EQ(ext->Factor(), 2);
    EXPECT_TRUE(log.writes().isEmpty());
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(Valence, TheOpeningSelectionReachesTheForm)
{
    // Built by hand instead of with openForm, because the counter must be connected after the
    // popups exist and before the opening runs.
    auto f = std::make_unique<TestForm>(kForm);
    SignalCount changed(member(*f, "ExternalSource", 0), &popValence::SelectionChanged);
    FormBuilder::RunOpening(f.get());
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(Valence, AnItemAnotherMemberShowsIsRefusedAndTheColumnEndsWithZero)
{
    auto f = openForm();
    member(*f, "ExternalSource", 0)->setCurrentIndex(1); // Hope
    // Begins after the first member has taken Hope, so what it holds comes from the second
    // member's attempt.
    TableWriteLog log;

    member(*f, "ExternalSource", 1)->setCurrentIndex(1);

    EXPECT_EQ(messages->texts(), QStringList{kInUse});
    EXPECT_EQ(member(*f, "ExternalSource", 1)->currentText(), QStringLiteral("-- Select --"));
    // The refused choice does reach the column: Hope's 3 is written first, then 0 twice as the
    // popup goes back to Select. The order is the point, since the last write is what the row
    // keeps.
    EXPECT_EQ(log.valuesSet("Avatar", "ExternalSourceRedirecting"), (QList<QVariant>{3, 0, 0}));
    EXPECT_EQ(Column("Avatar", "ExternalSourceRedirecting", avatar).toLongLong(), 0);
}

TEST_F(Valence, TheSameItemIsAllowedInAnotherArrayInTheBreakDownTablesAndForSelect)
{
    auto f = openForm();
    member(*f, "ExternalSource", 0)->setCurrentIndex(1);
    // Same item table and same item as ExternalSource, but another control name, hence another
    // array.
    member(*f, "InternalSource", 0)->setCurrentIndex(1);
    member(*f, "BreakDownRT", 0)->setCurrentIndex(1);
    member(*f, "BreakDownRT", 1)->setCurrentIndex(1);
    // Both members now stand on Select. The last step of the second member repeats this from the
    // other side, coming back from Fear.
    member(*f, "ExternalSource", 0)->setCurrentIndex(0);
    member(*f, "ExternalSource", 1)->setCurrentIndex(2);
    member(*f, "ExternalSource", 1)->setCurrentIndex(0);
    EXPECT_TRUE(messages->texts().isEmpty());
    EXPECT_EQ(Column("Avatar", "BDRTFreezeFlight", avatar).toLongLong(), 1);
}

TEST_F(Valence, ItemsWithEqualPointsAreNoConflictAndReloadAsTheFirstOfThem)
{
    auto f = openForm();
    member(*f, "ExternalSource", 0)->setCurrentIndex(1); // Hope, 3
    // The comparison goes by item, not by tag; comparing the 3s would refuse this choice.
    member(*f, "ExternalSource", 1)->setCurrentIndex(3); // Trust, 3
    EXPECT_TRUE(messages->texts().isEmpty());

    // The column holds only 3, so the reload takes the first row with that tag, row 1, and Trust
    // in row 3 is lost.
    member(*f, "ExternalSource", 1)->dbDisplayData();
    EXPECT_EQ(member(*f, "ExternalSource", 1)->currentText(), QStringLiteral("Hope"));
}

TEST_F(Valence, AFillNeverGivesTheDuplicateMessage)
{
    // Puts the same points into both columns behind the popups' backs, a state that choosing Hope
    // twice would not leave.
    db.ExecuteSQL(QStringLiteral("UPDATE Avatar SET ExternalSourceEnabling=3, ExternalSourceRedirecting=3 WHERE id=?"),
                  {avatar});
    auto f = openForm();
    f->DisplayQLNData();
    EXPECT_EQ(member(*f, "ExternalSource", 1)->currentText(), QStringLiteral("Hope"));
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(Valence, WithoutACurrentAvatarADuplicateIsStillRefusedButNothingIsWritten)
{
    auto f = openForm();
    // Cleared only after the opening, so the rows are filled but a selection has no avatar to be
    // stored for.
    f->setCurrentAvatarID(0);
    member(*f, "ExternalSource", 0)->setCurrentIndex(2);
    TableWriteLog log;

    member(*f, "ExternalSource", 1)->setCurrentIndex(2);

    EXPECT_EQ(messages->texts(), QStringList{kInUse});
    EXPECT_EQ(member(*f, "ExternalSource", 1)->currentIndex(), 0);
    EXPECT_TRUE(log.writes().isEmpty());
}

TEST_F(Valence, OnlyThePopupsOfTheSameOpenFormTakePart)
{
    auto first = openForm();
    member(*first, "ExternalSource", 1)->setCurrentIndex(1);
    auto second = openForm();
    member(*second, "ExternalSource", 0)->setCurrentIndex(1);
    EXPECT_TRUE(messages->texts().isEmpty());

    // A copy of the list, taken while both forms live. After the reset just its size is used, as
    // half of its pointers belong to the form that is gone.
    const QList<popValence*> before = popValence::pop();
    first.reset();
    for (popValence* p : popValence::pop())
        EXPECT_EQ(p->window(), second.get());
    // Five is the number of entries in kForm, so it changes with that table.
    EXPECT_EQ(popValence::pop().size(), before.size() - 5);

    // The second form's first member still shows Hope, so the check works on after the other
    // form's popups have left the list.
    member(*second, "ExternalSource", 1)->setCurrentIndex(1);
    EXPECT_EQ(messages->texts(), QStringList{kInUse});
}

TEST_F(Valence, AnEmptyItemTableLeavesOnlySelect)
{
    // Emptied before the form is made, so no popup has read the items yet.
    db.ExecuteSQL(QStringLiteral("DELETE FROM BeatsValenceItems"));
    auto f = openForm();
    EXPECT_EQ(member(*f, "ExternalSource", 0)->count(), 1);
}

TEST_F(Valence, AMissingItemTableIsReportedAndSelectStaysSelected)
{
    // A form of one popup, so that the single message expected below can come from this table
    // alone.
    ControlSpec spec[] = {{.name = "popTime", .make = Make<popValence>, .rect = {0, 0, 10, 10}, .table = "Avatar",
                           .field = "TimePotential", .index = 0,
                           .init = [](QWidget* w) { static_cast<popValence*>(w)->setTableItemValues("NoSuchItems"); }}};
    TestForm f(spec);
    FormBuilder::RunOpening(&f);
    // Has to stop the test on failure, since first() must not be called on an empty list.
    ASSERT_EQ(messages->texts().size(), 1);
    EXPECT_TRUE(messages->texts().first().startsWith(QStringLiteral("Error: ")));
    EXPECT_EQ(f.get<popValence>("popTime")->currentIndex(), 0);
}

} // namespace
