// The starting texts of the POP form: shown in an empty answer and not
// stored until the writer changes them, built anew at every load, the two
// genre templates from the idea's genres as one state holds them.

#include "POPFixture.h"
#include "dlgTextareaEnlarged.h"
#include "qlnButtonEnlargeTA.h"
#include "qlnMouseLabel.h"

#include <QPlainTextEdit>

namespace {

// The spaces after "Place:", "Time:" and "Growth hierarchies:" are part of the text. The
// comparisons are exact, so an editor that strips trailing blanks inside these literals would
// break the tests.
const QString kReality = QStringLiteral("Place: \n"
                                        "\n"
                                        "Time: \n"
                                        "\n"
                                        "Power hierarchies:\n"
                                        "\n"
                                        "Growth hierarchies: \n"
                                        "\n"
                                        "Big social problem:");
const QString kAntagonism = QStringLiteral("Describe, who or what the antagonist is:\n"
                                           "\n"
                                           "Levels (hierarchy) of antagonism:\n"
                                           "\n"
                                           "Tactics of the antagonist:");
const QString kProtagonist = QStringLiteral("How is the protagonist an \"orphan\" in some kind of way?\n"
                                            "\n"
                                            "How is the protagonist conflicted by the big social problem?\n"
                                            "\n"
                                            "Which skills does the protagonist have that nobody else has?\n"
                                            "\n"
                                            "How is the protagonist flawed?");
// Lines 8 to 21 of the double-factor template, which name no genre.
const QString kDoubleFactorWork = QStringLiteral(
    "\n"
    "Factor 1: Global Genre\n"
    "a) Choice of the protagonist: If the protagonist chooses (Core Need of Global Genre) he/she will not be able "
    "to (Core Need of Supportive Genre).\n"
    "b) Effect on the Core Value of the Supportive Genre: \n"
    "c) Verb that fits best for the decision of the protagonist: \n"
    "\n"
    "Factor 2: Supportive Genre\n"
    "a) Choice of the protagonist: If the protagonist chooses (Core Need of Supportive Genre) he/she will not be "
    "able to (Core Need of Global Genre).\n"
    "b) Effect on the Core Value of the Global Genre: \n"
    "c) Verb that fits best for the decision of the protagonist: \n"
    "\n"
    "Fill in the verbs - this is your Double Factor Problem:\n"
    "\n"
    "\"When is the right time to (verb 1) / (verb 2)?\"");

// These two notices take the place of the genre's name inside the quotation marks of the
// core-needs template. The double-factor template does not use them.
const QString kNoGlobal = QStringLiteral("[No Global Genre selected! Use GENRE or FOOLSCAP to select it.]");
const QString kNoSupportive = QStringLiteral("[No Supportive Genre selected! Use FOOLSCAP to select it.]");

// Builds the expected core-needs text. The four values go into one call of arg, which fills all
// markers in a single pass, so a value containing something like "%2" would not be filled again.
// Genre names are given here with their kind, as in "Quest (External)".
QString coreNeeds(const QString& global, const QString& globalNeed, const QString& supportive,
                  const QString& supportiveNeed)
{
    return QStringLiteral("Core Need of your Global Genre \"%1\": %2\n[Your explanation here]\n\n"
                          "Core Need of your Supportive Genre \"%3\": %4\n[Your explanation here]")
        .arg(global, globalNeed, supportive, supportiveNeed);
}

// The six genre lines of the double-factor template, then its fixed part.
QString doubleFactor(const QStringList& six)
{
    return QStringLiteral("1. Global Genre: %1\nCore Need: %2\nCore Value: %3\n\n"
                          "2. Supportive Genre: %4\nCore Need: %5\nCore Value: %6\n")
               .arg(six.at(0), six.at(1), six.at(2), six.at(3), six.at(4), six.at(5))
        + kDoubleFactorWork;
}

// The names stand without "(External)" or "(Internal)", unlike those in the core-needs text.
const QStringList kQuestThenChange = {"Quest", "need of Quest", "value of Quest",
                                      "Change", "need of Change", "value of Change"};
// The global genre comes first whatever its kind: the tests using this list make the internal
// genre Fall the global one and the external genre Heist the supportive one.
const QStringList kFallThenHeist = {"Fall", "need of Fall", "value of Fall", "Heist", "need of Heist", "value of Heist"};

// Holds the table of templated answers and the two ways of reading it: what the form shows now,
// and what it should show for an idea without genres. Both lists follow the table's order, so they
// can be compared whole or by index.
class POPTemplates : public POPTest {
protected:
    struct Area {
        // Also the name of the Idea column that stores the answer, which is why the tests pass it
        // to Column and compare it with the logged column.
        const char* name;
        // A pointer to the getter and not to the widget, because open() puts a new form in place
        // and a kept widget pointer would go stale.
        qlnTextArea* (ctPOP::*get)() const;
    };
    // The five answers with a template, in the order the form fills them.
    static constexpr Area kTemplateAreas[] = {
        {"popReality", &ctPOP::popReality},
        {"popAntagonism", &ctPOP::popAntagonism},
        {"popCoreNeedsDetermined", &ctPOP::popCoreNeedsDetermined},
        {"popProtagonistDescription", &ctPOP::popProtagonistDescription},
        {"popDoubleFactorProblem", &ctPOP::popDoubleFactorProblem},
    };
    // Reads the current form at each call, so a list taken earlier keeps the old texts after
    // typing or reopening.
    QStringList templateTexts() const
    {
        QStringList texts;
        for (const Area& a : kTemplateAreas)
            texts << (form.get()->*a.get)()->toPlainText();
        return texts;
    }
    // What the five show for an idea without genres.
    static QStringList noGenreTemplates()
    {
        // The two templates spell the missing value differently, "[No Data]" in the core needs and
        // "[No data]" in the double factor. The comparison is case-sensitive, so both spellings
        // have to stay.
        return {kReality, kAntagonism, coreNeeds(kNoGlobal, "[No Data]", kNoSupportive, "[No Data]"), kProtagonist,
                doubleFactor({"[No data]", "[No data]", "[No data]", "[No data]", "[No data]", "[No data]"})};
    }
};

// Opens twice because a template stored by the first opening would look just the same in the
// second; only the log and the columns can tell the difference.
TEST_F(POPTemplates, EmptyAnswersShowTheirTemplatesUnstoredAtEveryOpening)
{
    // Stands outside the loop so that it covers loading and also the destruction of the form in
    // each round.
    TableWriteLog log;
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        open();
        EXPECT_EQ(templateTexts(), noGenreTemplates());
        // The other answers stay empty or show their hint.
        EXPECT_EQ(form->fcOrphanIncitingIncident()->toPlainText(), QString());
        EXPECT_EQ(form->popIncitingIncidentExpl()->toPlainText(), QString());
        EXPECT_TRUE(form->popOTSWant()->showsHint());
        // Destroys the form while the log still runs, so a store on closing would be caught too.
        form.reset();
    }
    EXPECT_TRUE(log.writes().isEmpty());
    // The columns must still be null. An empty string would mean that something had been written.
    for (const Area& a : kTemplateAreas)
        EXPECT_TRUE(Column(QString::fromLatin1(a.name), idea).isNull()) << a.name;
    EXPECT_TRUE(messages->texts().isEmpty());
}

