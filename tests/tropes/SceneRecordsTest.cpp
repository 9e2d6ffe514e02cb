// The trope scene records: adding and changing a scene with its obligatory
// fields and its kind of work, loading one into the editor (also one that
// is gone or cannot be read), and deleting a scene with its tropes.

#include "LinkLabel.h"
#include "RadioGroup.h"
#include "TropesFixture.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>

#include <functional>

namespace {

// Types into the scene editor, presses its buttons and then compares three things: the rows in
// TropeScenes and TropeTropes, the state of the editor, and the messages. Which of them a save
// changes depends on form->id(): with 0 the action button adds a row, otherwise it updates the row
// with that id. Tests that change tables behind the form imitate a second window.
class SceneRecords : public TropesTest {
protected:
    // One button does both jobs; its caption, "Add!" or "Update!", tells which one a press will
    // do.
    void press() { form->btnAction()->click(); }
    // The editor without a current scene.
    void expectEmptyEditor()
    {
        // An id left over here would turn the next save into an update of the old scene. Not meant
        // for a form that has just added a scene, since that one keeps its texts.
        EXPECT_EQ(form->id(), 0);
        for (QLineEdit* f : {form->scene(), form->source(), form->place(), form->goal(), form->tactic()})
            EXPECT_EQ(f->text(), QString()) << f->objectName().toStdString();
        EXPECT_EQ(form->annotations()->toPlainText(), QString());
        EXPECT_EQ(form->lblLink()->URL(), QString());
        // The empty editor has the first kind chosen, index 0. No choice at all would be -1.
        EXPECT_EQ(form->Sources_id()->SelectedIndex(), 0);
        EXPECT_EQ(form->gbScene()->title(), QStringLiteral("New scene"));
        EXPECT_EQ(form->btnAction()->text(), QStringLiteral("Add!"));
        EXPECT_EQ(form->btnImport()->text(), QStringLiteral("Import"));
        EXPECT_FALSE(form->btnDelete()->isEnabled());
        EXPECT_FALSE(form->btnPrint()->isEnabled());
        EXPECT_EQ(form->lbTropes()->topLevelItemCount(), 0);
        EXPECT_EQ(SelectedTag(scenes()), -1);
    }
};

TEST_F(SceneRecords, CaptionSourceAndPlaceAreObligatoryAndABlankCountsAsFilled)
{
    // Not touched by the cases; it is the current scene for the refused update at the end.
    const qint64 listed = AddScene(QStringLiteral("Listed"));
    open();
    struct Case {
        const char* caption;
        const char* source;
        const char* place;
        bool stored;
    };
    const Case cases[] = {
        {"", "work", "ch. 2", false},
        {"caption", "", "ch. 2", false},
        {"caption", "work", "", false},
        {"caption", "work", " ", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.caption) + "/" + c.source + "/" + c.place);
        messages->clear();
        const qint64 before = Count(QStringLiteral("TropeScenes"));
        type(QString::fromUtf8(c.caption), QString::fromUtf8(c.source), QString::fromUtf8(c.place));
        // Asked directly first, to compare the check's answer with what the press then does.
        EXPECT_EQ(form->MandantoryScene(), c.stored);
        press();
        if (c.stored) {
            EXPECT_TRUE(messages->texts().isEmpty());
            // The blank is stored as typed. Trimming it would leave the place empty, and the
            // obligatory field would count as missing.
            EXPECT_EQ(Count(QStringLiteral("TropeScenes"), QStringLiteral("place=' '")), 1);
        } else {
            // The direct call and the press together give exactly one message.
            EXPECT_EQ(messages->texts(), QStringList{"Please enter necessary fields!"});
            EXPECT_EQ(messages->messages().at(0).explanation,
                      QStringLiteral("Scene caption, Source and Place are obligatory."));
            EXPECT_EQ(Count(QStringLiteral("TropeScenes")), before);
        }
    }
    // A refused save keeps the list and its selection.
    choose(listed);
    // The current scene loses its caption, so the update is refused. Selection and id stay, and
    // the writer can fill in the caption and press again.
    form->scene()->setText(QString());
    press();
    EXPECT_EQ(SelectedTag(scenes()), listed);
    EXPECT_EQ(form->id(), listed);
}

