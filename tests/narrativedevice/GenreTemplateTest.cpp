// The starting templates of the two genre-implication areas: shown and not
// stored, built from the genres of the idea's state at each fill, stored
// whole by the writer's first change, and edited in the enlarged dialog.

#include "NarrativeDeviceFixture.h"
#include "WidgetDriver.h"
#include "dlgTextareaEnlarged.h"
#include "qlnMouseLabel.h"

#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextCursor>

namespace {

// Spells out the expected text in full. The caption and the need are the two parts that vary:
// Thriller and Safety give "Global Genre: Thriller", then "Core Need: Safety" on the next line.
QString GlobalTemplate(const QString& caption, const QString& need)
{
    return QStringLiteral("Global Genre: ") + caption + QStringLiteral("\nCore Need: ") + need
        + QStringLiteral("\n\nVerbs of the Specific Problem (see POP) and resulting challenges for the Core Need of "
                         "the Global Genre:\n\n[Fill in Verb 1]: [Describe the challenges for the Core Need]\n\n"
                         "[Fill in Verb 2]: [Describe the challenges for the Core Need]");
}

// Differs from GlobalTemplate in the word Supportive, which stands in the first line and before
// the verbs. A change to the shared wording has to be made in both functions.
QString SupportiveTemplate(const QString& caption, const QString& need)
{
    return QStringLiteral("Supportive Genre: ") + caption + QStringLiteral("\nCore Need: ") + need
        + QStringLiteral("\n\nVerbs of the Specific Problem (see POP) and resulting challenges for the Core Need of "
                         "the Supportive Genre:\n\n[Fill in Verb 1]: [Describe the challenges for the Core Need]\n\n"
                         "[Fill in Verb 2]: [Describe the challenges for the Core Need]");
}

// Gives each test two genres and ideas that use them. The tests tell a template that is merely
// shown from a text that is stored by reading the idea's column or the log of writes.
class GenreTemplate : public NarrativeDeviceTest {
protected:
    GenreTemplate()
        : thriller(AddGenre(QStringLiteral("Thriller"), QStringLiteral("Safety")))
        , worldview(AddGenre(QStringLiteral("Worldview"), QStringLiteral("Meaning of life")))
    {
    }
    // An idea whose external genre is the thriller and internal the
    // worldview genre, with the global one chosen (-1: none).
    qint64 AddGenreIdea(const QString& title, qint64 global, bool current, const ColumnValues& more = {})
    {
        // GenreGlobal picks a role and not a genre id: 0 makes the external genre the global one,
        // 1 the internal one, and the other becomes the supportive genre.
        ColumnValues values = {{"GenreIDExternal", thriller}, {"GenreIDInternal", worldview}, {"GenreGlobal", global}};
        values += more;
        return AddIdea(title, values, current);
    }
    QString global() const { return form->ndDFPGlobalGenre()->toPlainText(); }
    QString supportive() const { return form->ndDFPSupportiveGenre()->toPlainText(); }
    // The writer clicks at the end of the area and types.
    void typeAtEnd(qlnTextArea* area, const QString& text)
    {
        // An area on a hidden tab cannot take the focus, so its tab comes to the front first.
        form->tpNarrativeDevice()->setCurrentIndex(2);
        GiveFocus(area);
        // Moved after the focus is given, so the typed text lands behind the template and not
        // inside it.
        area->moveCursor(QTextCursor::End);
        TypeText(area, text);
    }

    qint64 thriller;
    qint64 worldview;
};

struct GlobalCase {
    const char* name;
    qint64 global;
    QString globalCaption, globalNeed, supportiveCaption, supportiveNeed;
};

// GoogleTest finds this function through the namespace of GlobalCase and prints the case's name on
// a failure instead of the raw bytes of the struct. It has to stay in the same namespace as the
// type.
void PrintTo(const GlobalCase& c, std::ostream* os) { *os << c.name; }

class TemplateGenres : public GenreTemplate, public ::testing::WithParamInterface<GlobalCase> {};

TEST_P(TemplateGenres, AreShownWithTheIdeasGenresAndNotStored)
{
    const GlobalCase& c = GetParam();
    const qint64 id = AddGenreIdea(QStringLiteral("Alpha"), c.global, true);
    // Starts before the form opens, so a template written to the table while filling would be
    // noticed.
    TableWriteLog log;
    open();
    EXPECT_EQ(global(), GlobalTemplate(c.globalCaption, c.globalNeed));
    EXPECT_EQ(supportive(), SupportiveTemplate(c.supportiveCaption, c.supportiveNeed));
    EXPECT_TRUE(log.writes().isEmpty());
    // An invalid QVariant stands for NULL: the column is untouched although the area shows text.
    EXPECT_EQ(Column(QStringLiteral("ndDFPGlobalGenre"), id), QVariant());
    EXPECT_EQ(Column(QStringLiteral("ndDFPSupportiveGenre"), id), QVariant());
    // In the ordinary text colour, and a click into the area keeps it.
    EXPECT_EQ(form->ndDFPGlobalGenre()->palette().color(QPalette::Text), QColor(Qt::black));
    form->tpNarrativeDevice()->setCurrentIndex(2);
    GiveFocus(form->ndDFPGlobalGenre());
    // The template is real text in the area and not a placeholder, so it must survive the focus,
    // and gaining the focus must not store it.
    EXPECT_EQ(global(), GlobalTemplate(c.globalCaption, c.globalNeed));
    EXPECT_EQ(form->ndDFPGlobalGenre()->palette().color(QPalette::Text), QColor(Qt::black));
    EXPECT_TRUE(log.writes().isEmpty());
}

// With 0 the thriller is global and the worldview genre supportive, with 1 they swap places, and
// with -1 both areas show "[No data]" for the caption and the need. The function at the end turns
// each name into part of the test's name, where GoogleTest accepts no blanks or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, TemplateGenres,
    ::testing::Values(GlobalCase{"ExternalGlobal", 0, "Thriller", "Safety", "Worldview", "Meaning of life"},
                      GlobalCase{"InternalGlobal", 1, "Worldview", "Meaning of life", "Thriller", "Safety"},
                      GlobalCase{"NoGlobalGenre", -1, "[No data]", "[No data]", "[No data]", "[No data]"}),
    [](const ::testing::TestParamInfo<GlobalCase>& info) { return info.param.name; });

