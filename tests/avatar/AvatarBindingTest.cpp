// Which avatar the bound fields of the form store into: the 24 ratings,
// the notes and what SAM learns go into the avatar shown and nowhere else,
// nothing typed without an avatar reaches a row, and two avatar windows on
// two avatars, or on two ideas, never write into each other's records.

#include "AvatarFixture.h"
#include "WidgetDriver.h"
#include "ctChooseIdea.h"
#include "ctHTML.h"
#include "qlnTextArea.h"
#include "wAvatarDevelopment.h"

#include <QApplication>

namespace {

// Edits the form fields that store into the table Avatar and checks, in a write log and in the
// rows, which avatar each value reached. kRatings ties each popup to its column, rowFor() picks a
// choice and valueOf() reads from the database what that choice must store, so the tests can loop
// over the ratings without fixed values. AvatarBinding works on one form. TwoAvatarWindows opens
// two beside a single AppState, where a field that went by the program's current avatar would hit
// the wrong row. The logs start only after the avatars are chosen, so they hold just the edits.
struct Rating {
    // Name of the control array; its prefix also decides, in isBreakDown(), what kind of value is
    // stored.
    const char* array;
    // Place within the array, from 0 to 2, from which rowFor() derives the choice.
    int index;
    const char* column;
};

// Every rating of the form with the column it stores.
const Rating kRatings[] = {
    {"ExternalSource", 0, "ExternalSourceEnabling"},   {"ExternalSource", 1, "ExternalSourceRedirecting"},
    {"ExternalSource", 2, "ExternalSourceDefeating"},  {"InternalSource", 0, "InternalSourcePerspectival"},
    {"InternalSource", 1, "InternalSourcePropositional"}, {"InternalSource", 2, "InternalSourceParticipatory"},
    {"popExtSubSource", 0, "ExternalSubsourceLuminary"}, {"popExtSubSource", 1, "ExternalSubsourceShadow"},
    {"popExtSubSource", 2, "ExternalSubsourceSovereign"}, {"popIntSubSource", 0, "InternalSubsourceEgoic"},
    {"popIntSubSource", 1, "InternalSubsourceSelf"},    {"popIntSubSource", 2, "InternalSubsourceSoul"},
    {"popTime", 0, "TimePotential"},                    {"popTime", 1, "TimePossibility"},
    {"popTime", 2, "TimeActuality"},                    {"popDegree", 0, "DegreeMicro"},
    {"popDegree", 1, "DegreeMacro"},                    {"popDegree", 2, "DegreeMeta"},
    {"BreakDownRT", 0, "BDRTNovFreeze"},                {"BreakDownRT", 1, "BDRTFreezeFlight"},
    {"BreakDownRT", 2, "BDRTFlightFight"},              {"BreakDownDT", 0, "BDDTNovFreeze"},
    {"BreakDownDT", 1, "BDDTFreezeFlight"},             {"BreakDownDT", 2, "BDDTFlightFight"},
};

// Tells the two arrays that store a row id from those that store points.
bool isBreakDown(const Rating& m) { return QByteArray(m.array).startsWith("BreakDown"); }

// The writer's choice in a member: a row of its own within its array, so
// that no choice is refused as a sibling's.
int rowFor(const Rating& m) { return m.index + 1; }

// What that row stores: the item's points, or its id in the break-down tables.
qint64 valueOf(const Rating& m)
{
    // The two break-down arrays each have a table of their own; the other ratings share one.
    const QString table = isBreakDown(m)
        ? QString::fromLatin1(QByteArray(m.array) == "BreakDownRT" ? "BreakDownReactionTime" : "BreakDownDwellTime")
        : QStringLiteral("BeatsValenceItems");
    const QString column = isBreakDown(m) ? QStringLiteral("id") : QStringLiteral("points");
    // Popup row 0 is the empty choice, so popup row n is the nth table row, at offset n - 1. For
    // popTime 2, rowFor() gives 3 and the query skips two rows to return the third item's points.
    // This relies on the popup listing its items by id.
    return db.SelectSQL(QStringLiteral("SELECT %1 FROM %2 ORDER BY id LIMIT 1 OFFSET ?").arg(column, table),
                        {rowFor(m) - 1})
        .first()
        .int64(0);
}

qlnTextArea* area(const ctAvatar* f, const char* name) { return Control<qlnTextArea>(f, QString::fromLatin1(name)); }

class AvatarBinding : public AvatarTest {};

TEST_F(AvatarBinding, TheRatingsNotesAndSamsLearningsStoreIntoTheAvatarShownOnly)
{
    const qint64 a = AddAvatar(idea, QStringLiteral("Ann"));
    const qint64 b = AddAvatar(idea, QStringLiteral("Bo"));
    open();
    // Ben's namesake here, Bo, is shown first, so that a field still tied to the avatar shown
    // before would give itself away by writing to him.
    choose(b);
    choose(a);
    TableWriteLog log;

    for (const Rating& m : kRatings)
        member(m.array, m.index)->setCurrentIndex(rowFor(m));
    area(form.get(), "AvatarNotes")->setPlainText(QStringLiteral("notes of Ann"));
    area(form.get(), "SAMExperience")->setPlainText(QStringLiteral("SAM learns patience"));

    EXPECT_TRUE(messages->texts().isEmpty());
    // This loop would pass on an empty log as well; the columns read back below prove that the
    // values were really stored.
    for (const LoggedWrite& w : log.writes()) {
        EXPECT_EQ(w.op, QStringLiteral("UPDATE"));
        EXPECT_EQ(w.id, a) << w.column.toStdString();
    }
    const DbRow row = db.SelectSQL(QStringLiteral("SELECT * FROM Avatar WHERE id=?"), {a}).first();
    for (const Rating& m : kRatings)
        EXPECT_EQ(row.int64(QString::fromLatin1(m.column)), valueOf(m)) << m.column;
    EXPECT_EQ(row.text("AvatarNotes"), QStringLiteral("notes of Ann"));
    EXPECT_EQ(row.text("SAMExperience"), QStringLiteral("SAM learns patience"));

    // Shown again, the other avatar's fields stand empty; Ann's come back.
    choose(b);
    // Bo was never rated, so a popup still off row 0 would be showing Ann's value.
    for (const Rating& m : kRatings)
        EXPECT_EQ(member(m.array, m.index)->currentIndex(), 0) << m.column;
    EXPECT_EQ(area(form.get(), "AvatarNotes")->valueText(), QString());
    choose(a);
    // Also checks the way back: stored points or ids have to lead to the popup row they came from.
    for (const Rating& m : kRatings)
        EXPECT_EQ(member(m.array, m.index)->currentIndex(), rowFor(m)) << m.column;
    EXPECT_EQ(area(form.get(), "SAMExperience")->toPlainText(), QStringLiteral("SAM learns patience"));
}

TEST_F(AvatarBinding, WithNoAvatarShownNothingTypedOrChosenReachesARow)
{
    // Ann exists but is not chosen, so a stray write would have a row to land in.
    AddAvatar(idea, QStringLiteral("Ann"));
    open();
    TableWriteLog log;
    for (const Rating& m : kRatings)
        member(m.array, m.index)->setCurrentIndex(rowFor(m));
    area(form.get(), "AvatarNotes")->setPlainText(QStringLiteral("lost"));
    area(form.get(), "SAMExperience")->setPlainText(QStringLiteral("lost"));
    EXPECT_TRUE(log.writes().isEmpty());
    // Without an avatar the input is dropped silently, with no message.
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(AvatarBinding, ShowingAnotherAvatarWritesNothingIntoTheOneShownBefore)
{
    const qint64 a = AddAvatar(idea, QStringLiteral("Ann"));
    const qint64 b = AddAvatar(idea, QStringLiteral("Bo"));
    // The fields need stored values here: if the form emptied them for the next avatar while still
    // tied to Ann, the blanks would be written over her notes and rating.
    Set(a, QStringLiteral("AvatarNotes"), QStringLiteral("Ann's notes"));
    // Entry 14 is popTime 2, the rating kept in TimeActuality, so this stores the points of the
    // third item.
    Set(a, QStringLiteral("TimeActuality"), valueOf(kRatings[14]));
    open();
    choose(a);
    TableWriteLog log;
    choose(b);
    // Covers the other way to leave an avatar: going to none at all.
    form->setAvatarID(0);
    EXPECT_TRUE(log.writes().isEmpty());
    EXPECT_EQ(Column(QStringLiteral("Avatar"), QStringLiteral("AvatarNotes"), a), QVariant(QStringLiteral("Ann's notes")));
}

TEST_F(AvatarBinding, TheRatingsAndNotesOfAnAvatarDeletedElsewhereAreToldOnceForTheRun)
{
    const qint64 a = AddAvatar(idea, QStringLiteral("Ann"));
    open();
    choose(a);
    db.ExecuteSQL(QStringLiteral("DELETE FROM Avatar WHERE id=?"), {a});
    // Taken after the delete, so the comparison at the end also catches a store that brings the
    // row back.
    const QStringList before = Snapshot();

    // Uses focus, typing and popup choices instead of setters, so the fields go through what a
    // user's input sets off.
    GiveFocus(area(form.get(), "AvatarNotes"));
    TypeText(area(form.get(), "AvatarNotes"), QStringLiteral("notes"));
    for (const Rating& m : kRatings)
        ChoosePopupRow(member(m.array, m.index), rowFor(m));
    GiveFocus(area(form.get(), "SAMExperience"));
    TypeText(area(form.get(), "SAMExperience"), QStringLiteral("SAM"));

    // Two text fields and 24 ratings fail to store, yet one message is expected for the whole run.
    EXPECT_EQ(messages->textsWithExplanations(),
              (MessageBoxes{{"Ooops - this avatar no longer exists!",
                             "It may have been deleted in another window. What you typed was not stored."}}));
    EXPECT_EQ(Snapshot(), before);
    // What was entered stays on the form although it was not stored, so it can still be read or
    // copied.
    EXPECT_EQ(area(form.get(), "AvatarNotes")->toPlainText(), QStringLiteral("notes"));
    for (const Rating& m : kRatings)
        EXPECT_EQ(member(m.array, m.index)->currentIndex(), rowFor(m)) << m.column;
}

class TwoAvatarWindows : public AvatarWindowsTest {};

TEST_F(TwoAvatarWindows, TwoWindowsOnTwoAvatarsNeverWriteIntoEachOthersAvatar)
{
    const qint64 a = AddAvatar(idea, QStringLiteral("Ann"));
    const qint64 b = AddAvatar(idea, QStringLiteral("Bo"));
    ctAvatar* first = make()->ctAvatar1();
    Choose(first, a);
    ctAvatar* second = make()->ctAvatar1();
    Choose(second, b);
    // The program's current avatar is the one chosen last.
    ASSERT_EQ(AppState->CurrentAvatarID, b);
    TableWriteLog log;

    area(first, "AvatarNotes")->setPlainText(QStringLiteral("notes of Ann"));
    Member(first, "popDegree", 1)->setCurrentIndex(2);
    area(second, "SAMExperience")->setPlainText(QStringLiteral("what SAM learns from Bo"));
    // The third choice of a break-down popup, which stores the row's id; hence the 3 expected in
    // BDDTNovFreeze below.
    Member(second, "BreakDownDT", 0)->setCurrentIndex(3);
    first->AvatarWant()->setText(QStringLiteral("Ann's new want"));
    // Saves the first window's avatar while Bo is the current one, the case in which a save by
    // AppState would go wrong.
    first->btnAction()->click();

    for (const LoggedWrite& w : log.writes()) {
        // Sorts the writes by column, which works because the two windows edit different ones: the
        // notes, DegreeMacro and the saved Avatar columns belong to Ann, the rest to Bo.
        const bool ofAnn = w.column == QLatin1String("AvatarNotes") || w.column == QLatin1String("DegreeMacro")
            || w.column.startsWith(QLatin1String("Avatar"));
        EXPECT_EQ(w.id, ofAnn ? a : b) << w.column.toStdString();
    }
    EXPECT_EQ(Column(QStringLiteral("Avatar"), QStringLiteral("AvatarWant"), a), QVariant(QStringLiteral("Ann's new want")));
    EXPECT_EQ(Column(QStringLiteral("Avatar"), QStringLiteral("AvatarWant"), b), QVariant(QStringLiteral("a want")));
    // Null and not merely empty: the column was never written for Bo.
    EXPECT_EQ(Column(QStringLiteral("Avatar"), QStringLiteral("AvatarNotes"), b), QVariant());
    EXPECT_EQ(Column(QStringLiteral("Avatar"), QStringLiteral("SAMExperience"), a), QVariant());
    EXPECT_EQ(Column(QStringLiteral("Avatar"), QStringLiteral("BDDTNovFreeze"), b).toLongLong(), 3);
    // The second window still works on its avatar after the first saved.
    EXPECT_EQ(second->AvatarID(), b);
    log.clear();
    area(second, "AvatarNotes")->setPlainText(QStringLiteral("notes of Bo"));
    // One write and one id, so saving in the first window did not move the second off its avatar.
    EXPECT_EQ(log.rowsUpdated(QStringLiteral("Avatar"), QStringLiteral("AvatarNotes")), QList<qint64>{b});
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(TwoAvatarWindows, AnIdeaChosenInAnotherWindowDoesNotRedirectThisOne)
{
    const qint64 second = InsertIdea(QStringLiteral("A Second Story"));
    const qint64 kept = AddAvatar(idea, QStringLiteral("Ann"));
    ctAvatar* mine = make()->ctAvatar1();
    ctAvatar* theirs = make()->ctAvatar1();
    QComboBox* ideas = theirs->ctChooseIdea1()->popIdea();
    // Choosing the idea in the other window changes the program's current project, which the
    // assertion below confirms before the test relies on it.
    ideas->setCurrentIndex(int(PopupIndexOfRowTag(ideas, second)));
    ASSERT_EQ(AppState->CurrentProjectID, second);
    messages->clear();

    // Only the name is given. The avatar is added from a window that still shows the first idea,
    // while AppState already points to the second.
    Type(mine, {.name = QStringLiteral("Mara")});
    mine->btnAction()->click();

    const qint64 mara = db.SelectSQL(QStringLiteral("SELECT id FROM Avatar WHERE AvatarName='Mara'")).first().int64(0);
    EXPECT_EQ(Column(QStringLiteral("Avatar"), QStringLiteral("Idea_id"), mara).toLongLong(), idea);
    EXPECT_EQ(Names(mine), (QStringList{"Ann", "Mara"}));
    EXPECT_EQ(Selected(mine), mara);
    // The second idea has no avatars, so Mara appearing here would mean she was filed under the
    // current project.
    EXPECT_TRUE(Names(theirs).isEmpty());
    EXPECT_EQ(Column(QStringLiteral("Avatar"), QStringLiteral("Idea_id"), kept).toLongLong(), idea);
    EXPECT_TRUE(messages->texts().isEmpty());
}

} // namespace
