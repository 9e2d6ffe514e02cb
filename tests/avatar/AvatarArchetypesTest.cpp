// The archetypes of an avatar: the list of its assignments, their add,
// update and delete (each touching exactly its own row, never by the pair
// of avatar and archetype), the refusal of an archetype the avatar holds
// already, when the Add!/Update! button is offered, a listed archetype
// loaded into the chooser from the top down, and the avatar they belong to.

#include "AvatarFixture.h"
#include "wAvatarDevelopment.h"

#include <QLabel>
#include <QSet>

namespace {

// Drives the archetype controls of the avatar form against the database and checks, after each
// step, that the table, the list, the chooser and the buttons agree. The constructor adds Ann and
// Ben; a test then writes starting rows with assign(), opens the form and calls show(), because
// the list is filled when an avatar is chosen. From there, selecting a listed row puts the form
// into update mode and loads the chooser, while no selection means add mode. Assignments() gives
// the stored state and Touched() the rows a click wrote, so a stray write is caught even where the
// list looks right.
class AvatarArchetypes : public AvatarTest {
protected:
    AvatarArchetypes()
    {
        a = AddAvatar(idea, QStringLiteral("Ann"));
        b = AddAvatar(idea, QStringLiteral("Ben"), Shipped::Antagonist);
    }

    // Writes straight to the table and so bypasses the form's own checks, which lets a test set up
    // states the form would refuse, such as the same archetype twice. The returned key is the id
    // of this insert, so it has to be read before another insert runs.
    qint64 assign(qint64 avatar, qint64 archetype, const QString& category)
    {
        db.ExecuteSQL(QStringLiteral("INSERT INTO AvatarArchetype (Avatar_id, CharacterArchetype_id, category) "
                                     "VALUES (?, ?, ?)"),
                      {avatar, archetype, category});
        return db.LastRowID();
    }
    // Every assignment as "avatar:archetype:category", by key.
    static QStringList Assignments()
    {
        // Reads the whole table, not one avatar's rows, so a change to the wrong avatar shows up
        // as well. An assignment of archetype 40 to avatar 1 under Desire reads "1:40:Desire". The
        // key only sets the order: an updated row keeps its place and an added one comes last.
        QStringList out;
        for (const DbRow& r : db.SelectSQL(QStringLiteral("SELECT * FROM AvatarArchetype ORDER BY id")))
            out << QStringLiteral("%1:%2:%3").arg(r.int64("Avatar_id")).arg(r.int64("CharacterArchetype_id")).arg(r.text("category"));
        return out;
    }
    // The rows a logged set of writes touched, as "OP id".
    static QSet<QString> Touched(const TableWriteLog& log)
    {
        // A set folds several logged columns of one row into a single entry, so an update counts
        // once however many columns it writes. Comparing for equality then fails on any further
        // row, and also on a delete and insert done in place of an update.
        QSet<QString> out;
        for (const LoggedWrite& w : log.writes())
            out << QStringLiteral("%1 %2").arg(w.op).arg(w.id);
        return out;
    }
    // Key of the assignment behind a list row, which stays distinct when the avatar holds one
    // archetype several times. The row must exist, as topLevelItem() returns null past the end.
    qint64 listedKey(int row) const
    {
        return form->lbArchetypes()->topLevelItem(row)->data(0, ctAvatar::AssignmentRole).toLongLong();
    }
    // Id of the archetype in a list row; unlike listedKey(), two rows can share it.
    qint64 listedTag(int row) const { return form->lbArchetypes()->topLevelItem(row)->data(0, RowTagRole).toLongLong(); }
    // Clears the messages last, so that a test sees only those its own steps raise.
    void show(qint64 avatar)
    {
        choose(avatar);
        form->tpAvatarDev()->setCurrentIndex(4);
        messages->clear();
    }
    // Reads the caption and sets nothing. It is the visible sign of the mode: "Add!" with no list
    // row selected, "Update!" with one.
    QString setCaption() const { return form->btnSetArchetype()->text(); }

