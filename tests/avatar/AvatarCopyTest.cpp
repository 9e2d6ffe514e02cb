// Copying the avatar shown into another idea: the idea dialog, the copy of
// the stored row (every column but its key and its idea, NULLs kept, no
// archetypes), a choice of nothing, an avatar that is gone, and a refused
// write.

#include "AvatarFixture.h"
#include "WidgetDriver.h"
#include "dlgChooseIdea.h"
#include "qlnMouseLabel.h"

#include <QLabel>

namespace {

// Works the copy button of a real avatar form and compares the database rows and recorded boxes
// with what a copy should leave behind. The constructor adds a second idea and a source avatar
// with unusual values. Apart from the test of the bare dialog, a test calls open(), then choose(),
// then copy(), since copy() clicks a button of the form that open() builds and acts on the avatar
// chosen there. Row(), AvatarsOf() and Snapshot() then read the tables directly, so the outcome is
// judged by what is stored and not by what the form shows.
class AvatarCopy : public AvatarTest {
protected:
    AvatarCopy()
    {
        harbour = InsertIdea(QStringLiteral("The Harbour"));
        a = AddAvatar(idea, QStringLiteral("Ann"));
        // Itself a copy, with ratings, notes and a column left NULL.
        Set(a, QStringLiteral("idOrigin"), 99);
        Set(a, QStringLiteral("AvatarNeed"), QStringLiteral("to rest"));
        // An invalid QVariant is bound as NULL, and the copy is later expected to give back an
        // invalid value, not an empty text.
        Set(a, QStringLiteral("AvatarDesire"), QVariant());
        Set(a, QStringLiteral("AvatarNotes"), QStringLiteral("two\nlines"));
        Set(a, QStringLiteral("ExternalSourceEnabling"), 3);
        Set(a, QStringLiteral("BDDTFlightFight"), 4);
        // Gives the source an archetype, so that the later count of 0 for the copy means
        // something.
        AddArchetype(a);
    }

    // Presses "Copy to project ..." and, in the dialog, does what the test
    // says.
    void copy(const std::function<void(dlgChooseIdea*)>& inDialog)
    {
        // Registered before the click, because the click is what brings up the dialog. The ASSERT
        // leaves only this lambda: with a wrong kind of window inDialog is not called, but copy()
        // itself carries on.
        WhenModalOpens([inDialog](QWidget* w) {
            auto* dialog = qobject_cast<dlgChooseIdea*>(w);
            ASSERT_NE(dialog, nullptr);
            inDialog(dialog);
        });
        form->btnCopyAvatar()->click();
    }
    // Returns the action for copy() that picks an idea and confirms. The title is captured by
    // value because the action runs later, when the argument may be gone. A title that is not
    // listed makes findText() return -1, which leaves the popup without a row.
    static std::function<void(dlgChooseIdea*)> Into(const QString& title)
    {
        return [title](dlgChooseIdea* d) {
            PickText(d->popIdea(), title);
            d->Button1()->click();
        };
    }
    // The avatar must exist, as the first row of the result is taken without a check.
    static RowDictionary Row(qint64 id)
    {
        return RowToDictionary(db.SelectSQL(QStringLiteral("SELECT * FROM Avatar WHERE id=?"), {id}).first());
    }
    static QList<qint64> AvatarsOf(qint64 ideaId)
    {
        QList<qint64> out;
        for (const DbRow& r : db.SelectSQL(QStringLiteral("SELECT id FROM Avatar WHERE Idea_id=? ORDER BY id"), {ideaId}))
            out << r.int64(0);
        return out;
    }