TEST_F(GenreTemplate, TakesTheGenresValuesAsTheyAreAndInOnePass)
{
    // The need and the other caption contain texts that look like markers of the template. If the
    // markers were replaced one after another, such a text could be replaced again inside a value
    // already filled in. The need also starts with a blank and has a line break, which must both
    // stay.
    db.ExecuteSQL(QStringLiteral("UPDATE ContentGenre SET caption='', need=' Safety @ggCoreNeed\nand more' WHERE id=?"),
                  {thriller});
    db.ExecuteSQL(QStringLiteral("UPDATE ContentGenre SET caption='@sgCoreNeed' WHERE id=?"), {worldview});
    AddGenreIdea(QStringLiteral("Alpha"), 0, true);
    open();
    EXPECT_EQ(global(), GlobalTemplate(QString(), QStringLiteral(" Safety @ggCoreNeed\nand more")));
    // An empty caption stays empty; it does not turn into "[No data]", which the case without a
    // global genre shows.
    EXPECT_TRUE(global().startsWith(QStringLiteral("Global Genre: \n")));
    EXPECT_EQ(supportive(), SupportiveTemplate(QStringLiteral("@sgCoreNeed"), QStringLiteral("Meaning of life")));
}

// Each area decides for itself: a stored text in the global one does not keep the supportive one
// from showing its template.
TEST_F(GenreTemplate, AStoredTextIsShownInsteadOfTheTemplate)
{
    AddGenreIdea(QStringLiteral("Alpha"), 0, true, {{"ndDFPGlobalGenre", "my implications"}});
    open();
    EXPECT_EQ(global(), QStringLiteral("my implications"));
    EXPECT_EQ(supportive(), SupportiveTemplate(QStringLiteral("Worldview"), QStringLiteral("Meaning of life")));
}

TEST_F(GenreTemplate, OneKeystrokeStoresTheWholeTextAndEveryFurtherChangeToo)
{
    const qint64 id = AddGenreIdea(QStringLiteral("Alpha"), 0, true);
    open();
    TableWriteLog log;
    // A single typed character makes the template the writer's own: the column receives the
    // complete text with the "!" at its end, not the character alone.
    typeAtEnd(form->ndDFPSupportiveGenre(), QStringLiteral("!"));
    EXPECT_EQ(Column(QStringLiteral("ndDFPSupportiveGenre"), id),
              QVariant(SupportiveTemplate(QStringLiteral("Worldview"), QStringLiteral("Meaning of life")) + "!"));
    typeAtEnd(form->ndDFPSupportiveGenre(), QStringLiteral("?"));
    // Two keystrokes give two writes, and the other area's template stays unstored.
    EXPECT_EQ(log.valuesSet(QStringLiteral("Idea"), QStringLiteral("ndDFPSupportiveGenre")).size(), 2);
    EXPECT_TRUE(log.valuesSet(QStringLiteral("Idea"), QStringLiteral("ndDFPGlobalGenre")).isEmpty());
    // Stored now: the next fill shows the text, not a new template.
    db.ExecuteSQL(QStringLiteral("UPDATE ContentGenre SET caption='Crime' WHERE id=?"), {worldview});
    // After this refresh a newly built template would begin with Crime. The area still says
    // Worldview, so its text came from the column.
    databases.refreshAppState();
    form->DisplayQLNData();
    EXPECT_TRUE(supportive().startsWith(QStringLiteral("Supportive Genre: Worldview\n")));
    EXPECT_TRUE(supportive().endsWith(QStringLiteral("!?")));
}

