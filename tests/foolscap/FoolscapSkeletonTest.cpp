// Skeleton scenes: the grid saved as a content genre's skeleton, a genre's
// skeleton loaded into the grid of any idea, and the genre dialog between.

#include "FoolscapFixture.h"
#include "dlgChooseGenre.h"
#include "qlnMouseLabel.h"

#include <QFontMetrics>

#include <functional>

namespace {

// Checks both directions of the skeleton feature: Button2 saves the twenty lines of the grid as
// the skeleton of a genre, and btnSkeleton loads a genre's skeleton into the grid and the idea's
// scenes. Both go through dlgChooseGenre, whose Closing signal carries the choice back to the
// form. The helpers write and read FCSkeletons directly, so the tests compare the stored rows as
// well as the lines shown and the messages. Refusing triggers and renamed tables make a save or
// load fail part of the way, to show that it is stored whole or not at all.
class FoolscapSkeletons : public FoolscapTest {
protected:
    FoolscapSkeletons()
    {
        // The test's own skeletons in place of any shipped ones.
        db.ExecuteSQL(QStringLiteral("DELETE FROM FCSkeletons"));
    }

    // The keys go in unchecked, which lets a test store rows that belong to no cell of the grid.
    static void AddSkeletonRow(qint64 genre, qint64 quadrant, qint64 commandment, const QString& caption)
    {
        db.ExecuteSQL(QStringLiteral("INSERT INTO FCSkeletons (caption, ContentGenre_id, Quadrants_id, "
                                     "FiveCommandments_id) VALUES (?, ?, ?, ?)"),
                      {caption, genre, quadrant, commandment});
    }
    // A whole skeleton: "<prefix> <cell>" in every cell.
    static void AddSkeleton(qint64 genre, const QString& prefix)
    {
        // Five commandments to a quadrant: element 7 gives quadrant 7 / 5 + 1 = 2 and commandment
        // 7 % 5 + 1 = 3, and element 19 gives 4 and 5.
        for (int e = 0; e < 20; ++e)
            AddSkeletonRow(genre, e / 5 + 1, e % 5 + 1, prefix + QLatin1Char(' ') + QString::number(e));
    }
    // The genre's skeleton as "quadrant/commandment:caption" in cell order.
    static QStringList Skeleton(qint64 genre)
    {
        // Every row gives an entry of its own, so a second save that inserted rows instead of
        // updating them would show as forty entries and not twenty.
        QStringList out;
        for (const DbRow& r : db.SelectSQL(QStringLiteral("SELECT * FROM FCSkeletons WHERE ContentGenre_id=? ORDER BY "
                                                          "Quadrants_id, FiveCommandments_id"),
                                           {genre}))
            out << QStringLiteral("%1/%2:%3").arg(r.text("Quadrants_id"), r.text("FiveCommandments_id"),
                                                  r.text("caption"));
        return out;
    }

    // The writer presses the skeleton button, picks the genre in the dialog
    // (0: none) and presses its action button.
    static void pressAndChoose(QPushButton* button, qint64 genre)
    {
        // The handler has to be in place before the click, because the dialog is modal and the
        // click does not return until it has closed. Callers can therefore check the result right
        // after this helper.
        WhenModalOpens([genre](QWidget* d) {
            auto* dialog = qobject_cast<dlgChooseGenre*>(d);
            ASSERT_NE(dialog, nullptr);
            // The popup is set by the genre's key and not by position, since its rows differ
            // between saving and loading; index -1 leaves nothing chosen.
            dialog->popGenre()->setCurrentIndex(genre == 0 ? -1 : int(PopupIndexOfRowTag(dialog->popGenre(), genre)));
            dialog->btnAction()->click();
        });
        button->click();
    }

