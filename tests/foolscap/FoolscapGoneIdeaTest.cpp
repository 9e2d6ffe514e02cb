// A Foolscap open on an idea that the idea window deletes: the next write
// of each kind stores nothing, says so once and keeps what the writer
// entered. And a line longer than a line edit's default limit survives.

#include "ChangeWriteReporter.h"
#include "FoolscapFixture.h"
#include "dlgChooseGenre.h"

#include <functional>

namespace {

// The main text is the same for each kind of write; the explanation beside it says what was lost,
// a scene, a choice or typed text.
const QString kGone = QStringLiteral("Ooops - this idea no longer exists!");
const QString kSceneNotStored =
    QStringLiteral("It may have been deleted in another window. Your scene was not stored.");
const QString kChoiceNotStored =
    QStringLiteral("It may have been deleted in another window. Your choice was not stored.");

// The tables whose contents are compared before and after a write, so a stray insert shows as well
// as a changed row.
const QStringList kTables = {QStringLiteral("Idea"), QStringLiteral("Scenes"), QStringLiteral("FCSkeletons")};

class FoolscapGoneIdea : public FoolscapTest {
protected:
    qint64 idea = 0;
    wFoolscap* w = nullptr;
    ctFoolscap* f = nullptr;

    // Can be called again within one test: each call adds a new idea, deletes it under its open
    // window and points idea, w and f at the new ones. The form still shows the idea's values, so
    // its next write goes to a row that is gone.
    void openOnIdeaDeletedElsewhere()
    {
        idea = AddIdea({.title = "Plan", .external = 11, .internal = 21, .global = 0, .pov = {101, 201, 301, 401}},
                       true);
        AddScene(idea, QStringLiteral("it starts"), 1, 1);
        databases.refreshAppState();
        w = open();
        f = w->fc();
        // The idea window deletes it, with its scenes.
        {
            // The guard lives only for the inner block, so the cascade that removes the scenes is
            // on for this delete.
            ForeignKeysOn cascade(db);
            db.ExecuteSQL(QStringLiteral("DELETE FROM Idea WHERE id=?"), {idea});
        }
        ChangeWriteReporter::Succeeded();
        // Drops the boxes of the set-up and of earlier cases, so the counts begin at zero.
        messages->clear();
    }
};

TEST_F(FoolscapGoneIdea, TheNextWriteOfEachKindStoresNothingSaysSoOnceAndKeepsWhatWasEntered)
{
    struct Case {
        const char* write;
        std::function<void(ctFoolscap*)> act;
        QString explanation;
        // Checks the form after the write failed: the entry has to stay visible and not fall back
        // to the old value.
        std::function<void(ctFoolscap*)> kept;
    };
    const Case cases[] = {
        {"typing into an empty line and into a filled one",
         [](ctFoolscap* f) {
             TypeText(f->FCFC(7), QStringLiteral("new scene"));
             // The key and the Backspace make two edits of a filled line and bring its text back,
             // so together with the new scene this is a run of edits with one message.
             TypeText(f->FCFC(0), QStringLiteral("!"));
             PressKey(f->FCFC(0), Qt::Key_Backspace);
         },
         kSceneNotStored,
         [](ctFoolscap* f) {
             EXPECT_EQ(f->FCFC(7)->text(), QStringLiteral("new scene"));
             EXPECT_EQ(f->FCFC(0)->text(), QStringLiteral("it starts"));
         }},
        {"a genre chosen in the external popup",
         [](ctFoolscap* f) { ChoosePopupRow(f->popGenre(0), int(PopupIndexOfRowTag(f->popGenre(0), 12))); },
         kChoiceNotStored,
         [](ctFoolscap* f) { EXPECT_EQ(selectedText(f->popGenre(0)), QStringLiteral("Heist")); }},
        {"the internal genre made the global one",
         [](ctFoolscap* f) { f->cbGenreGlobal(1)->click(); },
         kChoiceNotStored,
         [](ctFoolscap* f) { EXPECT_TRUE(f->cbGenreGlobal(1)->isChecked()); }},
        {"a point of view chosen",
         [](ctFoolscap* f) { ChoosePopupRow(f->povIDPerson(), 1); },
         kChoiceNotStored,
         [](ctFoolscap* f) { EXPECT_EQ(selectedText(f->povIDPerson()), QStringLiteral("Third")); }},
        {"the want typed",
         [](ctFoolscap* f) { TypeText(f->oodWant(), QStringLiteral("to go")); },
         QStringLiteral("It may have been deleted in another window. What you typed was not stored."),
         [](ctFoolscap* f) { EXPECT_TRUE(f->oodWant()->toPlainText().endsWith(QStringLiteral("to go"))); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.write);
        openOnIdeaDeletedElsewhere();
        // Taken after the deletion, so it is the state without the idea that must not change.
        const QStringList before = TablesSnapshot(kTables);

        c.act(f);

        EXPECT_EQ(messages->textsWithExplanations(), (MessageBoxes{{kGone, c.explanation}}));
        EXPECT_EQ(TablesSnapshot(kTables), before);
        // Guards against scenes left behind under the id of the deleted idea.
        EXPECT_EQ(Count(QStringLiteral("Scenes"), QStringLiteral("Idea_id=?"), {idea}), 0);
        c.kept(f);
    }
}

TEST_F(FoolscapGoneIdea, EveryPressOfAChoiceIsToldWhileARunOfKeysInTheGridIsToldOnce)
{
    openOnIdeaDeletedElsewhere();
    TypeText(f->FCFC(3), QStringLiteral("ab"));
    TypeText(f->FCFC(4), QStringLiteral("cd"));
    // Four keys in two different cells, still one box: moving to another cell does not start a new
    // report.
    EXPECT_EQ(messages->messages().size(), 1);

    chooseGenre(w, 1, 22);
    chooseGenre(w, 1, 21);
    EXPECT_EQ(messages->messages().size(), 3);
    // Ticking one box unticks the other: one press, one message.
    f->cbGenreGlobal(1)->click();
    EXPECT_EQ(messages->messages().size(), 4);
    EXPECT_EQ(Count(QStringLiteral("Idea"), QStringLiteral("1")), 0);
}

TEST_F(FoolscapGoneIdea, ASkeletonLoadIntoADeletedIdeaStoresNoSceneAndLeavesTheGrid)
{
    db.ExecuteSQL(QStringLiteral("DELETE FROM FCSkeletons"));
    // One skeleton scene for each cell, all for genre 12: e = 7 gives 7 / 5 + 1 = 2 and 7 % 5 + 1
    // = 3.
    for (int e = 0; e < 20; ++e)
        db.ExecuteSQL(QStringLiteral("INSERT INTO FCSkeletons (caption, ContentGenre_id, Quadrants_id, "
                                     "FiveCommandments_id) VALUES (?, 12, ?, ?)"),
                      {QStringLiteral("heist %1").arg(e), e / 5 + 1, e % 5 + 1});
    openOnIdeaDeletedElsewhere();
    const QStringList shown = grid(w);
    const QStringList before = TablesSnapshot(kTables);

    // Has to be set up before the click, because the click opens a modal dialog and does not
    // return until that is closed. The assertion inside ends only the function, not the test.
    WhenModalOpens([](QWidget* d) {
        auto* dialog = qobject_cast<dlgChooseGenre*>(d);
        ASSERT_NE(dialog, nullptr);
        dialog->popGenre()->setCurrentIndex(int(PopupIndexOfRowTag(dialog->popGenre(), 12)));
        dialog->btnAction()->click();
    });
    f->btnSkeleton()->click();

    EXPECT_EQ(grid(w), shown);
    EXPECT_EQ(TablesSnapshot(kTables), before);
    // The grid held a line: the writer was asked first, then told.
    EXPECT_EQ(messages->texts(), (QStringList{"Overwrite and save foolscap scenes with skeleton scenes?", kGone}));
    EXPECT_EQ(messages->messages().last().explanation, kSceneNotStored);
}

TEST_F(FoolscapGoneIdea, ALineOfFortyThousandCharactersSurvivesAnEdit)
{
    const qint64 plan = AddIdea({.title = "Long"}, true);
    // A QLineEdit takes 32767 characters unless told otherwise, so 40000 would be cut while
    // loading or at the first edit.
    const QString longLine(40000, QLatin1Char('x'));
    const qint64 scene = AddScene(plan, longLine, 2, 3);
    databases.refreshAppState();
    wFoolscap* window = open();
    fcSceneField* line = window->fc()->FCFC(7);
    ASSERT_EQ(line->text().size(), 40000);

    GiveFocus(line);
    // Moves the cursor to the end without selecting, so that Backspace removes one character and
    // not a selection: 40000 - 1 + 2 = 40001.
    line->end(false);
    PressKey(line, Qt::Key_Backspace);
    TypeText(line, QStringLiteral("yz"));

    EXPECT_EQ(line->text().size(), 40001);
    EXPECT_EQ(Column(QStringLiteral("Scenes"), QStringLiteral("caption"), scene).toString(),
              QString(39999, QLatin1Char('x')) + QStringLiteral("yz"));
}

} // namespace
