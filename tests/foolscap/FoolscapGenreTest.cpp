// The Foolscap's content genres: the choice in the popups, the global
// genre's boxes, the expectations and templates that follow them, and the
// reminder to look at the POP again.

#include "FoolscapFixture.h"

#include <functional>

namespace {

// The tests share one pattern: openOn stores an idea as the current one and opens a window on it,
// the test acts through w and f, and stored reads the result back from the database and not from
// the form. The three members hold nothing usable until openOn has run.
class FoolscapGenres : public FoolscapTest {
protected:
    qint64 idea = 0;
    wFoolscap* w = nullptr;
    ctFoolscap* f = nullptr;

    // The row must exist and the state be refreshed before the window opens, because the form
    // loads the current idea while opening. Logs are started after this call, so the set-up does
    // not count.
    void openOn(const Idea& values)
    {
        idea = AddIdea(values, true);
        databases.refreshAppState();
        w = open();
        f = w->fc();
    }
    // Fits number columns only; text columns are read through Column directly, since toLongLong
    // turns text that is no number into 0.
    qint64 stored(const char* column) const
    {
        return Column(QStringLiteral("Idea"), QString::fromLatin1(column), idea).toLongLong();
    }
};

struct GlobalGenreStep {
    const char* change;
    std::function<void(ctFoolscap*)> act;
    QList<bool> boxes;            // checked: external, internal
    // An empty list means that the step must not write GenreGlobal at all, not even the same value
    // again.
    QList<QVariant> globalWrites; // the values written into GenreGlobal, in order
    QString expectations;         // whose conventions show ("" empty)
    QString theme;                // whose controlling idea the template holds
    QStringList boxMessages;      // plain boxes shown
};

TEST_F(FoolscapGenres, TheGlobalGenreBoxesTheStoredValueTheExpectationsAndTheThemeMoveTogether)
{
    openOn({.title = "Plan", .external = 11, .internal = 21, .global = -1});
    // The inner function captures by copy because it runs after tick has returned; references to i
    // and on would dangle.
    auto tick = [](int i, bool on) { return [i, on](ctFoolscap* form) { form->cbGenreGlobal(i)->setChecked(on); }; };
    // The steps run on one form and each starts where the last one ended. Ticking the internal box
    // first unticks the external one, which stores -1, and then stores 1; in the other order the
    // row would end without a global genre. Unticking the last box clears the expectations but
    // leaves the theme at Fall.
    const GlobalGenreStep steps[] = {
        {"the external box ticked, the other unticked", tick(0, true), {true, false}, {0}, "Quest", "Quest", {}},
        {"the internal box ticked while the external is", tick(1, true), {false, true}, {-1, 1}, "Change", "Change",
         {}},
        {"another genre in the ticked box's popup", [](ctFoolscap* form) {
             // Popups are set by index, so the row id 22 is first turned into its place in the
             // list.
             fcGenrePopup* p = form->popGenre(1);
             p->setCurrentIndex(int(PopupIndexOfRowTag(p, 22)));
         },
         {false, true}, {}, "Fall", "Fall", {}},
        {"the only ticked box unticked", tick(1, false), {false, false}, {-1}, "", "Fall", {}},
        {"a box ticked by code while its popup has no genre", [](ctFoolscap* form) {
             form->popGenre(0)->setCurrentIndex(-1);
             form->cbGenreGlobal(0)->setChecked(true);
         },
         {true, false}, {0}, "", "Fall", {"Ooops: No genre selected (\?\?\?)"}},
    };
    for (const GlobalGenreStep& step : steps) {
        SCOPED_TRACE(step.change);
        // A new log and an emptied message list for each step keep the earlier steps out of its
        // expected values.
        TableWriteLog log({QStringLiteral("Idea")});
        messages->clear();

        step.act(f);

        EXPECT_EQ((QList<bool>{f->cbGenreGlobal(0)->isChecked(), f->cbGenreGlobal(1)->isChecked()}), step.boxes);
        EXPECT_EQ(log.valuesSet(QStringLiteral("Idea"), QStringLiteral("GenreGlobal")), step.globalWrites);
        EXPECT_EQ(f->taGenreConventions()->toPlainText(),
                  step.expectations.isEmpty() ? QString()
                                              : GenreText(step.expectations, "conventions") + "\nsecond convention");
        EXPECT_EQ(f->taGenreObligatoryScenes()->toPlainText(),
                  step.expectations.isEmpty() ? QString() : GenreText(step.expectations, "moments"));
        EXPECT_EQ(f->btnTheme()->GenreTemplate(), GenreText(step.theme, "idea"));
        EXPECT_EQ(messages->texts(), step.boxMessages);
        // The state was made again from the row just written.
        EXPECT_EQ(AppState->GenreIDXGlobal, stored("GenreGlobal"));
    }
}

TEST_F(FoolscapGenres, AGenreChoiceShowsItsValueSetsItsTemplateAndIsStoredInTheFormsIdea)
{
    openOn({.title = "Plan", .external = 11, .internal = 21, .global = 0});
    // Kept from before the choice, to show that a change in the external popup leaves the internal
    // genre's template alone.
    const QString needTemplate = f->btnNeed()->GenreTemplate();
    TableWriteLog log({QStringLiteral("Idea")});

    chooseGenre(w, 0, 12);

    EXPECT_EQ(f->lblCoreValue(0)->text(), QStringLiteral("Value at stake: Gain / Loss"));
    EXPECT_EQ(f->GenreGlobalValue(0), QStringLiteral("Gain / Loss"));
    EXPECT_EQ(f->btnWant()->GenreTemplate(), GenreText("Heist", "need"));
    EXPECT_EQ(f->btnNeed()->GenreTemplate(), needTemplate);
    EXPECT_EQ(stored("GenreIDExternal"), 12);
    EXPECT_EQ(log.valuesSet(QStringLiteral("Idea"), QStringLiteral("GenreIDExternal")), QList<QVariant>{12});
    // The size covers every column of Idea, so the choice may not touch GenreGlobal or any other
    // field on the way.
    EXPECT_EQ(log.writes().size(), 1);
    EXPECT_EQ(AppState->GenreIDExternal, 12);
    EXPECT_EQ(AppState->GenreCaptionGlobal, QStringLiteral("Heist"));
    // The external box is ticked: its genre's expectations and theme follow.
    EXPECT_EQ(f->taGenreObligatoryScenes()->toPlainText(), GenreText("Heist", "moments"));
    EXPECT_EQ(f->btnTheme()->GenreTemplate(), GenreText("Heist", "idea"));

    // No genre: the box goes off but keeps its tick, nothing is stored.
    log.clear();
    chooseGenre(w, 0, -1);
    EXPECT_FALSE(f->cbGenreGlobal(0)->isEnabled());
    EXPECT_TRUE(f->cbGenreGlobal(0)->isChecked());
    // The label goes on showing the last value, although the popup no longer has a genre.
    EXPECT_EQ(f->lblCoreValue(0)->text(), QStringLiteral("Value at stake: Gain / Loss"));
    EXPECT_TRUE(log.writes().isEmpty());
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(FoolscapGenres, TheReminderComesOnlyAfterOpeningAndOnlyWhenThePopHasItsAnswer)
{
    openOn({.title = "Answered", .external = 11, .internal = 21, .global = 0, .popCoreNeeds = "already determined"});
    // Opening selects both genres by code, and that must not count as a choice of the writer.
    EXPECT_TRUE(reminders().isEmpty());
    chooseGenre(w, 1, 22);
    EXPECT_EQ(reminders().size(), 1);
    f->cbGenreGlobal(1)->setChecked(true);
    EXPECT_EQ(reminders().size(), 1); // the boxes give none

    // The answer is emptied by SQL while the window is open. The next choice has to notice this,
    // so the running count stays at 1.
    db.ExecuteSQL(QStringLiteral("UPDATE Idea SET popCoreNeedsDetermined='' WHERE id=?"), {idea});
    chooseGenre(w, 1, 21);
    EXPECT_EQ(reminders().size(), 1);
}

TEST_F(FoolscapGenres, TheTemplateButtonsCopyTheirTemplateAndAnEmptyTemplateLeavesTheText)
{
    openOn({.title = "Plan", .external = 11, .internal = 0, .global = -1});
    // Setting these texts stores them too, so it happens before the log starts; otherwise the
    // single write expected at the end would be three.
    f->oodNeed()->setPlainText(QStringLiteral("my own need"));
    f->GenreTheme()->setPlainText(QStringLiteral("my own theme"));
    TableWriteLog log({QStringLiteral("Idea")});

    f->btnWant()->click();
    f->btnNeed()->click();  // no internal genre: no template
    f->btnTheme()->click(); // no global genre since the form opened

    EXPECT_EQ(f->oodWant()->toPlainText(), GenreText("Quest", "need"));
    EXPECT_EQ(Column(QStringLiteral("Idea"), QStringLiteral("oodWant"), idea), QVariant(GenreText("Quest", "need")));
    EXPECT_EQ(f->oodNeed()->toPlainText(), QStringLiteral("my own need"));
    EXPECT_EQ(f->GenreTheme()->toPlainText(), QStringLiteral("my own theme"));
    EXPECT_EQ(log.writes().size(), 1);
}

TEST_F(FoolscapGenres, TwoWindowsOnTwoIdeasStoreEachIntoItsOwnIdea)
{
    const qint64 a = AddIdea({.title = "A", .external = 11, .popCoreNeeds = "answered for A"}, true);
    const qint64 b = AddIdea({.title = "B"});
    databases.refreshAppState();
    // Both windows open on A, the current idea; only the second one then moves to B.
    wFoolscap* first = open();
    wFoolscap* second = open();
    choose(second, b); // B is the program's current project now
    // An assertion that ends the test, because the rest proves something only while the current
    // project differs from the idea in the first window.
    ASSERT_EQ(AppState->CurrentProjectID, b);
    messages->clear();

    chooseGenre(first, 0, 12);
    TypeText(first->fc()->FCFC(0), QStringLiteral("A's hook"));
    first->fc()->oodWant()->setPlainText(QStringLiteral("A wants"));
    first->fc()->cbGenreGlobal(0)->setChecked(true);
    TypeText(second->fc()->FCFC(0), QStringLiteral("B's hook"));

    EXPECT_EQ(Column(QStringLiteral("Idea"), QStringLiteral("GenreIDExternal"), a).toLongLong(), 12);
    EXPECT_EQ(Column(QStringLiteral("Idea"), QStringLiteral("GenreGlobal"), a).toLongLong(), 0);
    EXPECT_EQ(Column(QStringLiteral("Idea"), QStringLiteral("oodWant"), a), QVariant(QStringLiteral("A wants")));
    EXPECT_EQ(Column(QStringLiteral("Idea"), QStringLiteral("GenreIDExternal"), b).toLongLong(), 0);
    // B was added without a global genre, so -1 shows that the tick in the first window did not
    // reach it.
    EXPECT_EQ(Column(QStringLiteral("Idea"), QStringLiteral("GenreGlobal"), b).toLongLong(), -1);
    EXPECT_TRUE(Column(QStringLiteral("Idea"), QStringLiteral("oodWant"), b).toString().isEmpty());
    EXPECT_EQ(FoolscapScenes(a), QStringList{"1/1:A's hook"});
    EXPECT_EQ(FoolscapScenes(b), QStringList{"1/1:B's hook"});
    // The reminder is asked about the idea the window shows.
    EXPECT_EQ(reminders().size(), 1);
    EXPECT_EQ(AppState->CurrentProjectID, b);
}

} // namespace
