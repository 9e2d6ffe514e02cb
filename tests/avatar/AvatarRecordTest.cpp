// The avatar record: adding, changing and deleting an avatar's data, the
// refusal of missing data, the two lookup popups, and what a failed or
// vain write leaves in the form and in the database.

#include "AvatarFixture.h"
#include "WidgetDriver.h"

#include <QSet>

#include <functional>

namespace {

// Adds two helpers to the fixture: one finds the id of a lone avatar row, the other checks the
// state in which the form shows no avatar.
class AvatarRecord : public AvatarTest {
protected:
    // Gives -1 when the table is empty or has several rows, so a caller that checks for an id
    // above 0 also learns that exactly one row was stored.
    qint64 onlyAvatarId() const
    {
        const DbRowSet rs = db.SelectSQL(QStringLiteral("SELECT id FROM Avatar"));
        return rs.rowCount() == 1 ? rs.first().int64(0) : -1;
    }
    // The no-avatar state with empty data fields.
    void expectEmptyForm() const
    {
        // The form's id, the context and the program's state are separate values that can
        // disagree, so each is checked. A delete or update that resets just one would leave later
        // writes keyed on an old avatar.
        EXPECT_EQ(form->AvatarID(), 0);
        EXPECT_EQ(contextAvatar(), 0);
        EXPECT_EQ(AppState->CurrentAvatarID, 0);
        EXPECT_EQ(form->btnAction()->text(), QStringLiteral("Add avatar!"));
        EXPECT_FALSE(form->btnDelete()->isEnabled());
        EXPECT_FALSE(form->btnCopyAvatar()->isEnabled());
        EXPECT_FALSE(form->btnPrintAvatar()->isEnabled());
        for (const QLineEdit* field :
             {form->AvatarName(), form->AvatarAge(), form->AvatarWant(), form->AvatarNeed(), form->AvatarDesire()})
            EXPECT_EQ(field->text(), QString()) << field->objectName().toStdString();
        // Index -1 means that nothing is chosen; index 0 would be the first role, offered as if
        // the user had picked it.
        EXPECT_EQ(form->AvatarRole_id()->currentIndex(), -1);
        EXPECT_EQ(form->AvatarSex_id()->currentIndex(), -1);
        EXPECT_EQ(selected(), 0);
    }
};

TEST_F(AvatarRecord, AddStoresOneRowOfTheFormsIdeaWithItsOwnIdAsOriginAndShowsItSelected)
{
    AddAvatar(idea, QStringLiteral("Ann"), Shipped::Protagonist);
    // Role id 8 sorts behind the Mentor that type() enters by default, so the new avatar belongs
    // between Ann and Zed and not at the end.
    AddAvatar(idea, QStringLiteral("Zed"), QVariant(qint64(8)));
    open();
    const qint64 before = Count(QStringLiteral("Avatar"));
    type();
    press();

    ASSERT_EQ(Count(QStringLiteral("Avatar")), before + 1);
    const DbRow row = db.SelectSQL(QStringLiteral("SELECT * FROM Avatar WHERE AvatarName='Mara'")).first();
    const qint64 id = row.int64("id");
    EXPECT_EQ(row.int64("Idea_id"), idea);
    // An avatar made from scratch is its own origin. The id is known only once the row is
    // inserted, so this column is filled by a second write.
    EXPECT_EQ(row.int64("idOrigin"), id);
    EXPECT_EQ(row.int64("AvatarRole_id"), Shipped::Mentor);
    EXPECT_EQ(row.int64("AvatarSex_id"), Shipped::Female);
    EXPECT_EQ(row.text("AvatarAge"), QStringLiteral("about forty"));
    EXPECT_EQ(row.text("AvatarWant"), QStringLiteral("the lighthouse back"));
    EXPECT_EQ(row.text("AvatarNeed"), QStringLiteral("to forgive her brother"));
    EXPECT_EQ(row.text("AvatarDesire"), QStringLiteral("peace"));

    // Listed at its place in role order, selected and shown.
    EXPECT_EQ(names(), (QStringList{"Ann", "Mara", "Zed"}));
    // An add leaves the new avatar selected and shown, and the button turns to updating it, so a
    // second press would not add another row.
    EXPECT_EQ(selected(), id);
    EXPECT_EQ(form->AvatarID(), id);
    EXPECT_EQ(contextAvatar(), id);
    EXPECT_EQ(AppState->CurrentAvatarID, id);
    EXPECT_EQ(form->btnAction()->text(), QStringLiteral("Update avatar!"));
    EXPECT_TRUE(form->btnDelete()->isEnabled());
    EXPECT_TRUE(form->btnCopyAvatar()->isEnabled());
    EXPECT_TRUE(form->btnPrintAvatar()->isEnabled());
    EXPECT_EQ(form->AvatarName()->text(), QStringLiteral("Mara"));
    EXPECT_EQ(form->AvatarRole_id()->currentText(), QStringLiteral("Mentor"));
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(AvatarRecord, EachOfTheFiveRequiredFieldsMissingRefusesTheAddAndWritesNothing)
{
    // Each entry empties one field. The lambdas capture nothing and so convert to plain function
    // pointers. Need and desire are not in the list because they may stay empty.
    const QList<QPair<const char*, void (*)(ctAvatar*)>> missing = {
        {"name", [](ctAvatar* f) { f->AvatarName()->clear(); }},
        {"role", [](ctAvatar* f) { f->AvatarRole_id()->setCurrentIndex(-1); }},
        {"sex", [](ctAvatar* f) { f->AvatarSex_id()->setCurrentIndex(-1); }},
        {"age", [](ctAvatar* f) { f->AvatarAge()->clear(); }},
        {"want", [](ctAvatar* f) { f->AvatarWant()->clear(); }},
    };
    open();
    const QStringList before = Snapshot();
    for (const auto& [field, blank] : missing) {
        SCOPED_TRACE(field);
        messages->clear();
        // Fills in everything again, the field blanked in the round before included, so that
        // exactly one is missing at the press.
        type();
        blank(form.get());
        press();
        ASSERT_EQ(messages->texts(), QStringList{"Ooops - missing data!"});
        EXPECT_EQ(messages->messages().at(0).explanation,
                  QStringLiteral("Please fill at least Name, Role, Sex, Age and Want."));
        // Compares the whole snapshot, so a partly stored avatar would show as well as a complete
        // one.
        EXPECT_EQ(Snapshot(), before);
        // A refusal keeps what was typed; the user has to supply just the missing field.
        EXPECT_EQ(form->AvatarNeed()->text(), QStringLiteral("to forgive her brother"));
        EXPECT_EQ(form->btnAction()->text(), QStringLiteral("Add avatar!"));
    }
}

TEST_F(AvatarRecord, NeedAndDesireMayStayEmptyAndAnyAgeOrABlankNameCounts)
{
    open();
    // Role, sex and want keep the defaults of type(). The name is a single blank, which counts as
    // filled in and is stored untrimmed, and the age is free text, not a number.
    type({.name = QStringLiteral(" "), .age = QStringLiteral("late thirties, or so"), .need = {}, .desire = {}});
    press();
    EXPECT_TRUE(messages->texts().isEmpty());
    const qint64 id = onlyAvatarId();
    ASSERT_GT(id, 0);
    EXPECT_EQ(Column(QStringLiteral("Avatar"), QStringLiteral("AvatarName"), id), QVariant(QStringLiteral(" ")));
    EXPECT_EQ(Column(QStringLiteral("Avatar"), QStringLiteral("AvatarAge"), id),
              QVariant(QStringLiteral("late thirties, or so")));
    EXPECT_EQ(Column(QStringLiteral("Avatar"), QStringLiteral("AvatarNeed"), id), QVariant(QString()));
}

TEST_F(AvatarRecord, RoleAndSexStartWithNoSelectionAndHaveNoneAfterTheFormIsCleared)
{
    const qint64 a = AddAvatar(idea, QStringLiteral("Ann"));
    open();
    EXPECT_EQ(form->AvatarRole_id()->currentIndex(), -1);
    EXPECT_EQ(form->AvatarSex_id()->currentIndex(), -1);
    // A press without choosing them is refused.
    form->AvatarName()->setText(QStringLiteral("New"));
    // The three required texts are filled, so only the missing role and sex can cause the refusal.
    form->AvatarAge()->setText(QStringLiteral("9"));
    form->AvatarWant()->setText(QStringLiteral("w"));
    press();
    EXPECT_EQ(messages->texts(), QStringList{"Ooops - missing data!"});

    choose(a);
    ASSERT_EQ(form->AvatarRole_id()->currentText(), QStringLiteral("Protagonist"));
    // The writer clears the list's selection.
    List(form.get())->clearSelection();
    // Clearing the selection must also take the popups back to no choice; otherwise Ann's role and
    // sex would silently go into the next avatar.
    expectEmptyForm();
}

TEST_F(AvatarRecord, TheLookupPopupsListTheirTableInIdOrderTaggedWithTheIdAndChooseNothing)
{
    // A row of the test's own shows that the popup is read from the table. Its id of 90 puts it at
    // the end, where it is looked for below.
    db.ExecuteSQL(QStringLiteral("INSERT INTO AvatarSex (id, caption) VALUES (90, 'Zebra-striped')"));
    open();
    for (QComboBox* popup : {form->AvatarRole_id(), form->AvatarSex_id()}) {
        const QString table = popup == form->AvatarRole_id() ? QStringLiteral("AvatarRole") : QStringLiteral("AvatarSex");
        SCOPED_TRACE(table.toStdString());
        const DbRowSet rows = db.SelectSQL(QStringLiteral("SELECT id, caption FROM %1 ORDER BY id").arg(table));
        ASSERT_EQ(popup->count(), rows.rowCount());
        for (int i = 0; i < rows.rowCount(); ++i) {
            EXPECT_EQ(popup->itemText(i), rows.row(i).text(1));
            // The tag ties a popup row to its database id, since positions and ids need not agree:
            // the row with id 90 does not stand at position 90.
            EXPECT_EQ(PopupRowTag(popup, i), rows.row(i).int64(0));
        }
        // A QComboBox makes its first item current when it is filled from empty, so the selection
        // has to be undone after the fill.
        EXPECT_EQ(popup->currentIndex(), -1);
    }
    EXPECT_EQ(form->AvatarSex_id()->itemText(form->AvatarSex_id()->count() - 1), QStringLiteral("Zebra-striped"));
}

TEST_F(AvatarRecord, AFailedLookupReadIsReportedAndTheOtherPopupStillFills)
{
    // The popups are filled while the form opens, so the table must go before that.
    db.ExecuteSQL(QStringLiteral("DROP TABLE AvatarSex"));
    open();
    // Asks whether the message is among those shown, which leaves room for other reads of the same
    // table to fail and report too.
    EXPECT_TRUE(messages->texts().contains(QStringLiteral("Error: no such table: AvatarSex")));
    EXPECT_EQ(form->AvatarSex_id()->count(), 0);
    EXPECT_GT(form->AvatarRole_id()->count(), 0);
}

TEST_F(AvatarRecord, UpdateWritesExactlyTheSevenColumnsAndReturnsToTheEmptyForm)
{
    const qint64 a = AddAvatar(idea, QStringLiteral("Ann"));
    // Notes and ExternalSourceEnabling lie outside the seven columns the button saves; their
    // values are checked again after the update.
    Set(a, QStringLiteral("AvatarNotes"), QStringLiteral("kept notes"));
    Set(a, QStringLiteral("ExternalSourceEnabling"), 2);
    open();
    choose(a);
    type({.name = QStringLiteral("Anna"), .role = Shipped::Antagonist, .sex = Shipped::Male});
    // Started after the typing, so the log holds the writes of the press alone.
    TableWriteLog log;
    press();

    QSet<QString> columns;
    for (const LoggedWrite& w : log.writes()) {
        EXPECT_EQ(w.op, QStringLiteral("UPDATE"));
        EXPECT_EQ(w.id, a);
        columns << w.column;
    }
    // A set, because neither the order of the columns nor a column logged twice matters; a missing
    // or an additional one does.
    EXPECT_EQ(columns, (QSet<QString>{"AvatarName", "AvatarRole_id", "AvatarSex_id", "AvatarAge", "AvatarWant",
                                      "AvatarNeed", "AvatarDesire"}));
    const DbRow row = db.SelectSQL(QStringLiteral("SELECT * FROM Avatar WHERE id=?"), {a}).first();
    EXPECT_EQ(row.text("AvatarName"), QStringLiteral("Anna"));
    EXPECT_EQ(row.int64("AvatarRole_id"), Shipped::Antagonist);
    EXPECT_EQ(row.int64("AvatarSex_id"), Shipped::Male);
    EXPECT_EQ(row.text("AvatarDesire"), QStringLiteral("peace"));
    EXPECT_EQ(row.text("AvatarNotes"), QStringLiteral("kept notes"));
    EXPECT_EQ(row.int64("ExternalSourceEnabling"), 2);

    // Unlike an add, which goes on showing the new avatar, an update ends in the empty form, ready
    // for the next one.
    expectEmptyForm();
    EXPECT_EQ(names(), QStringList{"Anna"});
    EXPECT_EQ(List(form.get())->topLevelItem(0)->text(2), QStringLiteral("Antagonist"));
    EXPECT_TRUE(messages->texts().isEmpty());
}

// A save of an avatar that another window deleted must not look like a save.
TEST_F(AvatarRecord, UpdatingAnAvatarThatNoLongerExistsSaysSoAndKeepsTheTextsForAnAdd)
{
    const qint64 gone = AddAvatar(idea, QStringLiteral("Gone"));
    const qint64 other = AddAvatar(idea, QStringLiteral("Other"));
    Set(gone, QStringLiteral("AvatarNotes"), QStringLiteral("notes of the gone one"));
    open();
    choose(gone);
    // Deleted behind the form's back: it still holds this id and offers to update it. An UPDATE
    // that matches no row is no error in SQL, so the form has to notice by other means.
    db.ExecuteSQL(QStringLiteral("DELETE FROM Avatar WHERE id=?"), {gone});
    type({.name = QStringLiteral("Mine")});
    // Taken after the deletion, so it is the state the press must leave unchanged.
    const QStringList before = Snapshot();
    TableWriteLog log;

    press();

    EXPECT_EQ(messages->texts(), QStringList{"Ooops - this avatar no longer exists!"});
    EXPECT_TRUE(log.writes().isEmpty());
    EXPECT_EQ(Snapshot(), before);
    // The id is given up but the typed data stays, so expectEmptyForm() does not fit here. With no
    // id the next press is an add.
    EXPECT_EQ(form->AvatarID(), 0);
    EXPECT_EQ(contextAvatar(), 0);
    EXPECT_EQ(AppState->CurrentAvatarID, 0);
    EXPECT_EQ(form->btnAction()->text(), QStringLiteral("Add avatar!"));
    EXPECT_FALSE(form->btnDelete()->isEnabled());
    EXPECT_EQ(form->AvatarName()->text(), QStringLiteral("Mine"));
    EXPECT_EQ(form->AvatarRole_id()->currentText(), QStringLiteral("Mentor"));
    EXPECT_EQ(form->AvatarWant()->text(), QStringLiteral("the lighthouse back"));
    // The notes belonged to the deleted row and were not typed as part of this record, so they go.
    EXPECT_EQ(Control<QPlainTextEdit>(form.get(), QStringLiteral("AvatarNotes"))->toPlainText(), QString());
    EXPECT_EQ(names(), QStringList{"Other"});
    EXPECT_EQ(selected(), 0);

    messages->clear();
    press();
    EXPECT_TRUE(messages->texts().isEmpty());
    // The texts kept from the failed update are now stored as a new avatar, with the role still
    // chosen in the popup.
    EXPECT_EQ(Count(QStringLiteral("Avatar"), QStringLiteral("AvatarName='Mine' AND AvatarRole_id=?"), {Shipped::Mentor}),
              1);
    EXPECT_EQ(Column(QStringLiteral("Avatar"), QStringLiteral("AvatarName"), other), QVariant(QStringLiteral("Other")));
    EXPECT_EQ(form->btnAction()->text(), QStringLiteral("Update avatar!"));
}

TEST_F(AvatarRecord, AnAvatarDeletedElsewherePickedFromTheListIsToldAndTheListNoLongerOffersIt)
{
    const qint64 gone = AddAvatar(idea, QStringLiteral("Gone"));
    const qint64 other = AddAvatar(idea, QStringLiteral("Other"));
    open();
    ASSERT_EQ(names(), (QStringList{"Gone", "Other"}));
    // Another avatar window deletes it; this list is not refilled yet.
    db.ExecuteSQL(QStringLiteral("DELETE FROM Avatar WHERE id=?"), {gone});
    const QStringList before = Snapshot();

    // The row is still in the list but no longer in the table, so the loss comes to light when the
    // form loads the avatar.
    choose(gone);

    EXPECT_EQ(messages->textsWithExplanations(),
              (MessageBoxes{{"Ooops - this avatar no longer exists!", "It may have been deleted in another window."}}));
    // The list has been read again as part of the answer, so the same dead row cannot be picked
    // twice.
    EXPECT_EQ(names(), QStringList{"Other"});
    expectEmptyForm();
    // Typing into the form stores nothing and asks for no row.
    TypeText(form->AvatarName(), QStringLiteral("x"));
    // With no current avatar, a keystroke in a field has no row to go to and must not create one.
    EXPECT_EQ(Snapshot(), before);
    choose(other);
    EXPECT_EQ(form->AvatarName()->text(), QStringLiteral("Other"));
    EXPECT_EQ(form->btnAction()->text(), QStringLiteral("Update avatar!"));
}

TEST_F(AvatarRecord, AddWithoutAnIdeaOrIntoAnIdeaDeletedElsewhereStoresNothingAndKeepsTheEntries)
{
    // One way of losing the idea and the message expected for it, as text and explanation. The
    // function also opens the form, because the loss falls before the opening in one case and
    // after it in the other.
    struct Case {
        const char* how;
        // A std::function, because the lambdas capture the fixture and so cannot be plain function
        // pointers.
        std::function<void()> loseIdea;
        MessageBoxes told;
    };
    const Case cases[] = {
        {"no idea chosen",
         [this] {
             // No idea is flagged as current, so after the refresh the form opens without one.
             db.ExecuteSQL(QStringLiteral("UPDATE Idea SET currentproject=0"));
             databases.refreshAppState();
             open();
         },
         {{"Ooops - no current project id!", "Please select an idea!"}}},
        {"the idea deleted in the idea window",
         [this] {
             // Undoes the first case, which had cleared the flag for every idea, so this form
             // opens on an existing idea.
             db.ExecuteSQL(QStringLiteral("UPDATE Idea SET currentproject=1 WHERE id=?"), {idea});
             databases.refreshAppState();
             open();
             // Deleted after the opening: the form holds an id that looks valid, and the press
             // must find out that its row is gone. Otherwise an avatar of no idea would be stored.
             db.ExecuteSQL(QStringLiteral("DELETE FROM Idea WHERE id=?"), {idea});
         },
         {{"Ooops - this idea no longer exists!",
           "It may have been deleted in another window. Your avatar was not stored."}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        c.loseIdea();
        // Drops whatever the opening reported, so that the comparison below covers the press
        // alone.
        messages->clear();
        type({.name = QStringLiteral("Nobody's")});
        press();

        EXPECT_EQ(messages->textsWithExplanations(), c.told);
        EXPECT_EQ(Count(QStringLiteral("Avatar")), 0);
        EXPECT_EQ(form->AvatarName()->text(), QStringLiteral("Nobody's"));
        EXPECT_EQ(form->btnAction()->text(), QStringLiteral("Add avatar!"));
        EXPECT_EQ(contextAvatar(), 0);
    }
}

TEST_F(AvatarRecord, AFailedUpdateIsReportedAndKeepsTheAvatarShown)
{
    const qint64 a = AddAvatar(idea, QStringLiteral("Ann"));
    open();
    choose(a);
    // From here on the database turns down updates with the text expected below. It is set after
    // the avatar is chosen, so the loading is not touched by it.
    Refuse(QStringLiteral("UPDATE"));
    form->AvatarName()->setText(QStringLiteral("Anna"));
    press();
    EXPECT_EQ(messages->texts(), QStringList{"DB Error: refused by the test"});
    EXPECT_EQ(form->AvatarID(), a);
    EXPECT_EQ(contextAvatar(), a);
    EXPECT_EQ(form->btnAction()->text(), QStringLiteral("Update avatar!"));
    EXPECT_EQ(form->AvatarName()->text(), QStringLiteral("Anna"));
    EXPECT_EQ(selected(), a);
    // The form shows Anna while the row still says Ann. Because the avatar stays selected and the
    // text stays typed, the user can simply press again.
    EXPECT_EQ(Column(QStringLiteral("Avatar"), QStringLiteral("AvatarName"), a), QVariant(QStringLiteral("Ann")));
}

// The insert and its idOrigin are one: either refusal leaves no row that the
// next press would make a second time, and no bound field keys on it.
TEST_F(AvatarRecord, AFailedAddLeavesNoRowTheFormAsItWasAndTheCurrentAvatarAsBefore)
{
    // The first refusal stops the insert itself. The second lets the insert pass and stops the
    // write of idOrigin after it, so the row already made has to be taken back.
    for (const char* refused : {"INSERT", "UPDATE OF idOrigin"}) {
        SCOPED_TRACE(refused);
        open();
        type();
        // Another window's avatar is the program's current one.
        AppState->CurrentAvatarID = 77;
        Refuse(QString::fromLatin1(refused));
        // Taken with the refusal already in place, so that setting it up cannot count as a
        // difference.
        const QStringList before = Snapshot();
        messages->clear();

        press();

        EXPECT_EQ(messages->texts(), QStringList{"DB Error: refused by the test"});
        EXPECT_EQ(Snapshot(), before);
        EXPECT_EQ(contextAvatar(), 0);
        // The failed add has left the program's state alone: still 77, not 0 and not the id of a
        // row that was taken back.
        EXPECT_EQ(AppState->CurrentAvatarID, 77);
        EXPECT_EQ(form->AvatarID(), 0);
        EXPECT_EQ(form->btnAction()->text(), QStringLiteral("Add avatar!"));
        EXPECT_EQ(form->AvatarName()->text(), QStringLiteral("Mara"));
        EXPECT_EQ(form->AvatarSex_id()->currentText(), QStringLiteral("Female"));
        // Needed both for the second press and for the next round, which is to meet just its own
        // refusal.
        DropRefusals();

        // Once the database takes it, one press makes exactly one avatar.
        messages->clear();
        press();
        EXPECT_TRUE(messages->texts().isEmpty());
        // A row left over from the failed press would make this 2.
        EXPECT_EQ(Count(QStringLiteral("Avatar"), QStringLiteral("AvatarName='Mara'")), 1);
        // Each round starts without avatars, or the count for the second refusal would include the
        // avatar of the first.
        db.ExecuteSQL(QStringLiteral("DELETE FROM Avatar"));
    }
}

TEST_F(AvatarRecord, DeleteAsksThenRemovesTheAvatarWithItsArchetypesOnlyAndSwitchesForeignKeysOff)
{
    const qint64 a = AddAvatar(idea, QStringLiteral("Ann"));
    const qint64 b = AddAvatar(idea, QStringLiteral("Bo"));
    // Ann gets two archetypes and Bo one. After the delete Ann's must be gone, while Bo's, whose
    // id is kept for the check, must still be there.
    AddArchetype(a);
    AddArchetype(a, QStringLiteral("Gift"));
    const qint64 kept = AddArchetype(b);
    open();
    choose(a);

    // Answers one question. The second click below queues nothing and relies on the recorder's own
    // answer, which lets the delete go ahead.
    messages->answerNext(DialogButton::Cancel);
    form->btnDelete()->click();
    ASSERT_EQ(messages->messages().size(), 1);
    EXPECT_EQ(messages->messages().at(0).text, QStringLiteral("Do you really want to delete the avatar?"));
    EXPECT_EQ(messages->messages().at(0).explanation, QStringLiteral("This can't be undone."));
    EXPECT_EQ(messages->messages().at(0).dialog.actionCaption, QStringLiteral("Delete"));
    // Cancelling leaves both avatars stored and Ann still shown.
    EXPECT_EQ(Count(QStringLiteral("Avatar")), 2);
    EXPECT_EQ(form->AvatarID(), a);

    form->btnDelete()->click();

    EXPECT_EQ(Count(QStringLiteral("Avatar"), QStringLiteral("id=?"), {a}), 0);
    EXPECT_EQ(Count(QStringLiteral("AvatarArchetype"), QStringLiteral("Avatar_id=?"), {a}), 0);
    EXPECT_EQ(Count(QStringLiteral("Avatar"), QStringLiteral("id=?"), {b}), 1);
    EXPECT_EQ(Count(QStringLiteral("AvatarArchetype"), QStringLiteral("id=?"), {kept}), 1);
    // The delete reaches down to the archetypes but not up to the idea the avatar belongs to.
    EXPECT_EQ(Count(QStringLiteral("Idea"), QStringLiteral("id=?"), {idea}), 1);
    // In SQLite foreign key enforcement is a setting of the connection, not of one statement, so
    // it would stay on for whatever runs next unless the delete switches it off.
    EXPECT_EQ(ForeignKeysState(), 0);
    expectEmptyForm();
    EXPECT_EQ(names(), QStringList{"Bo"});
}

TEST_F(AvatarRecord, AFailedDeleteIsReportedKeepsTheAvatarAndSwitchesForeignKeysOffAgain)
{
    const qint64 a = AddAvatar(idea, QStringLiteral("Ann"));
    AddArchetype(a);
    open();
    choose(a);
    Refuse(QStringLiteral("DELETE"));
    form->btnDelete()->click();
    // The question comes first and is agreed to; the error follows from the attempt itself.
    EXPECT_EQ(messages->texts(), (QStringList{"Do you really want to delete the avatar?", "DB Error: refused by the test"}));
    EXPECT_EQ(Count(QStringLiteral("Avatar")), 1);
    // The archetype is still there as well, so the failure does not leave an avatar stripped of
    // its parts.
    EXPECT_EQ(Count(QStringLiteral("AvatarArchetype")), 1);
    // The failing path has to reset the switch too; a return straight from the error would leave
    // it on.
    EXPECT_EQ(ForeignKeysState(), 0);
    EXPECT_EQ(form->AvatarID(), a);
    EXPECT_EQ(form->btnAction()->text(), QStringLiteral("Update avatar!"));
    EXPECT_EQ(selected(), a);
}

TEST_F(AvatarRecord, ANegativeAvatarIdClearsTheFormAndMakesNoAvatarCurrent)
{
    const qint64 a = AddAvatar(idea, QStringLiteral("Ann"));
    open();
    choose(a);
    ASSERT_EQ(AppState->CurrentAvatarID, a);
    form->setAvatarID(-3);
    // The form returns the id as it was given, whereas the context and the program's state turn it
    // into 0. Code that asks AvatarID() whether an avatar is shown must therefore treat negative
    // values like 0.
    EXPECT_EQ(form->AvatarID(), -3);
    EXPECT_EQ(contextAvatar(), 0);
    EXPECT_EQ(AppState->CurrentAvatarID, 0);
    EXPECT_EQ(form->AvatarName()->text(), QString());
    EXPECT_EQ(form->btnAction()->text(), QStringLiteral("Add avatar!"));
}

} // namespace