TEST_F(SceneRecords, AddStoresTheTextsAsTypedAndLeavesTheNewSceneUnselectedWithTheTextsKept)
{
    open();
    // The blanks at both ends and both sorts of quotes have to reach the table unchanged.
    type(QStringLiteral(" The 'trap' "), QStringLiteral("Work \"one\""), QStringLiteral("p. 3"));
    press();

    const DbRowSet rs = db.SelectSQL(QStringLiteral("SELECT * FROM TropeScenes"));
    ASSERT_EQ(rs.rowCount(), 1);
    const DbRow& row = rs.first();
    EXPECT_EQ(row.text("scene"), QStringLiteral(" The 'trap' "));
    EXPECT_EQ(row.text("source"), QStringLiteral("Work \"one\""));
    // Nothing was chosen, so the preset first item, index 0, is stored as 1.
    EXPECT_EQ(row.int64("Sources_id"), 1);
    // Fields left empty are stored as empty texts, not as NULL.
    for (const char* column : {"goal", "tactic", "annotations", "link"}) {
        EXPECT_FALSE(row.isNull(column)) << column;
        EXPECT_EQ(row.text(column), QString()) << column;
    }
    EXPECT_EQ(captions(), QStringList{" The 'trap' "});
    // The list is read again but the new scene does not become the current one. The id stays 0
    // while the texts remain, which is why a second press adds a second row.
    EXPECT_EQ(SelectedTag(scenes()), -1);
    EXPECT_EQ(form->id(), 0);
    EXPECT_EQ(form->btnAction()->text(), QStringLiteral("Add!"));
    EXPECT_EQ(form->scene()->text(), QStringLiteral(" The 'trap' "));
    EXPECT_TRUE(messages->texts().isEmpty());

    // A second press adds a second row with the same texts.
    press();
    // Within an SQL text two single quotes stand for one, so this looks for the caption exactly as
    // it was typed.
    EXPECT_EQ(Count(QStringLiteral("TropeScenes"), QStringLiteral("scene=' The ''trap'' '")), 2);
}