// The stored value has to be the template plus the typed character. Storing only the "!" would
// lose the text the writer saw around it.
TEST_F(POPTemplates, OneKeystrokeStoresTheWholeTemplateWithIt)
{
    open();
    // Taken once before any typing, as the original texts against which both the stored values and
    // the second opening are checked.
    const QStringList shown = templateTexts();
    for (int i = 0; i < 5; ++i) {
        const Area& a = kTemplateAreas[i];
        SCOPED_TRACE(a.name);
        // A new log for each answer, so that the expected single write is counted without those of
        // the answers before it.
        TableWriteLog log;
        TypeAtEnd((form.get()->*a.get)(), QStringLiteral("!"));
        ASSERT_EQ(log.writes().size(), 1);
        EXPECT_EQ(log.writes().at(0).id, idea);
        EXPECT_EQ(log.writes().at(0).column, QString::fromLatin1(a.name));
        EXPECT_EQ(log.writes().at(0).value.toString(), shown.at(i) + QLatin1Char('!'));
        EXPECT_EQ(Column(QString::fromLatin1(a.name), idea).toString(), shown.at(i) + QLatin1Char('!'));
    }
    // Stored, they are the writer's texts: the next opening shows them.
    open();
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(templateTexts().at(i), shown.at(i) + QLatin1Char('!'));
}