    qint64 a = 0;
    qint64 b = 0;
};

TEST_F(AvatarArchetypes, TheListShowsTheShownAvatarsAssignmentsInTheOrderAddedAndNoneSelected)
{
    // The empty captionalternate matters: this archetype must be listed as plain "Wanderer", while
    // the Sage gets its alternates in brackets.
    db.ExecuteSQL(QStringLiteral("INSERT INTO CharacterArchetype (id, CharacterGoal_id, CharacterMethodology_id, "
                                 "caption, captionalternate, coredesire, examples) VALUES (40, 1, 1, 'Wanderer', '', "
                                 "'to roam', 'Ulysses')"));
    const qint64 first = assign(a, Shipped::Sage, QStringLiteral("Fear"));
    assign(b, Shipped::Jester, QStringLiteral("Gift"));
    // Ben's row lies between Ann's two, so the list has to filter by avatar and still keep the
    // order of the keys.
    const qint64 second = assign(a, 40, QStringLiteral("Desire"));
    // An assignment whose archetype is gone is not listed.
    assign(a, 999, QStringLiteral("Desire"));
    open();
    show(a);
    // Ann has three rows but two entries, since 999 matches no archetype.
    EXPECT_EQ(ArchetypeNames(form.get()), (QStringList{"Sage (Scholar, Detective)", "Wanderer"}));
    const QTreeWidgetItem* sage = form->lbArchetypes()->topLevelItem(0);
    EXPECT_EQ(sage->text(1), ColumnValue(QStringLiteral("CharacterArchetype"), QStringLiteral("coredesire"), Shipped::Sage).toString());
    EXPECT_EQ(sage->text(2), ColumnValue(QStringLiteral("CharacterArchetype"), QStringLiteral("examples"), Shipped::Sage).toString());
    EXPECT_EQ(form->lbArchetypes()->topLevelItem(1)->text(1), QStringLiteral("to roam"));
    // Each entry carries two ids: the archetype to load into the chooser and, checked next, the
    // assignment to update or delete.
    EXPECT_EQ((QList<qint64>{listedTag(0), listedTag(1)}), (QList<qint64>{Shipped::Sage, 40}));
    EXPECT_EQ((QList<qint64>{listedKey(0), listedKey(1)}), (QList<qint64>{first, second}));
    EXPECT_TRUE(form->lbArchetypes()->selectedItems().isEmpty());
    EXPECT_EQ(setCaption(), QStringLiteral("Add!"));
    EXPECT_FALSE(form->btnDelArchetype()->isEnabled());

    // Ben's entry has to replace Ann's two, not follow them.
    choose(b);
    EXPECT_EQ(ArchetypeNames(form.get()), QStringList{"Jester (Fool, Trickster)"});
}

// The three blocks share one form and build on each other: the list rows used by the update and
// the delete are those the step before left behind. Each block has its own log, so Touched() holds
// the writes of that step alone.
TEST_F(AvatarArchetypes, AddUpdateAndDeleteEachTouchOnlyTheirOwnRow)
{
    // Ann holds the Sage three times (as older versions could leave it),
    // Ben once.
    const qint64 annSage = assign(a, Shipped::Sage, QStringLiteral("Fear"));
    // With three equal pairs of avatar and archetype, a statement keyed on the pair would log
    // three ids where one is expected. The categories differ so that the rows can be told apart
    // afterwards.
    const qint64 annSageAgain = assign(a, Shipped::Sage, QStringLiteral("Gift"));
    const qint64 annSageThird = assign(a, Shipped::Sage, QStringLiteral("Action"));
    const qint64 benSage = assign(b, Shipped::Sage, QStringLiteral("Trap"));
    open();
    show(a);

    // Add.
    {
        TableWriteLog log({QStringLiteral("AvatarArchetype")});
        // The arguments go from the top of the chooser down: core desire, category, archetype.
        ChooseArchetype(form.get(), Shipped::Mark, QStringLiteral("Gift"), Shipped::Hero);
        form->btnSetArchetype()->click();
        // Has to be read right after the click, while the form's insert is still the latest one.
        // The log then confirms that this id is the only row written.
        const qint64 added = db.LastRowID();
        EXPECT_EQ(Touched(log), QSet<QString>{QStringLiteral("INSERT %1").arg(added)});
        EXPECT_EQ(ColumnValue(QStringLiteral("AvatarArchetype"), QStringLiteral("category"), added), QStringLiteral("Gift"));
        EXPECT_EQ(ColumnValue(QStringLiteral("AvatarArchetype"), QStringLiteral("Avatar_id"), added), a);
        EXPECT_EQ(ArchetypeNames(form.get()).last(), QStringLiteral("Hero (Warrior, Champion)"));
        // The chooser is back on its first core desire, ready for the next.
        EXPECT_EQ(form->popCoreDesire()->currentIndex(), 0);
        // With the first core desire there is nothing to choose below it, so the category is
        // locked and the description hidden.
        EXPECT_FALSE(form->popCategory()->isEnabled());
        EXPECT_TRUE(form->lblArchetype()->isHidden());
        EXPECT_EQ(setCaption(), QStringLiteral("Add!"));
        // The caption offers an add, but with no archetype chosen there is nothing to store yet.
        EXPECT_FALSE(form->btnSetArchetype()->isEnabled());
    }
    // Update the first Sage to the Jester: its own row only.
    {
        TableWriteLog log({QStringLiteral("AvatarArchetype")});
        // The row must be selected before the new choice is made: selecting loads the stored
        // archetype into the chooser and would overwrite a choice made earlier.
        ChooseListedArchetype(form.get(), 0);
        EXPECT_EQ(setCaption(), QStringLiteral("Update!"));
        ChooseArchetype(form.get(), Shipped::Belonging, QStringLiteral("Trap"), Shipped::Jester);
        form->btnSetArchetype()->click();
        EXPECT_EQ(Touched(log), QSet<QString>{QStringLiteral("UPDATE %1").arg(annSage)});
        EXPECT_EQ(setCaption(), QStringLiteral("Add!"));
        // Dropping the selection takes the form out of update mode, so the next choice becomes an
        // add and cannot overwrite this row.
        EXPECT_TRUE(form->lbArchetypes()->selectedItems().isEmpty());
        EXPECT_FALSE(form->btnDelArchetype()->isEnabled());
        // It keeps its place in the list.
        EXPECT_EQ(ArchetypeNames(form.get()).first(), QStringLiteral("Jester (Fool, Trickster)"));
    }
    // Delete the second Sage: its own row only.
    {
        TableWriteLog log({QStringLiteral("AvatarArchetype")});
        ChooseListedArchetype(form.get(), 1);
        // Guards the step below: if the list were in another order, the click would delete a
        // different row and the later checks would mislead.
        ASSERT_EQ(listedKey(1), annSageAgain);
        form->btnDelArchetype()->click();
        EXPECT_EQ(Touched(log), QSet<QString>{QStringLiteral("DELETE %1").arg(annSageAgain)});
        EXPECT_FALSE(form->btnDelArchetype()->isEnabled());
        EXPECT_EQ(setCaption(), QStringLiteral("Add!"));
    }
    EXPECT_EQ(ColumnValue(QStringLiteral("AvatarArchetype"), QStringLiteral("category"), benSage), QStringLiteral("Trap"));
    // Ann's Sage under Fear became the Jester under Trap in place, her Sage under Gift is gone,
    // the one under Action and Ben's are as they were, and the Hero stands last because its key is
    // the newest.
    EXPECT_EQ(Assignments(), (QStringList{QStringLiteral("%1:%2:Trap").arg(a).arg(Shipped::Jester),
                                          QStringLiteral("%1:%2:Action").arg(a).arg(Shipped::Sage),
                                          QStringLiteral("%1:%2:Trap").arg(b).arg(Shipped::Sage),
                                          QStringLiteral("%1:%2:Gift").arg(a).arg(Shipped::Hero)}));
    // Assignments() leaves out the keys, so this confirms that the remaining Sage is still the
    // third row under its own key.
    EXPECT_EQ(ColumnValue(QStringLiteral("AvatarArchetype"), QStringLiteral("category"), annSageThird),
              QStringLiteral("Action"));
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(AvatarArchetypes, AnArchetypeTheAvatarHoldsIsRefusedOnAddAndOnUpdateWithoutTouchingAButton)
{
    assign(a, Shipped::Sage, QStringLiteral("Fear"));
    const qint64 hero = assign(a, Shipped::Hero, QStringLiteral("Gift"));
    open();
    show(a);
    const QStringList before = Assignments();
    // Takes the enabled state of the two archetype buttons and of two others on the form, so that
    // a refusal changing one of them is noticed.
    const auto buttons = [this] {
        return QList<bool>{form->btnSetArchetype()->isEnabled(), form->btnDelArchetype()->isEnabled(),
                           form->btnDelete()->isEnabled(), form->btnAction()->isEnabled()};
    };

    // Add: the chooser and the caption stay as they were.
    ChooseArchetype(form.get(), Shipped::Paradise, QStringLiteral("Gift"), Shipped::Sage);
    // Taken after the choice and before the click, because choosing an archetype enables the
    // button by itself; only the effect of the refusal is to be compared.
    const QList<bool> addButtons = buttons();
    form->btnSetArchetype()->click();
    // The Sage is stored under Fear and was offered under Gift. Another category does not make it
    // a different assignment, so it is still refused.
    EXPECT_EQ(messages->texts(), QStringList{QStringLiteral("Archetype is already selected for the avatar!")});
    EXPECT_EQ(messages->messages().first().kind, RecordedMessage::Kind::Plain);
    EXPECT_EQ(Assignments(), before);
    EXPECT_EQ(form->popCharacteristic()->currentIndex(), int(PopupIndexOfRowTag(form->popCharacteristic(), Shipped::Sage)));
    EXPECT_EQ(setCaption(), QStringLiteral("Add!"));
    EXPECT_EQ(buttons(), addButtons);

    // Update the Hero to the Sage that the first row holds: refused alike,
    // and the Hero's row stays selected for another choice.
    messages->clear();
    // Selecting the Hero comes first and loads it; the Sage is then chosen over it, so the click
    // is an update that would give Ann two Sages.
    ChooseListedArchetype(form.get(), 1);
    ChooseArchetype(form.get(), Shipped::Paradise, QStringLiteral("Gift"), Shipped::Sage);
    const QList<bool> updateButtons = buttons();
    form->btnSetArchetype()->click();
    EXPECT_EQ(messages->texts(), QStringList{QStringLiteral("Archetype is already selected for the avatar!")});
    EXPECT_EQ(Assignments(), before);
    EXPECT_EQ(setCaption(), QStringLiteral("Update!"));
    EXPECT_EQ(buttons(), updateButtons);
    // With the row still selected, the next click goes on updating the Hero and does not turn into
    // an add.
    EXPECT_EQ(form->lbArchetypes()->selectedItems().size(), 1);

    // Only another category for the Hero's own row is stored.
    messages->clear();
    // The Hero's own row already holds the Hero, so the check for duplicates has to leave out the
    // row being updated. Otherwise a change of category alone could not be stored.
    ChooseArchetype(form.get(), Shipped::Mark, QStringLiteral("Shadow"), Shipped::Hero);
    form->btnSetArchetype()->click();
    EXPECT_TRUE(messages->texts().isEmpty());
    EXPECT_EQ(ColumnValue(QStringLiteral("AvatarArchetype"), QStringLiteral("category"), hero), QStringLiteral("Shadow"));
    EXPECT_EQ(setCaption(), QStringLiteral("Add!"));
}

TEST_F(AvatarArchetypes, AnArchetypeAddedInAnotherWindowMeanwhileIsRefusedToo)
{
    // The form is filled before the Outlaw is inserted, so its list knows nothing of that row. The
    // refusal can only come from looking at the table at the moment of the click.
    open();
    show(a);
    // Another window gave Ann the Outlaw after this list was filled.
    assign(a, Shipped::Outlaw, QStringLiteral("Fear"));
    const QStringList before = Assignments();
    ChooseArchetype(form.get(), Shipped::Mark, QStringLiteral("Fear"), Shipped::Outlaw);
    form->btnSetArchetype()->click();
    EXPECT_EQ(messages->texts(), QStringList{QStringLiteral("Archetype is already selected for the avatar!")});
    EXPECT_EQ(Assignments(), before);
}

TEST_F(AvatarArchetypes, AddIsOfferedOnlyWhileAnAvatarIsShownAndAnArchetypeIsChosen)
{
    open();
    // Sets the page directly, since show() would choose an avatar as well.
    form->tpAvatarDev()->setCurrentIndex(4);
    // No avatar shown: an archetype can be looked at, not stored.
    ChooseArchetype(form.get(), Shipped::Mark, QStringLiteral("Gift"), Shipped::Hero);
    EXPECT_FALSE(form->lblArchetype()->isHidden());
    EXPECT_FALSE(form->btnSetArchetype()->isEnabled());

    show(a);
    // The Hero chosen before Ann was shown does not carry over; it has to be chosen again for her.
    EXPECT_FALSE(form->btnSetArchetype()->isEnabled());
    ChooseArchetype(form.get(), Shipped::Mark, QStringLiteral("Gift"), Shipped::Hero);
    EXPECT_TRUE(form->btnSetArchetype()->isEnabled());
    // The first entry stands for no archetype, so going back to it withdraws the button although
    // Ann is still shown.
    form->popCharacteristic()->setCurrentIndex(0);
    EXPECT_FALSE(form->btnSetArchetype()->isEnabled());
    Pick(form->popCharacteristic(), Shipped::Outlaw);
    EXPECT_TRUE(form->btnSetArchetype()->isEnabled());
    // An archetype picked while Ann was shown must not be one click away from being stored for
    // Ben.
    choose(b);
    EXPECT_FALSE(form->btnSetArchetype()->isEnabled());
    // Clearing the avatar list leaves no avatar shown, which brings back the state at the start of
    // the test: a full choice, but no button.
    form->ctAvatarList1()->lbAvatar()->clearSelection();
    ChooseArchetype(form.get(), Shipped::Mark, QStringLiteral("Gift"), Shipped::Hero);
    EXPECT_FALSE(form->btnSetArchetype()->isEnabled());
    EXPECT_EQ(CountRows(QStringLiteral("AvatarArchetype")), 0);
}

TEST_F(AvatarArchetypes, AListedArchetypeSetsTheChooserFromTheTopDownWithThisAvatarsCategory)
{
    // An archetype of another methodology, and the Sage under two categories.
    db.ExecuteSQL(QStringLiteral("INSERT INTO CharacterMethodology (id, caption) VALUES (2, 'Jungian')"));
    // Goal 9 exists only under methodology 2. To show archetype 90, the chooser has to move to
    // that methodology before it looks for the goal, and to the goal before the archetype.
    db.ExecuteSQL(QStringLiteral("INSERT INTO CharacterGoal (id, CharacterMethodology_id, caption) VALUES (9, 2, 'Other')"));
    db.ExecuteSQL(QStringLiteral("INSERT INTO CharacterArchetype (id, CharacterGoal_id, CharacterMethodology_id, caption, "
                                 "gift) VALUES (90, 9, 2, 'Second', 'A gift of the second')"));
    assign(a, 90, QStringLiteral("Gift"));
    assign(a, Shipped::Sage, QStringLiteral("Fear"));
    // Ben holds the same Sage under Trap. A category looked up by archetype alone could return his
    // instead of Ann's Fear.
    assign(b, Shipped::Sage, QStringLiteral("Trap"));
    open();
    show(a);
    RaisedKeys keys(form.get());

    // One list row and what the chooser must show for it, in the order in which its parts depend
    // on each other.
    struct Expected {
        int row;
        qint64 methodology, goal;
        const char* category;
        qint64 archetype;
    };
    for (const Expected& e : {Expected{0, 2, 9, "Gift", 90}, Expected{1, Shipped::Jungian, Shipped::Paradise, "Fear", Shipped::Sage}}) {
        // The chooser stands elsewhere first.
        form->lbArchetypes()->clearSelection();
        ChooseArchetype(form.get(), Shipped::Structure, QStringLiteral("Trap"), Shipped::Ruler);
        // Drops what moving to the Ruler raised, so the keys checked below come from selecting the
        // list row.
        keys.clear();
        ChooseListedArchetype(form.get(), e.row);
        EXPECT_EQ(PopupRowTag(form->popATMethodology(), form->popATMethodology()->currentIndex()), e.methodology);
        EXPECT_EQ(PopupRowTag(form->popCoreDesire(), form->popCoreDesire()->currentIndex()), e.goal);
        // For the Sage this must be Fear, although the chooser stood on Trap just before and Ben's
        // Sage has Trap too.
        EXPECT_EQ(form->popCategory()->currentText(), QString::fromLatin1(e.category));
        EXPECT_EQ(PopupRowTag(form->popCharacteristic(), form->popCharacteristic()->currentIndex()), e.archetype);
        EXPECT_TRUE(form->popCategory()->isEnabled());
        EXPECT_TRUE(form->popCharacteristic()->isEnabled());
        EXPECT_FALSE(form->lblArchetype()->isHidden());
        // Stops here on an empty list, as last() may not be called on one.
        ASSERT_FALSE(keys.keys().isEmpty());
        // Setting the parts one after another may raise pages on the way; what counts is that the
        // listed archetype's page comes last.
        EXPECT_EQ(keys.keys().last(), QStringLiteral("html||") + form->HTMLArchetype(e.archetype));
        EXPECT_EQ(setCaption(), QStringLiteral("Update!"));
        EXPECT_TRUE(form->btnDelArchetype()->isEnabled());
    }

    // The chooser already showing the listed archetype: its page is raised
    // all the same (QComboBox itself would raise nothing).
    form->lbArchetypes()->clearSelection();
    // These are exactly the values of row 1, so selecting it changes no index in the chooser.
    ChooseArchetype(form.get(), Shipped::Paradise, QStringLiteral("Fear"), Shipped::Sage);
    keys.clear();
    ChooseListedArchetype(form.get(), 1);
    ASSERT_FALSE(keys.keys().isEmpty());
    EXPECT_EQ(keys.keys().last(), QStringLiteral("html||") + form->HTMLArchetype(Shipped::Sage));
    EXPECT_EQ(form->popCategory()->currentText(), QStringLiteral("Fear"));

    // An empty selection returns to "Add!".
    form->lbArchetypes()->clearSelection();
    EXPECT_EQ(form->popCoreDesire()->currentIndex(), 0);
    EXPECT_TRUE(form->lblArchetype()->isHidden());
    EXPECT_EQ(setCaption(), QStringLiteral("Add!"));
    EXPECT_FALSE(form->btnDelArchetype()->isEnabled());
    // So does showing another avatar.
    ChooseListedArchetype(form.get(), 0);
    // Row 0 is selected at this point, and Ben has a row 0 as well. The selection must not pass to
    // his row, where a click on delete would remove it.
    choose(b);
    EXPECT_EQ(ArchetypeNames(form.get()), QStringList{"Sage (Scholar, Detective)"});
    EXPECT_EQ(setCaption(), QStringLiteral("Add!"));
    EXPECT_FALSE(form->btnDelArchetype()->isEnabled());
    // The same Sage as in Ann's list, now with the category of Ben's own assignment.
    ChooseListedArchetype(form.get(), 0);
    EXPECT_EQ(form->popCategory()->currentText(), QStringLiteral("Trap"));
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(AvatarArchetypes, AFailedWriteIsReportedAndTheListShowsWhatIsStored)
{
    assign(a, Shipped::Sage, QStringLiteral("Fear"));
    open();
    show(a);
    const QStringList before = Assignments();

    // A refused add keeps the choice for another try.
    Refuse(QStringLiteral("INSERT"), QStringLiteral("AvatarArchetype"));
    ChooseArchetype(form.get(), Shipped::Mark, QStringLiteral("Gift"), Shipped::Hero);
    form->btnSetArchetype()->click();
    // Exactly one message: the failure is told once, and first() below needs an entry.
    ASSERT_EQ(messages->texts().size(), 1);
    EXPECT_TRUE(messages->texts().first().startsWith(QStringLiteral("DB Error: ")));
    // A failed add leaves the Hero in the chooser, unlike the failed update and delete below,
    // which go back to the first core desire.
    EXPECT_EQ(PopupRowTag(form->popCharacteristic(), form->popCharacteristic()->currentIndex()), Shipped::Hero);

    // A refused update or delete still resets the chooser and reloads.
    for (const char* kind : {"UPDATE", "DELETE"}) {
        messages->clear();
        // Lifts the refusal set before, so that only the kind of statement under test fails in
        // each round.
        DropRefusals();
        Refuse(QString::fromLatin1(kind), QStringLiteral("AvatarArchetype"));
        ChooseListedArchetype(form.get(), 0);
        // The update tries to store this choice. For the delete it only moves the chooser off its
        // first entry, so that the reset can be seen.
        ChooseArchetype(form.get(), Shipped::Mark, QStringLiteral("Gift"), Shipped::Hero);
        (QByteArray(kind) == "UPDATE" ? form->btnSetArchetype() : form->btnDelArchetype())->click();
        ASSERT_EQ(messages->texts().size(), 1) << kind;
        EXPECT_TRUE(messages->texts().first().startsWith(QStringLiteral("DB Error: "))) << kind;
        EXPECT_EQ(form->popCoreDesire()->currentIndex(), 0) << kind;
        EXPECT_EQ(setCaption(), QStringLiteral("Add!")) << kind;
        // The Sage and not the Hero: the list is read back from the table and does not show what
        // the update tried to store.
        EXPECT_EQ(ArchetypeNames(form.get()), QStringList{"Sage (Scholar, Detective)"}) << kind;
    }
    DropRefusals();
    EXPECT_EQ(Assignments(), before);
}

TEST_F(AvatarArchetypes, TheAssignmentsAreThoseOfTheAvatarThisWindowShows)
{
    // Set before the windows are created and taken back at the end, because the source is static
    // and would otherwise stay in force for later tests.
    ctHTML::setVersionTextSource([] { return QStringLiteral("Debian GNU/Linux 12 linux"); });
    auto one = std::make_unique<wAvatarDevelopment>();
    auto two = std::make_unique<wAvatarDevelopment>();
    Choose(one->ctAvatar1(), a);
    // The other window made Ben the program's current avatar.
    Choose(two->ctAvatar1(), b);
    // The precondition that gives the test its force: with Ben as the current avatar, a form that
    // stored by AppState instead of its own avatar would write to him.
    ASSERT_EQ(AppState->CurrentAvatarID, b);
    ctAvatar* f = one->ctAvatar1();
    ChooseArchetype(f, Shipped::Mark, QStringLiteral("Gift"), Shipped::Hero);
    f->btnSetArchetype()->click();
    EXPECT_EQ(Assignments(), QStringList{QStringLiteral("%1:%2:Gift").arg(a).arg(Shipped::Hero)});
    EXPECT_EQ(ArchetypeNames(f), QStringList{"Hero (Warrior, Champion)"});
    ChooseListedArchetype(f, 0);
    EXPECT_EQ(f->popCategory()->currentText(), QStringLiteral("Gift"));
    // Archetype and category both change, and the table must still hold one row, Ann's.
    ChooseArchetype(f, Shipped::Mark, QStringLiteral("Fear"), Shipped::Outlaw);
    f->btnSetArchetype()->click();
    EXPECT_EQ(Assignments(), QStringList{QStringLiteral("%1:%2:Fear").arg(a).arg(Shipped::Outlaw)});
    ChooseListedArchetype(f, 0);
    f->btnDelArchetype()->click();
    EXPECT_EQ(CountRows(QStringLiteral("AvatarArchetype")), 0);
    EXPECT_EQ(ArchetypeNames(two->ctAvatar1()), QStringList());
    EXPECT_TRUE(messages->texts().isEmpty());
    // Both windows go before the text source they were created with is reset.
    two.reset();
    one.reset();
    ctHTML::setVersionTextSource(nullptr);
}

} // namespace