TEST_F(GenreTemplate, EmptyingStoresTheEmptyTextAndTheNextFillOffersTheTemplateAgain)
{
    const qint64 id = AddGenreIdea(QStringLiteral("Alpha"), 0, true);
    open();
    form->tpNarrativeDevice()->setCurrentIndex(2);
    GiveFocus(form->ndDFPGlobalGenre());
    form->ndDFPGlobalGenre()->selectAll();
    PressKey(form->ndDFPGlobalGenre(), Qt::Key_Backspace);
    // Stored as empty text, which differs from the NULL of an untouched column. The next fill
    // treats both alike and offers the template.
    EXPECT_EQ(Column(QStringLiteral("ndDFPGlobalGenre"), id), QVariant(QString()));
    // The template does not return while the writer is still in the emptied area; that takes
    // another fill.
    EXPECT_EQ(global(), QString());
    form->DisplayQLNData();
    EXPECT_EQ(global(), GlobalTemplate(QStringLiteral("Thriller"), QStringLiteral("Safety")));
}

TEST_F(GenreTemplate, AnotherIdeaChosenGetsItsOwnGenresAndNothingOfTheFirstTemplateIsStored)
{
    const qint64 a = AddGenreIdea(QStringLiteral("Alpha"), 0, true);
    const qint64 crime = AddGenre(QStringLiteral("Crime"), QStringLiteral("Justice"));
    // Beta has no internal genre. Its supportive template therefore has an empty caption and need,
    // not "[No data]", because a global genre is chosen.
    const qint64 b = AddIdea(QStringLiteral("Beta"), {{"GenreIDExternal", crime}, {"GenreGlobal", 0}});
    const qint64 c = AddGenreIdea(QStringLiteral("Gamma"), 1, false, {{"ndDFPSupportiveGenre", "gamma's text"}});
    open();
    TableWriteLog log;
    choose(QStringLiteral("Beta"));
    EXPECT_EQ(global(), GlobalTemplate(QStringLiteral("Crime"), QStringLiteral("Justice")));
    EXPECT_EQ(supportive(), SupportiveTemplate(QString(), QString()));
    choose(QStringLiteral("Gamma"));
    EXPECT_EQ(global(), GlobalTemplate(QStringLiteral("Worldview"), QStringLiteral("Meaning of life")));
    EXPECT_EQ(supportive(), QStringLiteral("gamma's text"));
    // Choosing an idea moves the current-project mark, so that column may be written. Any other
    // column here would mean that a shown template had been stored on the way.
    for (const LoggedWrite& w : log.writes())
        EXPECT_EQ(w.column, QStringLiteral("currentproject")) << w.column.toStdString();
    for (qint64 id : {a, b})
        EXPECT_EQ(Column(QStringLiteral("ndDFPGlobalGenre"), id), QVariant());
    EXPECT_NE(c, 0);
}

// What the writer does in the enlarged dialog.
void EditInDialog(const std::function<void(dlgTextareaEnlarged*)>& edit, QString* opened)
{
    // This merely prepares the edit and has to come before the click, which returns once the modal
    // dialog has closed. The text goes through the opened pointer while the dialog is up, so the
    // caller's string must still exist then.
    WhenModalOpens([edit, opened](QWidget* w) {
        auto* dlg = qobject_cast<dlgTextareaEnlarged*>(w);
        ASSERT_NE(dlg, nullptr);
        *opened = dlg->taEnlarged()->toPlainText();
        // A null function means looking at the text and closing without a change.
        if (edit)
            edit(dlg);
        // No button for saving is pressed: a change must reach the idea although the dialog is
        // left by its close mark.
        MouseDownOn(dlg->lblClose());
    });
}

TEST_F(GenreTemplate, TheEnlargedEditorOpensOnTheTemplateAndStoresOnlyAChange)
{
    // Neither area has a stored text, so both dialogs must open on what the form shows and not on
    // the empty columns.
    const qint64 id = AddGenreIdea(QStringLiteral("Alpha"), 0, true);
    open();
    TableWriteLog log;
    QString opened;
    EditInDialog(nullptr, &opened);
    form->Button1()->click();
    EXPECT_EQ(opened, GlobalTemplate(QStringLiteral("Thriller"), QStringLiteral("Safety")));
    EXPECT_EQ(form->Button1()->taFld(), form->ndDFPGlobalGenre());
    // Opening and closing without an edit must not turn the template into a stored text.
    EXPECT_TRUE(log.writes().isEmpty());

    EditInDialog([](dlgTextareaEnlarged* d) { d->taEnlarged()->setPlainText(QStringLiteral("enlarged")); }, &opened);
    form->Button2()->click();
    EXPECT_EQ(opened, SupportiveTemplate(QStringLiteral("Worldview"), QStringLiteral("Meaning of life")));
    EXPECT_EQ(form->Button2()->taFld(), form->ndDFPSupportiveGenre());
    EXPECT_EQ(Column(QStringLiteral("ndDFPSupportiveGenre"), id), QVariant(QStringLiteral("enlarged")));
    // The first dialog's area is still NULL after the second one stored its change, so each button
    // writes to its own column.
    EXPECT_EQ(Column(QStringLiteral("ndDFPGlobalGenre"), id), QVariant());
}

} // namespace