// Three blanks count as an answer: emptiness is judged without trimming, so the template must not
// replace them. popAntagonism, left unanswered beside them, still gets its template, which shows
// that the choice is made for each answer separately.
TEST_F(POPTemplates, AnAnswerOfBlanksIsNotEmptyAndKeepsItsText)
{
    set(QStringLiteral("popReality"), QStringLiteral("   "));
    set(QStringLiteral("popDoubleFactorProblem"), QStringLiteral("Between duty and love."));
    open();
    EXPECT_EQ(form->popReality()->toPlainText(), QStringLiteral("   "));
    EXPECT_EQ(form->popDoubleFactorProblem()->toPlainText(), QStringLiteral("Between duty and love."));
    EXPECT_EQ(form->popAntagonism()->toPlainText(), kAntagonism);
}

// First closes the editor without a change, then goes through the buttons with a change each. The
// unchanged round matters because the editor holds a template that is not stored, and merely
// handing it back must not store it.
TEST_F(POPTemplates, TheEnlargedEditorClosedUnchangedStoresNothingAndAChangeStoresItsWholeText)
{
    open();
    TableWriteLog log;
    QString opened;
    // Registered before the click, since the click does not return until the modal editor has
    // closed. The handler closes it again; without that the test would hang.
    WhenModalOpens([&](QWidget* w) {
        auto* dlg = qobject_cast<dlgTextareaEnlarged*>(w);
        // A failing ASSERT in the lambda leaves only the lambda. The test itself goes on, and the
        // comparison of the opened text after the click still runs.
        ASSERT_NE(dlg, nullptr);
        opened = dlg->taEnlarged()->toPlainText();
        MouseDownOn(dlg->lblClose());
    });
    form->enlargeButton(2)->click();
    EXPECT_EQ(opened, kReality);
    EXPECT_TRUE(log.writes().isEmpty());
    EXPECT_EQ(form->popReality()->toPlainText(), kReality);

    // Each "..." edits the answer level with it in its own box.
    const QList<QPair<int, qlnTextArea*>> buttons = {
        {2, form->popReality()},        {3, form->popAntagonism()},
        {4, form->popIncitingIncidentExpl()}, {5, form->popCoreNeedsDetermined()},
        {6, form->popProtagonistDescription()}, {7, form->popDoubleFactorProblem()},
    };
    for (const auto& [number, area] : buttons) {
        SCOPED_TRACE(number);
        log.clear();
        const QString before = area->toPlainText();
        // The number makes each text different, so an edit that landed in a neighbouring answer
        // would show up as a wrong value.
        const QString edited = before + QStringLiteral("\nedited by Button") + QString::number(number);
        WhenModalOpens([&](QWidget* w) {
            auto* dlg = qobject_cast<dlgTextareaEnlarged*>(w);
            ASSERT_NE(dlg, nullptr);
            opened = dlg->taEnlarged()->toPlainText();
            // Only the editor's text changes here; the store is expected once the editor is
            // closed.
            dlg->taEnlarged()->setPlainText(edited);
            MouseDownOn(dlg->lblClose());
        });
        form->enlargeButton(number)->click();
        EXPECT_EQ(opened, before);
        // The answer's object name serves as its column name. The first check demands one update
        // of that column in this idea's row, the next that nothing else was written with it.
        ASSERT_EQ(log.rowsUpdated(QStringLiteral("Idea"), area->objectName()), QList<qint64>{idea});
        EXPECT_EQ(log.writes().size(), 1);
        EXPECT_EQ(Column(area->objectName(), idea).toString(), edited);
    }
}

// The genre templates over the choices of an idea's genres.
struct GenreCase {
    // Becomes the suffix of the test's name, so it must be unique among the cases and consist of
    // letters, digits or underscores.
    const char* name;
    // Id of the external genre; 0 means that none is chosen. The same holds for the internal one.
    qint64 external;
    qint64 internal;
    // Says which of the two genres is the global one; the other is then the supportive one. With
    // None neither has a role, even when both ids are set.
    Global global;
    QString coreNeeds;
    QString doubleFactor;
};