TEST_F(SceneRecords, TheKindOfWorkIsStoredAsOneTwoOrZeroAndShownSo)
{
    Scene none;
    // Two rows without a kind, one holding 0 and one NULL. The editor has to treat them alike.
    none.scene = QStringLiteral("Neither");
    none.kind = qint64(0);
    const qint64 neither = AddScene(none);
    none.scene = QStringLiteral("Null kind");
    none.kind = QVariant();
    const qint64 nullKind = AddScene(none);
    open();

    // The stored number is the index plus one: item 0 is stored as 1 and item 1 as 2.
    struct Case {
        int selected; // the item chosen before "Add!"
        qint64 stored;
        const char* label;
        const char* hint;
    };
    const Case cases[] = {
        {0, 1, "Place in book", "Chapter, page from - to"},
        {1, 2, "Place in movie", "Time in movie from - to"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        type(QStringLiteral("kind %1").arg(c.stored), QStringLiteral("w"), QStringLiteral("p"));
        form->Sources_id()->setSelectedIndex(1 - c.selected); // a change either way
        form->Sources_id()->setSelectedIndex(c.selected);
        EXPECT_EQ(form->lblPlaceSource()->text(), QString::fromLatin1(c.label));
        EXPECT_EQ(form->place()->placeholderText(), QString::fromLatin1(c.hint));
        press();
        // Adding leaves form->id() at 0, so the new row is found by its caption, which differs
        // from case to case.
        const qint64 id = db.SelectSQL(QStringLiteral("SELECT id FROM TropeScenes WHERE scene=?"),
                                       {QStringLiteral("kind %1").arg(c.stored)})
                              .first()
                              .int64(0);
        EXPECT_EQ(db.SelectSQL(QStringLiteral("SELECT Sources_id FROM TropeScenes WHERE id=?"), {id}).first().int64(0),
                  c.stored);
        choose(id);
        EXPECT_EQ(form->Sources_id()->SelectedIndex(), c.selected);
        EXPECT_EQ(form->lblPlaceSource()->text(), QString::fromLatin1(c.label));
        EXPECT_EQ(form->place()->placeholderText(), QString::fromLatin1(c.hint));
    }

    // Neither kind: nothing chosen, the source in general; saved again as 0.
    for (const qint64 id : {neither, nullKind}) {
        choose(id);
        // Without a kind the label speaks of the source in general, while the hint is the same as
        // for a book.
        EXPECT_EQ(form->Sources_id()->SelectedIndex(), -1);
        EXPECT_EQ(form->lblPlaceSource()->text(), QStringLiteral("Place in source"));
        EXPECT_EQ(form->place()->placeholderText(), QStringLiteral("Chapter, page from - to"));
        press();
        // The index -1 is stored as 0, in line with the index plus one. The row that held NULL
        // therefore holds 0 after its first save.
        EXPECT_EQ(db.SelectSQL(QStringLiteral("SELECT Sources_id FROM TropeScenes WHERE id=?"), {id}).first().value(0),
                  QVariant(qint64(0)));
    }
}

TEST_F(SceneRecords, UpdateWritesTheEditorOverTheRowThenTheFormIsEmptied)
{
    // A second row, to show that the update is confined to the current scene.
    const qint64 other = AddScene(QStringLiteral("Other"));
    Scene s;
    s.scene = QStringLiteral("Mine");
    s.goal = QStringLiteral("old goal");
    // The test does not touch the link after loading. It has to travel from the row into the label
    // and back, or the update would lose it.
    s.link = QStringLiteral("https://example.org/old");
    const qint64 mine = AddScene(s);
    open();
    choose(mine);
    ASSERT_EQ(form->btnAction()->text(), QStringLiteral("Update!"));
    type(QStringLiteral("Mine 2"), QStringLiteral("Work 2"), QStringLiteral("p. 9"));
    form->goal()->setText(QStringLiteral("new goal"));
    form->tactic()->setText(QStringLiteral("bluff"));
    form->annotations()->setPlainText(QStringLiteral("line 1\nline 2"));
    form->Sources_id()->setSelectedIndex(1);
    // Emptied so that the last key checked below comes from the save and not from choosing the
    // scene.
    keys.clear();

    press();

    const DbRow row = db.SelectSQL(QStringLiteral("SELECT * FROM TropeScenes WHERE id=?"), {mine}).first();
    EXPECT_EQ(row.text("scene"), QStringLiteral("Mine 2"));
    EXPECT_EQ(row.text("source"), QStringLiteral("Work 2"));
    EXPECT_EQ(row.text("place"), QStringLiteral("p. 9"));
    EXPECT_EQ(row.text("goal"), QStringLiteral("new goal"));
    EXPECT_EQ(row.text("tactic"), QStringLiteral("bluff"));
    EXPECT_EQ(row.text("annotations"), QStringLiteral("line 1\nline 2"));
    EXPECT_EQ(row.text("link"), QStringLiteral("https://example.org/old"));
    EXPECT_EQ(row.int64("Sources_id"), 2);
    EXPECT_EQ(db.SelectSQL(QStringLiteral("SELECT scene FROM TropeScenes WHERE id=?"), {other}).first().text(0),
              QStringLiteral("Other"));
    // Unlike adding, a successful update empties the texts as well and leaves no current scene.
    expectEmptyEditor();
    // The list was read again, as it shows the new caption.
    EXPECT_EQ(captions(), (QStringList{"Mine 2", "Other"}));
    EXPECT_EQ(keys.last(), QStringLiteral("TropesDef"));
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(SceneRecords, PickingASceneLoadsItsFieldsAndItsTropesInTheirOrder)
{
    // The fields hold different texts, so two that were mixed up in loading would show.
    Scene s;
    s.scene = QStringLiteral("Heist");
    s.source = QStringLiteral("The Job");
    s.place = QStringLiteral("00:12 - 00:20");
    s.kind = qint64(2);
    s.goal = QStringLiteral("get in");
    s.tactic = QStringLiteral("disguise");
    s.annotations = QStringLiteral("tense\nfast");
    s.link = QStringLiteral("https://example.org/heist");
    const qint64 id = AddScene(s);
    // Added in reverse, so that the order by number differs from the order by id. The trope of the
    // other scene must not appear.
    AddTrope(id, 2, QStringLiteral("second"), QStringLiteral("o2"));
    AddTrope(id, 1, QStringLiteral("first"), QStringLiteral("o1"));
    AddTrope(AddScene(QStringLiteral("Else")), 1, QStringLiteral("not mine"));
    open();

    choose(id);

    EXPECT_EQ(form->id(), id);
    EXPECT_EQ(form->scene()->text(), QStringLiteral("Heist"));
    EXPECT_EQ(form->source()->text(), QStringLiteral("The Job"));
    EXPECT_EQ(form->place()->text(), QStringLiteral("00:12 - 00:20"));
    EXPECT_EQ(form->goal()->text(), QStringLiteral("get in"));
    EXPECT_EQ(form->tactic()->text(), QStringLiteral("disguise"));
    EXPECT_EQ(form->annotations()->toPlainText(), QStringLiteral("tense\nfast"));
    EXPECT_EQ(form->lblLink()->URL(), QStringLiteral("https://example.org/heist"));
    // The label shows a fixed word; the address itself is held in URL().
    EXPECT_EQ(form->lblLink()->text(), QStringLiteral("Link"));
    EXPECT_EQ(form->Sources_id()->SelectedIndex(), 1);
    EXPECT_EQ(form->gbScene()->title(), QStringLiteral("Heist"));
    EXPECT_EQ(form->btnAction()->text(), QStringLiteral("Update!"));
    EXPECT_EQ(form->btnImport()->text(), QStringLiteral("Export"));
    EXPECT_TRUE(form->btnDelete()->isEnabled());
    EXPECT_TRUE(form->btnPrint()->isEnabled());
    EXPECT_EQ(Rows(form->lbTropes()), (QStringList{"1|first|o1", "2|second|o2"}));
    // Loading a scene does not select a trope, so there is no current one and idTrope() is 0.
    EXPECT_EQ(SelectedTag(form->lbTropes()), -1);
    EXPECT_EQ(form->idTrope(), 0);

    // Taking the selection away empties the editor and keeps the search.
    form->sfSearch()->setText(QStringLiteral("kept"));
    keys.clear();
    // The same path as a writer taking the selection away: the editor is emptied, and the help key
    // goes back to TropesDef.
    scenes()->clearSelection();
    expectEmptyEditor();
    EXPECT_EQ(form->sfSearch()->text(), QStringLiteral("kept"));
    EXPECT_EQ(form->lblLink()->text(), QStringLiteral("Link"));
    EXPECT_EQ(keys.last(), QStringLiteral("TropesDef"));
}

// Whatever the editor showed belongs to another scene: "Update!" must not
// write it over the scene that could not be loaded.
TEST_F(SceneRecords, ASceneThatIsGoneOrCannotBeReadLeavesTheEditorEmptyWithNoCurrentScene)
{
    // One way for loading to fail: breakLoad gets the id of the scene about to be chosen, and
    // restore puts back what the later save needs.
    struct Case {
        const char* how;
        std::function<void(qint64 target)> breakLoad;
        std::function<void()> restore;
        const char* message;
    };
    const Case cases[] = {
        {"row gone", [](qint64 t) { db.ExecuteSQL(QStringLiteral("DELETE FROM TropeScenes WHERE id=?"), {t}); },
         [] {}, "Ooops - this scene no longer exists!"},
        {"read fails", [](qint64) { db.ExecuteSQL(QStringLiteral("ALTER TABLE TropeScenes RENAME TO Elsewhere")); },
         [] { db.ExecuteSQL(QStringLiteral("ALTER TABLE Elsewhere RENAME TO TropeScenes")); },
         "Error: no such table: TropeScenes"},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        const qint64 shown = AddScene(QStringLiteral("Shown"));
        const qint64 target = AddScene(QStringLiteral("Target"));
        // The two scenes were added behind the form, so the list has to be read again before they
        // can be chosen.
        form->GetScenes(0);
        choose(shown);
        ASSERT_EQ(form->scene()->text(), QStringLiteral("Shown"));
        messages->clear();
        c.breakLoad(target);

        choose(target);
        // Needed before the press below, which has to find TropeScenes under its own name to store
        // the new scene.
        c.restore();

        EXPECT_EQ(messages->texts(), QStringList{QString::fromLatin1(c.message)});
        expectEmptyEditor();
        // What is typed now goes into a new scene; the shown one stays.
        type(QStringLiteral("typed"), QStringLiteral("w"), QStringLiteral("p"));
        press();
        EXPECT_EQ(db.SelectSQL(QStringLiteral("SELECT scene FROM TropeScenes WHERE id=?"), {shown}).first().text(0),
                  QStringLiteral("Shown"));
        // An id beyond the target's shows that a row was added and that the target was not written
        // over.
        EXPECT_EQ(Count(QStringLiteral("TropeScenes"), QStringLiteral("scene='typed' AND id>?"), {target}), 1);
        // Leaves the table empty for the next case, which adds its own "Shown" and "Target".
        db.ExecuteSQL(QStringLiteral("DELETE FROM TropeScenes"));
    }
}

TEST_F(SceneRecords, AGoneScenePickedFromTheListIsToldAndTheListNoLongerOffersIt)
{
    const qint64 kept = AddScene(QStringLiteral("Kept"));
    const qint64 gone = AddScene(QStringLiteral("Gone"));
    open();
    // The form is given a size and shown so that the row has a place in the list that can be
    // clicked.
    form->resize(764, 700);
    form->show();
    ASSERT_EQ(captions(), (QStringList{"Gone", "Kept"}));
    // Another tropes window deletes it; this list is not refilled yet.
    db.ExecuteSQL(QStringLiteral("DELETE FROM TropeScenes WHERE id=?"), {gone});

    // The writer clicks its row.
    QTreeWidgetItem* row = scenes()->topLevelItem(int(ListBoxIndexOfRowTag(scenes(), gone)));
    // Worked out before the click, because refilling the list may delete the item that row points
    // to.
    const QPoint at = scenes()->visualItemRect(row).center();
    // Mouse events for the rows of an item view go to its viewport. Press and release are sent as
    // a real click, since the list is refilled while that click is being handled.
    QMouseEvent press(QEvent::MouseButtonPress, at, scenes()->viewport()->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(scenes()->viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, scenes()->viewport()->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(scenes()->viewport(), &release);

    EXPECT_EQ(messages->textsWithExplanations(),
              (MessageBoxes{{"Ooops - this scene no longer exists!", "It may have been deleted in another window."}}));
    // No event loop runs after the release, so the list must have been refilled by then.
    EXPECT_EQ(captions(), QStringList{"Kept"});
    expectEmptyEditor();
    choose(kept);
    EXPECT_EQ(form->scene()->text(), QStringLiteral("Kept"));
}

TEST_F(SceneRecords, UpdateOfASceneDeletedElsewhereIsToldAndKeepsTheEntriesForAdd)
{
    AddScene(QStringLiteral("Other"));
    const qint64 mine = AddScene(QStringLiteral("Mine"));
    open();
    choose(mine);
    db.ExecuteSQL(QStringLiteral("DELETE FROM TropeScenes WHERE id=?"), {mine});
    // Taken after the deletion, so that the comparison below shows that the update neither brought
    // the row back nor changed another one.
    const QStringList before = Snapshot();
    type(QStringLiteral("Mine 2"), QStringLiteral("Work 2"), QStringLiteral("p. 9"));
    form->goal()->setText(QStringLiteral("goal"));
    form->tactic()->setText(QStringLiteral("bluff"));
    form->annotations()->setPlainText(QStringLiteral("a\nb"));
    // Set on the label directly, as an entry that has to survive the failed update and be stored
    // by the later "Add!".
    form->lblLink()->setURL(QStringLiteral("https://example.org/mine"));
    form->Sources_id()->setSelectedIndex(1);

    press();

    EXPECT_EQ(messages->textsWithExplanations(),
              (MessageBoxes{{"Ooops - this scene no longer exists!", "It may have been deleted in another window."}}));
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(captions(), QStringList{"Other"});
    // The id is dropped but the entries stay, so expectEmptyEditor() would not fit here. With the
    // id at 0 the next press adds them as a new scene.
    EXPECT_EQ(form->id(), 0);
    EXPECT_EQ(form->btnAction()->text(), QStringLiteral("Add!"));
    EXPECT_FALSE(form->btnDelete()->isEnabled());
    // The title follows the current scene, of which there is none, and not the caption still in
    // the field.
    EXPECT_EQ(form->gbScene()->title(), QStringLiteral("New scene"));
    EXPECT_EQ(form->scene()->text(), QStringLiteral("Mine 2"));
    EXPECT_EQ(form->annotations()->toPlainText(), QStringLiteral("a\nb"));
    EXPECT_EQ(form->Sources_id()->SelectedIndex(), 1);

    // "Add!" stores the entries as a new scene.
    messages->clear();
    press();
    const DbRowSet added = db.SelectSQL(QStringLiteral("SELECT * FROM TropeScenes WHERE scene='Mine 2'"));
    ASSERT_EQ(added.rowCount(), 1);
    EXPECT_EQ(added.first().text("link"), QStringLiteral("https://example.org/mine"));
    EXPECT_EQ(added.first().text("tactic"), QStringLiteral("bluff"));
    EXPECT_EQ(added.first().int64("Sources_id"), 2);
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(SceneRecords, DeletingASceneTakesItsTropesWithItAndSwitchesForeignKeysOffAgain)
{
    const qint64 doomed = AddScene(QStringLiteral("Doomed"));
    AddTrope(doomed, 1, QStringLiteral("d1"));
    AddTrope(doomed, 2, QStringLiteral("d2"));
    const qint64 kept = AddScene(QStringLiteral("Kept"));
    // The trope of another scene, which has to survive.
    const qint64 keptTrope = AddTrope(kept, 1, QStringLiteral("k1"));
    open();
    choose(doomed);
    keys.clear();

    // The question is asked within the click, so its answer has to be set beforehand.
    messages->answerNext(DialogButton::Action);
    form->btnDelete()->click();

    ASSERT_EQ(messages->texts(), QStringList{"Do you really want to delete this scene with tropes?"});
    EXPECT_EQ(messages->messages().at(0).explanation, QStringLiteral("Deletion cannot be undone"));
    EXPECT_EQ(messages->messages().at(0).dialog.actionCaption, QStringLiteral("Delete"));
    EXPECT_EQ(Count(QStringLiteral("TropeScenes"), QStringLiteral("id=?"), {doomed}), 0);
    // Looks for tropes left without their scene.
    EXPECT_EQ(Count(QStringLiteral("TropeTropes"), QStringLiteral("TropeScenes_id=?"), {doomed}), 0);
    EXPECT_EQ(Count(QStringLiteral("TropeTropes"), QStringLiteral("id=? AND TropeScenes_id=?"), {keptTrope, kept}), 1);
    // In SQLite this setting belongs to the connection. Left on, it would also apply to later
    // statements that have nothing to do with this deletion.
    EXPECT_EQ(ForeignKeysState(), 0);
    expectEmptyEditor();
    EXPECT_EQ(Rows(scenes()), QStringList{"Kept|A work|1"});
    EXPECT_EQ(keys.last(), QStringLiteral("TropesDef"));
}

TEST_F(SceneRecords, CancellingOrAFailedDeleteChangesNothingAndLeavesForeignKeysOff)
{
    const qint64 id = AddScene(QStringLiteral("Stays"));
    AddTrope(id, 1, QStringLiteral("t"));
    open();
    choose(id);
    const QStringList before = Snapshot();

    // Cancelling comes first, with deletion still possible, so the unchanged tables are due to the
    // answer alone.
    messages->answerNext(DialogButton::Cancel);
    form->btnDelete()->click();
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(form->id(), id);

    Refuse("DELETE", "TropeScenes");
    messages->clear();
    form->btnDelete()->click(); // confirmed
    // The question comes first and the error of the database second.
    ASSERT_EQ(messages->texts().size(), 2);
    EXPECT_EQ(messages->texts().at(1), QStringLiteral("DB Error: refused by the test"));
    // The tropes are part of the snapshot, so a deletion that had removed them and then failed at
    // the scene would be noticed.
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(ForeignKeysState(), 0);
    // The scene is still there, so it stays current and selected with its trope shown, and the
    // writer can try again.
    EXPECT_EQ(form->id(), id);
    EXPECT_EQ(form->btnAction()->text(), QStringLiteral("Update!"));
    EXPECT_EQ(form->lbTropes()->topLevelItemCount(), 1);
    EXPECT_EQ(SelectedTag(scenes()), id);
}

TEST_F(SceneRecords, AFailedSaveIsReportedAndTheListStillReloads)
{
    const qint64 id = AddScene(QStringLiteral("Row"));
    open();
    Refuse("INSERT", "TropeScenes");
    type(QStringLiteral("New"), QStringLiteral("w"), QStringLiteral("p"));
    // A failed insert returns 0, which stands for no scene. The typed texts stay, so the second
    // call below can store them without typing them again.
    EXPECT_EQ(form->dbScene(QStringLiteral("Add")), 0);
    EXPECT_EQ(messages->texts(), QStringList{"DB Error: refused by the test"});
    EXPECT_EQ(form->scene()->text(), QStringLiteral("New"));
    Allow("INSERT", "TropeScenes");
    messages->clear();

    const qint64 added = form->dbScene(QStringLiteral("Add"));
    EXPECT_GT(added, id);
    // The id of the new row is given by the return value alone; the form does not take it as its
    // current scene.
    EXPECT_EQ(form->id(), 0);

    Refuse("UPDATE", "TropeScenes");
    choose(id);
    form->scene()->setText(QStringLiteral("changed"));
    press();
    // The messages were cleared before the successful "Add", so that call gave none and this one
    // belongs to the update.
    EXPECT_EQ(messages->texts(), QStringList{"DB Error: refused by the test"});
    EXPECT_EQ(db.SelectSQL(QStringLiteral("SELECT scene FROM TropeScenes WHERE id=?"), {id}).first().text(0),
              QStringLiteral("Row"));
    EXPECT_EQ(captions(), (QStringList{"New", "Row"}));
    // A save the database refuses still reloads the list and drops the selection. One refused for
    // missing fields keeps it.
    EXPECT_EQ(SelectedTag(scenes()), -1);
}

} // namespace