    qint64 harbour = 0;
    qint64 a = 0;
};

TEST_F(AvatarCopy, TheDialogListsEveryIdeaByTitleAfterSelect)
{
    // Put in last but expected first: the keys run Lighthouse, Harbour, Atlas, so a list in key
    // order would fail here.
    InsertIdea(QStringLiteral("An Atlas"));
    dlgChooseIdea dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Quillnest: Choose idea"));
    EXPECT_EQ(dialog.size(), QSize(488, 161));
    EXPECT_TRUE(dialog.isModal());
    EXPECT_EQ(dialog.lblCaption()->text(), QStringLiteral("Select your idea"));
    EXPECT_EQ(dialog.lblDescription()->text(),
              QStringLiteral("All details of the selected avatar will be duplicated into this idea / project."));
    EXPECT_EQ(dialog.Button1()->text(), QStringLiteral("Copy avatar!"));
    EXPECT_TRUE(dialog.Button1()->isDefault());
    EXPECT_EQ(dialog.lblClose()->text(), QStringLiteral("\u2715"));
    EXPECT_EQ(Rows(dialog.popIdea()), (QStringList{"-- Select --", "An Atlas", "The Harbour", "The Lighthouse"}));
    EXPECT_EQ(dialog.popIdea()->currentIndex(), 0);
    EXPECT_EQ(PopupRowTag(dialog.popIdea(), 0), 0);
    // The tag is the idea's key and not its place in the list: "The Lighthouse" is the first idea
    // put in but stands in row 3.
    EXPECT_EQ(PopupRowTag(dialog.popIdea(), 3), idea);
    EXPECT_EQ(dialog.IdeaID(), 0);
}

TEST_F(AvatarCopy, TheCopyIsTheStoredRowInTheChosenIdeaWithoutArchetypes)
{
    open();
    choose(a);
    // Typed but not saved with "Update avatar!": not part of the copy.
    form->AvatarName()->setText(QStringLiteral("Annabel"));
    // Read after the typing and before the copy, so it holds the stored "Ann" and serves both as
    // the pattern for the copy and as proof that the source is untouched.
    const RowDictionary source = Row(a);
    const qint64 sourceArchetypes = Count(QStringLiteral("AvatarArchetype"));

    copy(Into(QStringLiteral("The Harbour")));
    ASSERT_EQ(AvatarsOf(harbour).size(), 1);
    const qint64 copied = AvatarsOf(harbour).first();
    EXPECT_EQ(messages->texts(), QStringList{QStringLiteral("The avatar was successfully copied to 'The Harbour'.")});
    EXPECT_EQ(messages->messages().first().kind, RecordedMessage::Kind::Plain);

    RowDictionary copy = Row(copied);
    // Stops the test on a different number of columns, since the loop uses one index for both
    // rows.
    ASSERT_EQ(copy.size(), source.size());
    for (int i = 0; i < source.size(); ++i) {
        const QString& column = source.at(i).first;
        EXPECT_EQ(copy.at(i).first, column);
        if (column == QLatin1String("id") || column == QLatin1String("Idea_id"))
            continue;
        EXPECT_EQ(copy.at(i).second, source.at(i).second) << column.toStdString();
        // Compared apart from the value so that a NULL turned into an empty text or a 0 is noticed
        // whatever QVariant's comparison makes of the two.
        EXPECT_EQ(copy.at(i).second.isValid(), source.at(i).second.isValid()) << column.toStdString();
    }
    EXPECT_EQ(Column(QStringLiteral("Avatar"), QStringLiteral("Idea_id"), copied), harbour);
    // A copy keeps the origin of its source: 99 stays 99, whereas AddAvatar() sets idOrigin to the
    // new row's own key.
    EXPECT_EQ(Column(QStringLiteral("Avatar"), QStringLiteral("idOrigin"), copied), 99);
    EXPECT_EQ(Column(QStringLiteral("Avatar"), QStringLiteral("AvatarName"), copied), QStringLiteral("Ann"));
    EXPECT_FALSE(Column(QStringLiteral("Avatar"), QStringLiteral("AvatarDesire"), copied).isValid());
    EXPECT_EQ(Count(QStringLiteral("AvatarArchetype"), QStringLiteral("Avatar_id=?"), {copied}), 0);
    // The source and the form stay as they were.
    EXPECT_EQ(Row(a), source);
    // Counts the whole table, so an archetype attached to any other avatar would show up too.
    EXPECT_EQ(Count(QStringLiteral("AvatarArchetype")), sourceArchetypes);
    EXPECT_EQ(contextAvatar(), a);
    EXPECT_EQ(selected(), a);
    EXPECT_EQ(names(), QStringList{"Ann"});
    EXPECT_EQ(form->AvatarName()->text(), QStringLiteral("Annabel"));
}

TEST_F(AvatarCopy, EachCopyIsANewRowAlsoIntoTheIdeaItself)
{
    open();
    choose(a);
    copy(Into(QStringLiteral("The Lighthouse")));
    copy(Into(QStringLiteral("The Lighthouse")));
    // The source and its two copies make 3, which also shows that the second copy did not replace
    // the first.
    EXPECT_EQ(AvatarsOf(idea).size(), 3);
    // The list shows the copies once it is filled again.
    EXPECT_EQ(names(), QStringList{"Ann"});
    form->ctAvatarList1()->ShowAvatars();
    EXPECT_EQ(names(), (QStringList{"Ann", "Ann", "Ann"}));
}

TEST_F(AvatarCopy, SelectOrTheCloseMarkCopiesNothingAndSaysNothing)
{
    open();
    choose(a);
    // Includes the key sequence, so even a row inserted and removed again could be noticed.
    const QStringList before = Snapshot();
    // The first way confirms while the popup still stands on "-- Select --"; the second picks a
    // real idea and then closes, so a choice alone must not be enough to copy.
    const std::function<void(dlgChooseIdea*)> ways[] = {
        [](dlgChooseIdea* d) { d->Button1()->click(); },
        [](dlgChooseIdea* d) {
            PickText(d->popIdea(), QStringLiteral("The Harbour"));
            MouseDownOn(d->lblClose());
        },
    };
    for (const auto& way : ways) {
        copy(way);
        EXPECT_EQ(Snapshot(), before);
        EXPECT_TRUE(messages->texts().isEmpty());
    }
}

TEST_F(AvatarCopy, AnAvatarThatIsGoneOrAWriteThatFailsCopiesNothingAndSaysSo)
{
    // Each box comes once the copy's transaction is closed: while it is
    // open, other windows write, and none of that may land in the copy.
    QList<bool> openAtBox;
    messages->whileShown([&openAtBox](const RecordedMessage& m) {
        // Notes the transaction state at the moment a plain box is up; checking after copy()
        // returns would be too late to tell.
        if (m.kind == RecordedMessage::Kind::Plain)
            openAtBox << db.inTransaction();
    });
    open();
    choose(a);
    // Deleted in another window meanwhile.
    db.ExecuteSQL(QStringLiteral("DELETE FROM Avatar WHERE id=?"), {a});
    // Taken after the deletion, so that the comparison covers only what the copy does.
    QStringList before = Snapshot();
    copy(Into(QStringLiteral("The Harbour")));
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(messages->texts(), QStringList{QStringLiteral("The avatar was not copied: it no longer exists.")});

    // A row that cannot be read.
    messages->clear();
    // Needs the avatar's row to be still in the list, although its record is already deleted.
    choose(a);
    db.ExecuteSQL(QStringLiteral("ALTER TABLE Avatar RENAME TO AvatarGone"));
    copy(Into(QStringLiteral("The Harbour")));
    // The name has to be restored before Snapshot(), which reads the Avatar table itself.
    db.ExecuteSQL(QStringLiteral("ALTER TABLE AvatarGone RENAME TO Avatar"));
    EXPECT_EQ(Snapshot(), before);
    ASSERT_EQ(messages->texts().size(), 1);
    EXPECT_TRUE(messages->texts().first().startsWith(QStringLiteral("Error: ")));

    messages->clear();
    const qint64 b = AddAvatar(idea, QStringLiteral("Ben"));
    form->ctAvatarList1()->ShowAvatars();
    choose(b);
    // Comes after AddAvatar(), whose own INSERT the trigger would refuse as well.
    Refuse(QStringLiteral("INSERT"));
    before = Snapshot();
    copy(Into(QStringLiteral("The Harbour")));
    EXPECT_EQ(Snapshot(), before);
    ASSERT_EQ(messages->texts().size(), 1);
    EXPECT_TRUE(messages->texts().first().startsWith(QStringLiteral("DB Error: ")));
    DropRefusals();
    // One entry for each failure: the avatar gone, the row unreadable and the write refused. A
    // missing box would shorten the list and fail too.
    EXPECT_EQ(openAtBox, (QList<bool>{false, false, false}));

    // So does the message of a copy made.
    messages->clear();
    openAtBox.clear();
    // Ben is still chosen, so the copy that was just refused now goes through once the trigger is
    // dropped.
    copy(Into(QStringLiteral("The Harbour")));
    EXPECT_EQ(messages->texts(), QStringList{QStringLiteral("The avatar was successfully copied to 'The Harbour'.")});
    EXPECT_EQ(openAtBox, QList<bool>{false});
}

} // namespace