// GoogleTest finds this by its name and prints a case by it; otherwise a failure would show the
// bytes of the struct.
void PrintTo(const GenreCase& c, std::ostream* os) { *os << c.name; }

class POPGenreTemplates : public POPTest, public ::testing::WithParamInterface<GenreCase> {};

// The genres are stored, then taken into the state, then read by the opening form. The silent
// message list shows that a missing genre is an ordinary case and not an error.
TEST_P(POPGenreTemplates, NameTheIdeasGlobalAndSupportiveGenre)
{
    const GenreCase& c = GetParam();
    SetGenres(idea, c.external, c.internal, c.global);
    databases.refreshAppState();
    open();
    EXPECT_EQ(form->popCoreNeedsDetermined()->toPlainText(), c.coreNeeds);
    EXPECT_EQ(form->popDoubleFactorProblem()->toPlainText(), c.doubleFactor);
    EXPECT_TRUE(messages->texts().isEmpty());
}

// The missing parts differ by case. Without a supportive genre the core needs show a notice, but
// the double factor leaves its three supportive lines empty. With no global genre all six
// double-factor lines read "[No data]", although Quest and Change are both stored.
INSTANTIATE_TEST_SUITE_P(
    Choices, POPGenreTemplates,
    ::testing::Values(
        GenreCase{"ExternalGlobal", Genre::Quest, Genre::Change, Global::External,
                  coreNeeds("Quest (External)", "need of Quest", "Change (Internal)", "need of Change"),
                  doubleFactor(kQuestThenChange)},
        GenreCase{"InternalGlobal", Genre::Quest, Genre::Change, Global::Internal,
                  coreNeeds("Change (Internal)", "need of Change", "Quest (External)", "need of Quest"),
                  doubleFactor({"Change", "need of Change", "value of Change", "Quest", "need of Quest",
                                "value of Quest"})},
        GenreCase{"NoSupportiveGenre", Genre::Heist, 0, Global::External,
                  coreNeeds("Heist (External)", "need of Heist", kNoSupportive, "[No Data]"),
                  doubleFactor({"Heist", "need of Heist", "value of Heist", "", "", ""})},
        GenreCase{"NoneChosen", Genre::Quest, Genre::Change, Global::None,
                  coreNeeds(kNoGlobal, "[No Data]", kNoSupportive, "[No Data]"),
                  doubleFactor({"[No data]", "[No data]", "[No data]", "[No data]", "[No data]", "[No data]"})}),
    [](const ::testing::TestParamInfo<GenreCase>& info) { return std::string(info.param.name); });

// Goes to a second idea and back in one open form. The second has no answer for popReality, so it
// must show the template and not the first idea's "A drowned coast.", which has to return unharmed
// afterwards.
TEST_F(POPTemplates, ChoosingAnotherIdeaRebuildsTheTemplatesFromThatIdeasGenres)
{
    SetGenres(idea, Genre::Quest, Genre::Change, Global::External);
    set(QStringLiteral("popReality"), QStringLiteral("A drowned coast."));
    const qint64 other = InsertIdea(QStringLiteral("The Vault"));
    // Fall is the internal genre and the global one here, so it must come first in both templates,
    // before the external Heist.
    SetGenres(other, Genre::Heist, Genre::Fall, Global::Internal);
    databases.refreshAppState();
    open();
    EXPECT_EQ(form->popReality()->toPlainText(), QStringLiteral("A drowned coast."));
    EXPECT_EQ(form->popDoubleFactorProblem()->toPlainText(), doubleFactor(kQuestThenChange));

    // Started after the setup, so it holds only what the two choices cause.
    TableWriteLog log;
    Choose(form.get(), other);
    EXPECT_EQ(form->popReality()->toPlainText(), kReality);
    EXPECT_EQ(form->popCoreNeedsDetermined()->toPlainText(),
              coreNeeds("Fall (Internal)", "need of Fall", "Heist (External)", "need of Heist"));
    EXPECT_EQ(form->popDoubleFactorProblem()->toPlainText(), doubleFactor(kFallThenHeist));

    Choose(form.get(), idea);
    EXPECT_EQ(form->popReality()->toPlainText(), QStringLiteral("A drowned coast."));
    EXPECT_EQ(form->popCoreNeedsDetermined()->toPlainText(),
              coreNeeds("Quest (External)", "need of Quest", "Change (Internal)", "need of Change"));
    // Only the current-project mark moved; no answer was stored.
    for (const LoggedWrite& w : log.writes())
        EXPECT_EQ(w.column, QStringLiteral("currentproject"));
}