    // The one update makes the given idea current and all others not current; 0 matches no row and
    // so leaves no current idea. The app state is refreshed before the window opens, so that it
    // opens on this choice.
    wFoolscap* openOn(qint64 idea)
    {
        db.ExecuteSQL(QStringLiteral("UPDATE Idea SET currentproject=(id=?)"), {idea});
        databases.refreshAppState();
        return open();
    }
};

TEST_F(FoolscapSkeletons, ASavedGridLoadsIntoAnotherIdeaAsItsFoolscapScenes)
{
    const qint64 a = AddIdea({.title = "A"});
    const qint64 b = AddIdea({.title = "B"});
    AddScene(a, QStringLiteral("hook of A"), 1, 1);
    AddScene(a, QStringLiteral("payoff of A"), 4, 5);
    // A second genre with a full skeleton, to show that saving under 11 leaves the rows of 12
    // alone.
    AddSkeleton(12, QStringLiteral("heist"));
    const QStringList heist = Skeleton(12);

    wFoolscap* wa = openOn(a);
    pressAndChoose(wa->fc()->Button2(), 11);
    QStringList saved;
    // All twenty cells are expected, not just the two with text: an empty line is saved as a row
    // with an empty caption.
    for (int e = 0; e < 20; ++e)
        saved << QStringLiteral("%1/%2:").arg(e / 5 + 1).arg(e % 5 + 1)
                     + (e == 0 ? QStringLiteral("hook of A") : e == 19 ? QStringLiteral("payoff of A") : QString());
    EXPECT_EQ(Skeleton(11), saved);
    EXPECT_EQ(Skeleton(12), heist);
    EXPECT_EQ(messages->texts(), QStringList{"Skeleton scenes have been saved!"});
    EXPECT_EQ(messages->messages().last().explanation,
              QStringLiteral("You can use them whenever you want to write in the content genre 'Quest (External)'"));
    // Saving only reads the grid, so the idea still has its two scenes and none for the empty
    // cells.
    EXPECT_EQ(FoolscapScenes(a), (QStringList{"1/1:hook of A", "4/5:payoff of A"}));

    // Saving again updates the twenty rows.
    wa->fc()->FCFC(0)->setText(QStringLiteral("hook, second draft"));
    pressAndChoose(wa->fc()->Button2(), 11);
    saved[0] = QStringLiteral("1/1:hook, second draft");
    EXPECT_EQ(Skeleton(11), saved);

    // An empty grid asks nothing and becomes the skeleton.
    messages->clear();
    wFoolscap* wb = openOn(b);
    messages->clear();
    pressAndChoose(wb->fc()->btnSkeleton(), 11);
    QStringList expected(20);
    expected[0] = QStringLiteral("hook, second draft");
    expected[19] = QStringLiteral("payoff of A");
    EXPECT_EQ(grid(wb), expected);
    // The eighteen empty rows of the skeleton make no scenes in an idea that had none in those
    // cells.
    EXPECT_EQ(FoolscapScenes(b), (QStringList{"1/1:hook, second draft", "4/5:payoff of A"}));
    EXPECT_EQ(messages->texts(), QStringList{"Skeleton scenes have been loaded from genre 'Quest (External)'"});
    EXPECT_EQ(Skeleton(11), saved); // the skeleton itself is not changed
}

TEST_F(FoolscapSkeletons, ALoadIntoAFilledGridAsksOnceAndTheAnswerDecides)
{
    const qint64 idea = AddIdea({.title = "Filled"});
    AddScene(idea, QStringLiteral("mine"), 2, 2);
    AddScene(idea, QStringLiteral("also mine"), 3, 1);
    // The skeleton is empty in two ways: cell 3/1 has a row with an empty caption, cell 2/2 has no
    // row at all. The idea has a scene in both, and both must end empty.
    AddSkeletonRow(21, 3, 1, QString());
    AddSkeletonRow(21, 1, 1, QStringLiteral("skeleton hook"));
    wFoolscap* w = openOn(idea);
    const QStringList before = grid(w);

    // This answer serves the next question only; the second load below gets past the same question
    // without one being set.
    messages->answerNext(DialogButton::Cancel);
    pressAndChoose(w->fc()->btnSkeleton(), 21);
    EXPECT_EQ(messages->texts(), QStringList{"Overwrite and save foolscap scenes with skeleton scenes?"});
    EXPECT_EQ(grid(w), before);
    EXPECT_EQ(FoolscapScenes(idea), (QStringList{"2/2:mine", "3/1:also mine"}));

    messages->clear();
    pressAndChoose(w->fc()->btnSkeleton(), 21);
    // The question and then the report of the load; the cancelled try gave the question alone.
    ASSERT_EQ(messages->texts().size(), 2);
    EXPECT_EQ(messages->texts().first(), QStringLiteral("Overwrite and save foolscap scenes with skeleton scenes?"));
    EXPECT_EQ(messages->messages().first().explanation, QStringLiteral("This can't be undone! Are you sure?"));
    // The grid is the skeleton, whatever it held: cells the skeleton leaves
    // empty end empty, their scenes with an empty caption.
    QStringList expected(20);
    expected[0] = QStringLiteral("skeleton hook");
    EXPECT_EQ(grid(w), expected);
    // The two old scenes are kept and emptied, not deleted, and the scene made for 1/1 comes after
    // them, so this list is not in cell order.
    EXPECT_EQ(FoolscapScenes(idea), (QStringList{"2/2:", "3/1:", "1/1:skeleton hook"}));
}

TEST_F(FoolscapSkeletons, ASkeletonOfAnyShapeEndsAsItsOwnCellsWithRowsOffTheGridLeftOut)
{
    const qint64 idea = AddIdea({.title = "Odd"});
    AddScene(idea, QStringLiteral("before"), 1, 2);
    AddSkeletonRow(22, 4, 5, QStringLiteral("last"));
    AddSkeletonRow(22, 2, 3, QStringLiteral("middle"));
    // Counted on as 5 * (quadrant - 1) + commandment - 1, this row would be element 20 and the
    // next one -1, just past either end of the grid. Neither may reach a line or a scene.
    AddSkeletonRow(22, 5, 1, QStringLiteral("no such quadrant"));
    AddSkeletonRow(22, 1, 0, QStringLiteral("no such commandment"));
    wFoolscap* w = openOn(idea);
    pressAndChoose(w->fc()->btnSkeleton(), 22);
    QStringList expected(20);
    expected[7] = QStringLiteral("middle");
    expected[19] = QStringLiteral("last");
    EXPECT_EQ(grid(w), expected);
    EXPECT_EQ(FoolscapScenes(idea), (QStringList{"1/2:", "2/3:middle", "4/5:last"}));
}

TEST_F(FoolscapSkeletons, ASaveFailingHalfWayLeavesTheSkeletonAsItWasAndSaysNoSuccess)
{
    const qint64 idea = AddIdea({.title = "Plan"});
    AddScene(idea, QStringLiteral("new hook"), 1, 1);
    AddSkeleton(11, QStringLiteral("old"));
    const QStringList before = Skeleton(11);
    // All twenty rows exist already, so the save updates them and this trigger meets it at
    // quadrant 3. ABORT takes back only the statement that failed; rows updated before it return
    // to their old text only if the whole transaction is rolled back.
    db.ExecuteSQL(QStringLiteral("CREATE TEMP TRIGGER refuse BEFORE UPDATE ON main.FCSkeletons "
                                 "WHEN NEW.Quadrants_id = 3 BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    // The box comes once the cells saved before are taken back: while it is
    // open, other windows write, and none of that may land in the save.
    QList<bool> openAtBox;
    messages->whileShown([&openAtBox](const RecordedMessage& m) {
        if (m.kind == RecordedMessage::Kind::Plain)
            openAtBox << db.inTransaction();
    });
    wFoolscap* w = openOn(idea);
    pressAndChoose(w->fc()->Button2(), 11);
    EXPECT_EQ(messages->texts(), QStringList{"DB Error: disk full"});
    // One entry means one plain box, and false means that no transaction was open while it showed.
    EXPECT_EQ(openAtBox, QList<bool>{false});
    EXPECT_EQ(Skeleton(11), before);

    // A lookup that fails is told as a read, after the rollback too.
    messages->clear();
    openAtBox.clear();
    // The save dialog lists genres whether or not they have a skeleton, so it can still be used
    // with this table away. The name is put back before Skeleton() reads the table again.
    db.ExecuteSQL(QStringLiteral("ALTER TABLE FCSkeletons RENAME TO FCSkeletonsGone"));
    pressAndChoose(w->fc()->Button2(), 11);
    db.ExecuteSQL(QStringLiteral("ALTER TABLE FCSkeletonsGone RENAME TO FCSkeletons"));
    // A failed read begins with "Error: ", a refused write with "DB Error: ".
    EXPECT_EQ(messages->texts(), QStringList{"Error: no such table: FCSkeletons"});
    EXPECT_EQ(openAtBox, QList<bool>{false});
    EXPECT_EQ(Skeleton(11), before);
}

TEST_F(FoolscapSkeletons, ALoadThatCannotStoreEveryLineStoresNoneAndShowsWhatIsStored)
{
    const qint64 idea = AddIdea({.title = "Plan"});
    AddScene(idea, QStringLiteral("kept"), 1, 1);
    AddSkeleton(12, QStringLiteral("heist"));
    // Cell 1/1 has a scene already, so the load updates it and inserts the others. The refusal in
    // quadrant 4 must therefore undo an update as well as the inserts, and the grid must go back
    // to the one stored line.
    db.ExecuteSQL(QStringLiteral("CREATE TEMP TRIGGER refuse BEFORE INSERT ON main.Scenes "
                                 "WHEN NEW.Quadrants_id = 4 BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    wFoolscap* w = openOn(idea);
    pressAndChoose(w->fc()->btnSkeleton(), 12);
    EXPECT_EQ(messages->texts(),
              (QStringList{"Overwrite and save foolscap scenes with skeleton scenes?", "DB Error: refused"}));
    EXPECT_EQ(FoolscapScenes(idea), QStringList{"1/1:kept"});
    QStringList expected(20);
    expected[0] = QStringLiteral("kept");
    EXPECT_EQ(grid(w), expected);
}

TEST_F(FoolscapSkeletons, ClosingTheDialogWithItsCloseMarkSavesAndLoadsNothing)
{
    const qint64 idea = AddIdea({.title = "Plan"});
    AddScene(idea, QStringLiteral("mine"), 1, 1);
    AddSkeleton(12, QStringLiteral("heist"));
    wFoolscap* w = openOn(idea);
    const QStringList before = Skeleton(12);
    for (QPushButton* button : {w->fc()->Button2(), w->fc()->btnSkeleton()}) {
        SCOPED_TRACE(button->objectName().toStdString());
        WhenModalOpens([](QWidget* d) {
            auto* dialog = static_cast<dlgChooseGenre*>(d);
            // A genre is chosen before the close mark is pressed, so only the way of closing can
            // be what stops the action.
            dialog->popGenre()->setCurrentIndex(int(PopupIndexOfRowTag(dialog->popGenre(), 12)));
            MouseDownOn(dialog->lblClose());
        });
        button->click();
        EXPECT_TRUE(messages->texts().isEmpty());
        EXPECT_EQ(Skeleton(12), before);
        EXPECT_EQ(FoolscapScenes(idea), QStringList{"1/1:mine"});
        EXPECT_EQ(w->fc()->FCFC(0)->text(), QStringLiteral("mine"));
    }
}

TEST_F(FoolscapSkeletons, WithoutAnIdeaTheLoadIsRefusedAndNothingIsStored)
{
    AddSkeleton(12, QStringLiteral("heist"));
    ctFoolscap form; // not in a window: no idea chosen
    // The key is cleared before the opening code runs, so that the form opens without an idea.
    form.setCurrentProjectID(0);
    FormBuilder::RunOpening(&form);
    ASSERT_EQ(form.ideaId(), 0);
    dlgChooseGenre dialog;
    // The form's own button is left out: the dialog is joined straight to the slot, which has to
    // refuse by itself when there is no idea.
    QObject::connect(&dialog, &dlgChooseGenre::Closing, &form, &ctFoolscap::LoadSkeletonScenes);
    dialog.setWhat(2);
    // Loading lists only genres with a skeleton, so index 0 is genre 12. setWhat() comes first
    // because it fills the popup.
    dialog.popGenre()->setCurrentIndex(0);
    dialog.btnAction()->click();
    EXPECT_EQ(messages->texts(), QStringList{"Please choose an idea first!"});
    EXPECT_EQ(Count(QStringLiteral("Scenes"), QStringLiteral("1")), 0);
    EXPECT_EQ(form.FCFC(0)->text(), QString());
}

TEST_F(FoolscapSkeletons, WithoutAnIdeaTheSaveCannotBePressedAndAGenresSkeletonStays)
{
    AddSkeleton(12, QStringLiteral("heist"));
    const QStringList heist = Skeleton(12);
    const qint64 idea = AddIdea({.title = "Later"});
    // The idea is stored but not made current, so the window opens without one.
    wFoolscap* w = openOn(0);
    ASSERT_EQ(w->fc()->ideaId(), 0);
    QPushButton* save = w->fc()->Button2();
    EXPECT_FALSE(save->isEnabled());

    // A click, Return or Space on it opens no dialog and saves nothing.
    GiveFocus(save);
    MouseDownOn(save);
    MouseUpOn(save);
    PressKey(save, Qt::Key_Space);
    PressKey(save, Qt::Key_Return);
    // Anything the key and mouse events left queued is delivered before the check that no dialog
    // is open.
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(Skeleton(12), heist);
    EXPECT_TRUE(messages->texts().isEmpty());

    // With an idea the save asks nothing, as before.
    choose(w, idea);
    EXPECT_TRUE(save->isEnabled());
    messages->clear();
    pressAndChoose(save, 12);
    // The empty grid has replaced the heist captions without a question, still in twenty rows.
    EXPECT_EQ(Skeleton(12).size(), 20);
    EXPECT_EQ(Skeleton(12).first(), QStringLiteral("1/1:"));
    EXPECT_EQ(messages->texts(), QStringList{"Skeleton scenes have been saved!"});
}

TEST_F(FoolscapSkeletons, TheDialogListsEveryGenreToSaveAndOnlyGenresWithSkeletonsToLoad)
{
    // Genre 21 has two rows and must be listed once. It is also stored before 12 but expected
    // after it, so the list does not follow the order in which the skeletons were added.
    AddSkeletonRow(21, 1, 1, QStringLiteral("a"));
    AddSkeletonRow(21, 1, 2, QStringLiteral("b"));
    AddSkeletonRow(12, 1, 1, QStringLiteral("c"));
    struct Mode {
        qint64 what;
        const char* caption;
        const char* button;
        QStringList rows;
    };
    // Modes 1 and 2 are saving and loading. 3 stands for an unknown mode: the popup stays empty
    // and the message names the number.
    for (const Mode& m : {Mode{1, "Save skeleton scenes for genre", "Save!",
                               {"Quest (External)", "Heist (External)", "Change (Internal)", "Fall (Internal)"}},
                          Mode{2, "Load skeleton scenes for genre", "Load!", {"Heist (External)", "Change (Internal)"}},
                          Mode{3, "Save skeleton scenes for genre", "Save", {}}}) {
        SCOPED_TRACE(m.what);
        messages->clear();
        dlgChooseGenre dialog;
        dialog.setWhat(m.what);
        EXPECT_EQ(dialog.lblCaption()->text(), QString::fromUtf8(m.caption));
        EXPECT_EQ(dialog.btnAction()->text(), QString::fromUtf8(m.button));
        EXPECT_EQ(rows(dialog.popGenre()), m.rows);
        EXPECT_EQ(dialog.popGenre()->currentIndex(), -1);
        EXPECT_EQ(messages->texts(),
                  m.what == 3 ? QStringList{"Ooops - I don't know this: 3"} : QStringList());
        // The heading shows whole, at 20 pixels or as much smaller as it needs.
        dialog.show();
        QLabel* heading = dialog.lblCaption();
        // Measured after show(), with the font the label really uses. pixelSize() is -1 for a font
        // set in points, so the lower bound also requires a size set in pixels.
        EXPECT_LE(QFontMetrics(heading->font()).horizontalAdvance(heading->text()), heading->contentsRect().width());
        EXPECT_LE(heading->font().pixelSize(), 20);
        EXPECT_GE(heading->font().pixelSize(), 14);
        EXPECT_TRUE(heading->font().bold());
        dialog.hide();
    }
}

// One way to close the dialog and what it must hand back: the genre's key and its text in the
// popup, or 0 and an empty text when nothing is to be done.
struct Closing {
    const char* how;
    bool chooseFirst;
    std::function<void(dlgChooseGenre*)> close;
    qint64 action;
    const char* item;
};

TEST_F(FoolscapSkeletons, TheDialogHandsBackTheChosenGenreOnlyThroughItsActionButton)
{
    const Closing closings[] = {
        {"a genre and the action button", true, [](dlgChooseGenre* d) { d->btnAction()->click(); }, 12,
         "Heist (External)"},
        {"the action button with no genre", false, [](dlgChooseGenre* d) { d->btnAction()->click(); }, 0, ""},
        {"a genre and then the close mark", true, [](dlgChooseGenre* d) { MouseDownOn(d->lblClose()); }, 0, ""},
        {"Return presses the action button", true, [](dlgChooseGenre* d) { PressKey(d, Qt::Key_Return); }, 12,
         "Heist (External)"},
    };
    for (const Closing& c : closings) {
        SCOPED_TRACE(c.how);
        dlgChooseGenre dialog;
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Choose Genre"));
        EXPECT_EQ(dialog.size(), QSize(390, 200));
        // Saving mode lists all genres, so 12 can be chosen although the skeleton table is empty
        // here.
        dialog.setWhat(1);
        QList<qint64> seen;
        // Action() is read inside the signal, as a receiver would read it, so the result must be
        // set before Closing is emitted. The list also shows a second emission, which would make
        // the receiver act twice.
        QObject::connect(&dialog, &dlgChooseGenre::Closing, [&seen](dlgChooseGenre* d) { seen << d->Action(); });
        WhenModalOpens([&c](QWidget* d) {
            auto* dialog = static_cast<dlgChooseGenre*>(d);
            if (c.chooseFirst)
                dialog->popGenre()->setCurrentIndex(int(PopupIndexOfRowTag(dialog->popGenre(), 12)));
            c.close(dialog);
        });
        dialog.exec();
        EXPECT_EQ(seen, QList<qint64>{c.action});
        // The result is still there after exec() has returned, for a caller that asks the dialog
        // afterwards.
        EXPECT_EQ(dialog.Action(), c.action);
        EXPECT_EQ(dialog.GenreItem(), QString::fromUtf8(c.item));
    }
}

} // namespace
