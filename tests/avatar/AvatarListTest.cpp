// The avatar list: which avatars of the idea it shows and in which order,
// its row cells and tags, its reselection of the current avatar, and the
// form's answer to a cleared selection and to another idea.

#include "AvatarFixture.h"
#include "SignalCount.h"
#include "ctChooseIdea.h"

namespace {

// Adds nothing to the fixture; it gives the list's tests a suite name of their own.
class AvatarList : public AvatarTest {};

TEST_F(AvatarList, ShowsTheIdeasAvatarsWithARoleAndASexInRoleOrder)
{
    // Stored in the order Zed, Ann, Bo but expected as Ann, Bo, Zed, which is Protagonist,
    // Antagonist, Mentor.
    const qint64 zed = AddAvatar(idea, QStringLiteral("Zed"), Shipped::Mentor, Shipped::Male);
    const qint64 ann = AddAvatar(idea, QStringLiteral("Ann"), Shipped::Protagonist, Shipped::Female,
                                 QStringLiteral("the crown"));
    const qint64 bo = AddAvatar(idea, QStringLiteral("Bo"), Shipped::Antagonist, Shipped::Male, QVariant());
    // From here on come the rows the list must leave out: a role or sex that is null, one whose id
    // 99 has no lookup row, and an avatar of another idea.
    AddAvatar(idea, QStringLiteral("No role"), QVariant(), Shipped::Female);
    AddAvatar(idea, QStringLiteral("Unknown role"), QVariant(qint64(99)), Shipped::Female);
    AddAvatar(idea, QStringLiteral("No sex"), Shipped::Mentor, QVariant());
    AddAvatar(idea, QStringLiteral("Unknown sex"), Shipped::Mentor, QVariant(qint64(99)));
    AddAvatar(InsertIdea(QStringLiteral("Another idea")), QStringLiteral("Elsewhere"), Shipped::Protagonist);
    open();

    QTreeWidget* lb = List(form.get());
    ASSERT_EQ(lb->headerItem()->columnCount(), 4);
    EXPECT_EQ((QStringList{lb->headerItem()->text(0), lb->headerItem()->text(1), lb->headerItem()->text(2),
                           lb->headerItem()->text(3)}),
              (QStringList{"Name", "Sex", "Role", "Want"}));
    ASSERT_EQ(names(), (QStringList{"Ann", "Bo", "Zed"}));
    // Bo's want was stored as null and shows as an empty cell. Zed was added without naming a
    // want, so his cell has the fixture's default.
    const QList<QStringList> cells = {
        {"Ann", "Female", "Protagonist", "the crown"},
        {"Bo", "Male", "Antagonist", ""},
        {"Zed", "Male", "Mentor", "a want"},
    };
    const QList<qint64> tags = {ann, bo, zed};
    for (int i = 0; i < 3; ++i) {
        QTreeWidgetItem* row = lb->topLevelItem(i);
        EXPECT_EQ((QStringList{row->text(0), row->text(1), row->text(2), row->text(3)}), cells.at(i));
        // The avatar's id travels as data on the first column; selecting a row relies on this tag
        // and not on the name.
        EXPECT_EQ(row->data(0, RowTagRole).toLongLong(), tags.at(i));
    }
    EXPECT_EQ(selected(), 0);
    EXPECT_EQ(form->AvatarID(), 0);
}

// The list is filled once as the form opens, and the form ends where it
// always did: the idea's avatars listed with none selected, no avatar
// shown, the first methodology's explanation, and the state's ids.
TEST_F(AvatarList, OpeningListsTheAvatarsOnceAndEndsOnNoAvatar)
{
    const qint64 ann = AddAvatar(idea, QStringLiteral("Ann"));
    AddAvatar(idea, QStringLiteral("Zed"), Shipped::Mentor, Shipped::Male);
    AddAvatar(InsertIdea(QStringLiteral("Other")), QStringLiteral("Theirs"));
    // Left current by a window closed before.
    AppState->CurrentAvatarID = ann;
    AppState->CurrentSceneID = 3;
    AppState->CurrentTPPCId = 5;
    TableWriteLog log;
    std::unique_ptr<RowsAdded> added;
    std::unique_ptr<RaisedKeys> keys;
    std::unique_ptr<SignalCount> selections;
    // The recorders need the form's widgets but must be in place before the list is filled, so
    // they are made in the callback that open() runs in between. That is also why they are
    // pointers.
    open([&] {
        added = std::make_unique<RowsAdded>(List(form.get())->model());
        keys = std::make_unique<RaisedKeys>(form.get());
        selections = std::make_unique<SignalCount>(form->ctAvatarList1(), &ctAvatarList::AvatarSelected);
    });

    EXPECT_EQ(names(), (QStringList{"Ann", "Zed"}));
    // Two avatars, two rows added. A second fill would end with the same names on screen but a
    // higher count here.
    EXPECT_EQ(added->count(), 2);
    EXPECT_EQ(selected(), 0);
    EXPECT_EQ(List(form.get())->currentItem(), nullptr);
    EXPECT_EQ(selections->count(), 0);
    // The order matters, since the last key raised is the one that stays in fld(): first the
    // avatar data, then an empty key, then methodology row 0 and at last row 1.
    EXPECT_EQ(keys->keys(),
              (QStringList{"AvatarData", "", "0||CharacterMethodology", "1||CharacterMethodology"}));
    EXPECT_EQ(form->fld(), QStringLiteral("1||CharacterMethodology"));
    EXPECT_EQ(form->AvatarID(), 0);
    // The avatar id is not named in the expected context and so takes its default, while the idea,
    // scene and TPPC ids must match the state.
    EXPECT_EQ(form->recordContext(), (RecordContext{.CurrentProjectID = idea, .CurrentSceneID = 3, .CurrentTPPCId = 5}));
    EXPECT_EQ(AppState->CurrentProjectID, idea);
    EXPECT_EQ(AppState->CurrentAvatarID, 0);
    EXPECT_EQ(AppState->CurrentSceneID, 3);
    EXPECT_EQ(AppState->CurrentTPPCId, 5);
    EXPECT_EQ(form->btnAction()->text(), QStringLiteral("Add avatar!"));
    EXPECT_FALSE(form->btnDelete()->isEnabled());
    EXPECT_EQ(form->AvatarName()->text(), QString());
    EXPECT_TRUE(log.writes().isEmpty());
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(AvatarList, ARefillSelectsTheCurrentAvatarOnlyWhenItIsListedAndRaisesOnlyThen)
{
    const qint64 mine = AddAvatar(idea, QStringLiteral("Mine"));
    const qint64 other = AddAvatar(InsertIdea(QStringLiteral("Other")), QStringLiteral("Theirs"));
    // A list on its own, without the form, so the idea has to be set by hand before ShowAvatars()
    // can know whose avatars to read.
    ctAvatarList list;
    list.setCurrentProjectID(idea);
    SignalCount raised(&list, &ctAvatarList::AvatarSelected);

    list.setCurrentAvatarID(mine);
    list.ShowAvatars();
    EXPECT_EQ(raised.count(), 1);
    ASSERT_EQ(list.lbAvatar()->selectedItems().size(), 1);
    EXPECT_EQ(list.lbAvatar()->selectedItems().first()->data(0, RowTagRole).toLongLong(), mine);
    EXPECT_EQ(list.recordContext().CurrentAvatarID, mine);
    EXPECT_EQ(AppState->CurrentAvatarID, mine);

    // Another idea's avatar, a deleted one and none: nothing selected, nothing raised.
    for (qint64 current : {other, qint64(4711), qint64(0)}) {
        // The counter still holds the signal of the refill before; without the reset the check for
        // 0 would fail in the first round.
        raised.reset();
        list.setCurrentAvatarID(current);
        list.ShowAvatars();
        EXPECT_EQ(raised.count(), 0) << current;
        EXPECT_TRUE(list.lbAvatar()->selectedItems().isEmpty()) << current;
        // The refill itself worked: "Mine" is listed, it is just not selected.
        EXPECT_EQ(list.lbAvatar()->topLevelItemCount(), 1);
    }
}

TEST_F(AvatarList, ClearingTheSelectionMakesNoAvatarCurrentAndEmptiesTheForm)
{
    const qint64 a = AddAvatar(idea, QStringLiteral("Ann"));
    open();
    choose(a);
    ASSERT_EQ(form->AvatarName()->text(), QStringLiteral("Ann"));
    // No avatar id is set here. The cleared selection alone has to reach the list's context, the
    // program's state, the form's id, its fields and the button caption.
    List(form.get())->clearSelection();
    EXPECT_EQ(contextAvatar(), 0);
    EXPECT_EQ(AppState->CurrentAvatarID, 0);
    EXPECT_EQ(form->AvatarID(), 0);
    EXPECT_EQ(form->AvatarName()->text(), QString());
    EXPECT_EQ(form->btnAction()->text(), QStringLiteral("Add avatar!"));
}

TEST_F(AvatarList, AnotherIdeaChosenClearsTheFormAndListsThatIdeasAvatars)
{
    const qint64 other = InsertIdea(QStringLiteral("A Second Story"));
    AddAvatar(other, QStringLiteral("Second"));
    const qint64 a = AddAvatar(idea, QStringLiteral("Ann"));
    open();
    choose(a);
    // Makes sure the button was enabled at first, so that finding it disabled after the change of
    // idea means something.
    ASSERT_TRUE(form->btnPrintAvatar()->isEnabled());
    QComboBox* ideas = form->ctChooseIdea1()->popIdea();

    ideas->setCurrentIndex(int(PopupIndexOfRowTag(ideas, other)));

    EXPECT_EQ(messages->texts(), QStringList{"Current project has been changed."});
    EXPECT_EQ(AppState->CurrentProjectID, other);
    EXPECT_EQ(form->recordContext().CurrentProjectID, other);
    EXPECT_EQ(names(), QStringList{"Second"});
    EXPECT_EQ(selected(), 0);
    EXPECT_EQ(form->AvatarID(), 0);
    EXPECT_EQ(contextAvatar(), 0);
    EXPECT_EQ(AppState->CurrentAvatarID, 0);
    EXPECT_EQ(form->AvatarName()->text(), QString());
    EXPECT_FALSE(form->btnPrintAvatar()->isEnabled());
    EXPECT_FALSE(form->btnDelete()->isEnabled());
}

TEST_F(AvatarList, AFailedReadIsReportedAndLeavesTheListEmptyAndNothingSelected)
{
    const qint64 a = AddAvatar(idea, QStringLiteral("Ann"));
    open();
    choose(a);
    // Dropped after the opening, when the role popup has already been filled, so that the single
    // error expected below comes from the refill of the list.
    db.ExecuteSQL(QStringLiteral("DROP TABLE AvatarRole"));
    form->setAvatarID(0);
    form->ctAvatarList1()->ShowAvatars();
    EXPECT_EQ(messages->texts(), QStringList{"Error: no such table: AvatarRole"});
    EXPECT_EQ(List(form.get())->topLevelItemCount(), 0);
    EXPECT_EQ(selected(), 0);
}

} // namespace