// Separates the three moments of a genre change: stored, taken into the state, and loaded by a
// form. Only the last may alter what is on screen, so a text the writer is looking at does not
// change under the hand.
TEST_F(POPTemplates, AfterAGenreChangeAFreshStateGivesTemplatesOfTheNewGenresThroughout)
{
    SetGenres(idea, Genre::Quest, Genre::Change, Global::External);
    databases.refreshAppState();
    open();
    ASSERT_EQ(form->popDoubleFactorProblem()->toPlainText(), doubleFactor(kQuestThenChange));

    // The genre tool stores other genres and puts a fresh state in place.
    SetGenres(idea, Genre::Heist, Genre::Fall, Global::Internal);
    databases.refreshAppState();
    // The open form shows what it loaded until it loads again.
    EXPECT_EQ(form->popDoubleFactorProblem()->toPlainText(), doubleFactor(kQuestThenChange));
    // The new form must take both templates from the same state; one of them still naming Quest
    // and Change would mean that old and new genres were mixed.
    open();
    EXPECT_EQ(form->popCoreNeedsDetermined()->toPlainText(),
              coreNeeds("Fall (Internal)", "need of Fall", "Heist (External)", "need of Heist"));
    EXPECT_EQ(form->popDoubleFactorProblem()->toPlainText(), doubleFactor(kFallThenHeist));
}

TEST_F(POPTemplates, AFailedGenreReadIsShownAndItsGenreCountsAsMissing)
{
    SetGenres(idea, Genre::Quest, Genre::Change, Global::External);
    // Has to run before the table is renamed, so that the state holds the genres and only the
    // reads made by the opening form fail.
    databases.refreshAppState();
    db.ExecuteSQL(QStringLiteral("ALTER TABLE ContentGenre RENAME TO ContentGenreGone"));
    TableWriteLog log;
    open();
    const QStringList texts = messages->texts();
    // Both errors come from the core-needs template, which looks up its two genres in the table.
    // Its text then falls back to the one of an idea without genres.
    ASSERT_EQ(texts.size(), 2);
    for (const QString& t : texts)
        EXPECT_TRUE(t.startsWith(QStringLiteral("Error: ")) && t.contains(QStringLiteral("ContentGenre"))) << t.toStdString();
    EXPECT_EQ(form->popCoreNeedsDetermined()->toPlainText(),
              coreNeeds(kNoGlobal, "[No Data]", kNoSupportive, "[No Data]"));
    // The double-factor template reads no table: the state still holds the genres.
    EXPECT_EQ(form->popDoubleFactorProblem()->toPlainText(), doubleFactor(kQuestThenChange));
    EXPECT_TRUE(log.writes().isEmpty());
}

// Without an idea even the templates are left out, since there is no row in which a changed text
// could be stored. Typing is still possible, but it must cause no write, not even to the idea that
// was current before.
TEST_F(POPTemplates, WithNoCurrentIdeaTheFormStaysEmptyAndStoresNothing)
{
    set(QStringLiteral("currentproject"), 0);
    databases.refreshAppState();
    TableWriteLog log;
    open();
    // For a combo box, -1 means that no entry is selected.
    EXPECT_EQ(form->ctChooseIdea1()->popIdea()->currentIndex(), -1);
    for (const QString& t : templateTexts())
        EXPECT_EQ(t, QString());
    TypeText(form->popReality(), QStringLiteral("lost"));
    EXPECT_TRUE(log.writes().isEmpty());
    EXPECT_TRUE(Column(QStringLiteral("popReality"), idea).isNull());
}

} // namespace
