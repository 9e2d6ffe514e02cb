// The idea form: its layout and modes, choosing an idea, the rows its
// Story and Premise fields work on, its help keys and tab cautions, the
// search and the tool's picture.

#include "HeaderPicture.h"
#include "IdeaFixture.h"
#include "MyFunctions.h"
#include "ProgramPictures.h"
#include "WidgetDriver.h"
#include "qlnTextArea.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

// Drives the idea form by clicks, keys and texts set in code, and compares what its fields show,
// what the tables hold and which messages and help keys were recorded. The form has two modes, a
// new idea and a chosen one, and many tests check the passage between them. Rows are mostly added
// before the form opens, because opening fills the list; a row added later shows whether the list
// was filled again. A TableWriteLog is started just before the action under test, so preparing the
// rows does not count as a write.
class IdeaForm : public IdeaTest {
protected:
    // The form shows the new-idea mode.
    void expectNewIdeaMode() const
    {
        // The key 0 stands for no idea. The Cancel button is left out of these checks on purpose:
        // pressing it hides it, while a mere deselection leaves it visible.
        EXPECT_EQ(form->idIdea(), 0);
        EXPECT_EQ(form->gbIdea()->title(), QStringLiteral("New idea"));
        EXPECT_EQ(form->btnAction()->text(), QStringLiteral("Add!"));
        EXPECT_EQ(form->btnImportExport()->text(), QStringLiteral("Import Idea"));
        EXPECT_TRUE(form->btnDelete()->isHidden());
        EXPECT_EQ(form->IdeaWhatIf()->toPlainText(), QString());
        EXPECT_EQ(form->IdeaIncitingIncident()->toPlainText(), QString());
        EXPECT_EQ(form->IdeaProtagonist()->toPlainText(), QString());
        EXPECT_EQ(form->IdeaWorkingTitle()->text(), QString());
        EXPECT_FALSE(form->IdeaCurrentProject()->isChecked());
        EXPECT_EQ(form->lblLastModified()->text(), QString());
        // The Story and Premise texts are read by valueText(), and a null QString equals an empty
        // one here.
        for (qlnTextArea* f : {form->storyPassion(), form->storyTheme(), form->storyFlaw(), form->premise()})
            EXPECT_EQ(f->valueText(), QString()) << f->objectName().toStdString();
    }
    static void SetStory(qint64 id, const QString& passion, const QString& premise)
    {
        // Writes straight to the table, so a form that already shows the idea does not notice. The
        // tests call this before they choose the idea.
        db.ExecuteSQL(QStringLiteral("UPDATE Idea SET storyPassion=?, storyTheme='theme', storyFlaw='flaw', "
                                     "premise=? WHERE id=?"),
                      {passion, premise, id});
    }
};

TEST_F(IdeaForm, OpensInTheNewIdeaModeWithTheListFilledAndThePlotExplanation)
{
    // Added in reverse, so the expected list shows sorting by title and not by key.
    AddIdea(QStringLiteral("b"));
    AddIdea(QStringLiteral("a"));
    // Started before the form is built, so a write during construction or opening would be caught
    // too.
    TableWriteLog log;
    open();
    expectNewIdeaMode();
    EXPECT_TRUE(form->btnCancel()->isHidden());
    EXPECT_EQ(titles(), (QStringList{"a", "b"}));
    EXPECT_EQ(form->tpIdea()->currentIndex(), 0);
    // The fixture connects its key recorder before it runs the opening, so the very first key is
    // seen, and it comes exactly once.
    EXPECT_EQ(keys, QStringList{"IdeaPlot"});
    EXPECT_EQ(form->fld(), QStringLiteral("IdeaPlot"));
    EXPECT_TRUE(log.writes().isEmpty());
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(IdeaForm, StandsWithItsTextsAndPlacesAndTheListTakesTheHeight)
{
    open();
    EXPECT_EQ(form->size(), QSize(764, 700));
    auto text = [this](const char* name) { return Control<QLabel>(form.get(), QString::fromLatin1(name))->text(); };
    EXPECT_EQ(text("Label1"), QStringLiteral("Your idea"));
    EXPECT_EQ(text("Label8"),
              QStringLiteral("Theme: What message do you want your readers to take away when they finish your story? "));
    EXPECT_EQ(text("Label11"), QStringLiteral("\"What if a (flawed protagonist) (encountered some problem) and had to "
                                              "(overcome the flaw) to (solve the problem)?\""));
    EXPECT_EQ(form->IdeaWorkingTitle()->placeholderText(), QStringLiteral("(Working) Title"));
    EXPECT_EQ(form->sfSuche()->placeholderText(), QStringLiteral("Search your ideas"));
    EXPECT_EQ(form->storyPassion()->Hint(), QStringLiteral("Your passion"));
    EXPECT_EQ(form->premise()->Hint(), QString());
    EXPECT_EQ(form->IdeaCurrentProject()->text(), QStringLiteral("current project"));
    EXPECT_EQ(form->tpIdea()->tabText(0), QStringLiteral("Plot"));
    EXPECT_EQ(form->tpIdea()->tabText(1), QStringLiteral("Story"));
    EXPECT_EQ(form->tpIdea()->tabText(2), QStringLiteral("Premise"));
    // A Qt widget inherits the font of its parent. The bold title of the group must therefore not
    // reach the button and the text area.
    EXPECT_TRUE(form->gbIdea()->font().bold());
    EXPECT_FALSE(form->btnAction()->font().bold());
    EXPECT_FALSE(form->IdeaWhatIf()->font().bold());
    // The list ends at 112 + 160 = 272, and 12 pixels of space put the group at 284. With its
    // height of 414 the group ends at 698, 2 short of the form's 700.
    EXPECT_EQ(form->ctLBIdeas1()->geometry(), QRect(0, 112, 760, 160));
    EXPECT_EQ(form->gbIdea()->geometry(), QRect(0, 284, 760, 414));

    // The idea window makes it 20 lower: the list gives the height.
    form->resize(764, 680);
    // Qt holds back the resize event of a hidden widget until it is shown, so the new geometry can
    // be read only after this.
    form->show();
    EXPECT_EQ(form->ctLBIdeas1()->geometry(), QRect(0, 112, 760, 140));
    // The 20 lost pixels come off the list alone: 112 + 140 + 12 = 264, and the group keeps its
    // height of 414.
    EXPECT_EQ(form->gbIdea()->geometry(), QRect(0, 264, 760, 414));
    EXPECT_EQ(list()->height(), 139);
    EXPECT_EQ(form->btnAction()->mapTo(form.get(), QPoint(0, 0)), QPoint(640, 638));
}

TEST_F(IdeaForm, ChoosingAnIdeaLoadsItsRowAndSwitchesToTheChosenIdeaMode)
{
    const qint64 id = AddIdea(QStringLiteral("Moon"), QStringLiteral("What if the moon"));
    // The NULL protagonist must show as an empty field, and the 41 seconds must drop out of the
    // displayed time.
    db.ExecuteSQL(QStringLiteral("UPDATE Idea SET incitingincident='falls', protagonist=NULL, currentproject=1, "
                                 "modified='2023-12-24 18:05:41' WHERE id=?"),
                  {id});
    SetStory(id, QStringLiteral("my passion"), QStringLiteral("my premise"));
    open();
    TableWriteLog log;

    choose(id);

    EXPECT_EQ(form->idIdea(), id);
    EXPECT_EQ(form->IdeaWhatIf()->toPlainText(), QStringLiteral("What if the moon"));
    EXPECT_EQ(form->IdeaIncitingIncident()->toPlainText(), QStringLiteral("falls"));
    EXPECT_EQ(form->IdeaProtagonist()->toPlainText(), QString());
    EXPECT_EQ(form->IdeaWorkingTitle()->text(), QStringLiteral("Moon"));
    EXPECT_EQ(form->gbIdea()->title(), QStringLiteral("Moon"));
    EXPECT_TRUE(form->IdeaCurrentProject()->isChecked());
    EXPECT_EQ(form->lblLastModified()->text(), QStringLiteral("ID: %1, last modified: 24.12.2023 18:05").arg(id));
    EXPECT_EQ(form->storyPassion()->valueText(), QStringLiteral("my passion"));
    EXPECT_EQ(form->storyTheme()->valueText(), QStringLiteral("theme"));
    EXPECT_EQ(form->storyFlaw()->valueText(), QStringLiteral("flaw"));
    EXPECT_EQ(form->premise()->valueText(), QStringLiteral("my premise"));
    EXPECT_EQ(form->btnAction()->text(), QStringLiteral("Update!"));
    EXPECT_EQ(form->btnImportExport()->text(), QStringLiteral("Export Idea"));
    EXPECT_FALSE(form->btnDelete()->isHidden());
    EXPECT_FALSE(form->btnCancel()->isHidden());
    // The Story and Premise fields store a changed text by themselves, so filling them while an
    // idea loads must not count as a change.
    EXPECT_TRUE(log.writes().isEmpty());
    EXPECT_TRUE(messages->texts().isEmpty());

    db.ExecuteSQL(QStringLiteral("UPDATE Idea SET modified=NULL WHERE id=?"), {id});
    // The row is already the selected one; without clearing, choosing it again would change
    // nothing and the form would not load it anew.
    list()->clearSelection();
    choose(id);
    EXPECT_EQ(form->lblLastModified()->text(), QStringLiteral("ID: %1, last modified: ").arg(id));
}

TEST_F(IdeaForm, TheCurrentProjectBoxIsTickedForTheValueOneOnly)
{
    open();
    // NULL, a text and numbers other than 1 must all leave the box empty. The 1 comes last and
    // proves that the box can be ticked at all.
    for (const QVariant& value : {QVariant(qint64(0)), QVariant(), QVariant(qint64(2)), QVariant(qint64(-1)),
                                  QVariant(QStringLiteral("x")), QVariant(qint64(1))}) {
        const qint64 id = AddIdea(QStringLiteral("i"));
        db.ExecuteSQL(QStringLiteral("UPDATE Idea SET currentproject=? WHERE id=?"), {value, id});
        // The idea was added after the form opened, so the list must be filled again before its
        // row can be chosen. All rows share the title "i", which does not matter because choose()
        // goes by the key.
        form->ctLBIdeas1()->ShowIdeas();
        choose(id);
        EXPECT_EQ(form->IdeaCurrentProject()->isChecked(), value == QVariant(qint64(1))) << value.toString().toStdString();
    }
}

// The Story and Premise fields belong to the idea the form shows, whichever
// idea is the program's current project, and to no row in the new-idea mode.
TEST_F(IdeaForm, StoryAndPremiseShowAndStoreTheChosenIdeaNotTheCurrentProject)
{
    const qint64 current = AddIdea(QStringLiteral("Current"), QStringLiteral("w"), QStringLiteral("2023-01-01"), true);
    const qint64 other = AddIdea(QStringLiteral("Other"));
    SetStory(current, QStringLiteral("current passion"), QStringLiteral("current premise"));
    SetStory(other, QStringLiteral("other passion"), QStringLiteral("other premise"));
    // Must follow the inserts: the program's state takes the current project from the marked row.
    databases.refreshAppState();
    ASSERT_EQ(AppState->CurrentProjectID, current);
    open();

    choose(other);
    EXPECT_EQ(form->storyPassion()->valueText(), QStringLiteral("other passion"));
    EXPECT_EQ(form->premise()->valueText(), QStringLiteral("other premise"));

    TableWriteLog log;
    // Setting the text is enough to store it; "Update!" is not pressed.
    form->premise()->setPlainText(QStringLiteral("new premise"));
    // The log names the rows written, so this shows that the idea on display was updated and that
    // the current project was not touched even in passing.
    EXPECT_EQ(log.rowsUpdated(QStringLiteral("Idea"), QStringLiteral("premise")), QList<qint64>{other});
    EXPECT_EQ(Column(QStringLiteral("Idea"), QStringLiteral("premise"), other), QVariant(QStringLiteral("new premise")));
    EXPECT_EQ(Column(QStringLiteral("Idea"), QStringLiteral("premise"), current),
              QVariant(QStringLiteral("current premise")));
    // The editor never makes the chosen idea the program's current project.
    EXPECT_EQ(AppState->CurrentProjectID, current);
    EXPECT_EQ(Marked(), QList<qint64>{current});
}

TEST_F(IdeaForm, InTheNewIdeaModeTheStoryAndPremiseFieldsStoreNothing)
{
    const qint64 current = AddIdea(QStringLiteral("Current"), QStringLiteral("w"), QStringLiteral("2023-01-01"), true);
    const qint64 other = AddIdea(QStringLiteral("Other"));
    databases.refreshAppState();
    open();
    TableWriteLog log;
    // Taken after the opening and before any typing, so the comparison at the end covers just what
    // the fields do.
    const QStringList before = Snapshot();

    // At opening, and again after an idea was chosen and the form cleared.
    form->storyPassion()->setPlainText(QStringLiteral("typed at opening"));
    // One field is set in code and this one gets real key strokes, since either way could lead to
    // a store.
    TypeText(form->premise(), QStringLiteral("typed"));
    choose(other);
    form->btnCancel()->click();
    form->storyTheme()->setPlainText(QStringLiteral("typed after cancel"));
    choose(other);
    // Deselecting is a second way back to the new-idea mode besides Cancel, and it must detach the
    // fields from the row just as well.
    list()->clearSelection();
    form->storyFlaw()->setPlainText(QStringLiteral("typed after deselection"));

    EXPECT_TRUE(log.writes().isEmpty());
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(AppState->CurrentProjectID, current);
}

TEST_F(IdeaForm, ADeselectionClearsTheFormButNeitherRefillsTheListNorHidesCancel)
{
    const qint64 id = AddIdea(QStringLiteral("a"));
    open();
    choose(id);
    // The list does not know this row yet. Its absence below shows that the deselection did not
    // fill the list again.
    AddIdea(QStringLiteral("b"));
    list()->clearSelection();
    expectNewIdeaMode();
    EXPECT_FALSE(form->btnCancel()->isHidden());
    EXPECT_EQ(titles(), QStringList{"a"});
}

TEST_F(IdeaForm, CancelClearsRefillsAndHidesItself)
{
    const qint64 id = AddIdea(QStringLiteral("a"));
    open();
    choose(id);
    // The same probe as in the deselection test, but Cancel is expected to fill the list, so here
    // "b" must appear.
    AddIdea(QStringLiteral("b"));
    form->IdeaWhatIf()->setPlainText(QStringLiteral("not saved"));
    TableWriteLog log;
    form->btnCancel()->click();
    expectNewIdeaMode();
    EXPECT_TRUE(form->btnCancel()->isHidden());
    EXPECT_EQ(titles(), (QStringList{"a", "b"}));
    EXPECT_TRUE(log.writes().isEmpty());
}

// A row that cannot be read must not leave the previous idea's texts in the
// form, where "Update!" would write them into another row.
TEST_F(IdeaForm, AnIdeaThatCannotBeLoadedClearsTheForm)
{
    const qint64 a = AddIdea(QStringLiteral("a"), QStringLiteral("texts of a"));
    const qint64 b = AddIdea(QStringLiteral("b"));
    open();
    choose(a);
    // The list still shows the row, so it can be chosen although it is gone. The form holds the
    // texts of "a" at that moment.
    db.ExecuteSQL(QStringLiteral("DELETE FROM Idea WHERE id=?"), {b}); // in another window
    choose(b);
    EXPECT_EQ(messages->texts(), QStringList{"Ooops - this idea no longer exists!"});
    expectNewIdeaMode();

    messages->clear();
    choose(a);
    db.ExecuteSQL(QStringLiteral("ALTER TABLE Idea RENAME TO IdeaAway"));
    list()->clearSelection();
    // Puts a text into the cleared form, so that clearing after a failed query can be told from a
    // form that was empty anyway.
    form->IdeaWhatIf()->setPlainText(QStringLiteral("stale"));
    choose(a);
    // A failed query gives just the SQL error; the text about an idea that no longer exists
    // belongs to a query that ran and found no row.
    ASSERT_EQ(messages->texts().size(), 1);
    EXPECT_TRUE(messages->texts().at(0).startsWith(QStringLiteral("Error: no such table")));
    db.ExecuteSQL(QStringLiteral("ALTER TABLE IdeaAway RENAME TO Idea"));
    expectNewIdeaMode();
}

TEST_F(IdeaForm, EachHelpKeyIsRaisedEveryTimeItIsSetAlsoUnchangedOrEmpty)
{
    open();
    // Drops the key that the opening raised.
    keys.clear();
    form->setFld(QStringLiteral("X"));
    form->setFld(QStringLiteral("X"));
    form->setFld(QString());
    EXPECT_EQ(keys, (QStringList{"X", "X", ""}));
    EXPECT_EQ(form->fld(), QString());
    EXPECT_EQ(form->property("fld").toString(), QString());

    // Without a subscriber the key is only stored.
    ctIdea alone;
    alone.setFld(QStringLiteral("Y"));
    EXPECT_EQ(alone.fld(), QStringLiteral("Y"));
}

TEST_F(IdeaForm, TheMouseEnteringTheTabPanelRaisesTheKeyOfTheTabInView)
{
    open();
    keys.clear();
    MouseEnters(form->tpIdea());
    form->tpIdea()->setCurrentIndex(1);
    // Switching to Story in the new-idea mode brought up the caution, and the switch and the first
    // mouse entry raised keys. Both records start afresh here, with tab 1 in view.
    messages->clear();
    keys.clear();
    MouseEnters(form->tpIdea());
    MouseEnters(form->tpIdea());
    form->tpIdea()->setCurrentIndex(2);
    MouseEnters(form->tpIdea());
    // Two mouse entries on Story give the first two keys. The switch to Premise raises its key
    // once, and entering the panel raises it again.
    EXPECT_EQ(keys, (QStringList{"IdeaStory", "IdeaStory", "IdeaPremise", "IdeaPremise"}));
}

TEST_F(IdeaForm, InTheNewIdeaModeStoryAndPremiseGiveTheirKeyThenTheCaution)
{
    open();
    keys.clear();
    // When the key is raised, the caution has not come yet.
    QList<int> cautionsAtKey;
    // A second receiver on the same signal notes how many cautions stand recorded at the moment a
    // key is raised.
    QObject::connect(form.get(), &ctIdea::GetHelp, [&] { cautionsAtKey << int(messages->texts().size()); });

    form->tpIdea()->setCurrentIndex(2);
    form->tpIdea()->setCurrentIndex(1);
    form->tpIdea()->setCurrentIndex(0);

    EXPECT_EQ(keys, (QStringList{"IdeaPremise", "IdeaStory", "IdeaPlot"}));
    // Premise raises its key with no caution yet, Story finds the one from Premise, and Plot finds
    // both. Had a caution come before its key, the first number would be 1.
    EXPECT_EQ(cautionsAtKey, (QList<int>{0, 1, 2}));
    const QString caution = QStringLiteral("Please add or select an idea before entering informations");
    EXPECT_EQ(messages->texts(), (QStringList{caution, caution}));
    EXPECT_EQ(messages->messages().at(0).explanation, QStringLiteral("If you enter data now, it will not be saved."));
}

TEST_F(IdeaForm, InTheChosenIdeaModeNoTabGivesTheCaution)
{
    const qint64 id = AddIdea(QStringLiteral("a"));
    open();
    choose(id);
    keys.clear();
    form->tpIdea()->setCurrentIndex(1);
    form->tpIdea()->setCurrentIndex(2);
    EXPECT_EQ(keys, (QStringList{"IdeaStory", "IdeaPremise"}));
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(IdeaForm, TheSearchNarrowsTheListAndLeavesTheFormAlone)
{
    const qint64 a = AddIdea(QStringLiteral("Apple"), QStringLiteral("red"));
    AddIdea(QStringLiteral("Pear"), QStringLiteral("green"));
    open();
    choose(a);
    // The word stands in the whatif of "Pear", in small letters and not in its title, so the
    // search must cover that field and ignore case.
    form->sfSuche()->setText(QStringLiteral("GREEN"));
    PressKey(form->sfSuche(), Qt::Key_Return);
    EXPECT_EQ(titles(), QStringList{"Pear"});
    // The chosen idea has dropped out of the list. Filling the list anew must not pass for a
    // deselection, or the form would be cleared and unsaved text lost.
    EXPECT_EQ(form->idIdea(), a);
    EXPECT_EQ(form->btnAction()->text(), QStringLiteral("Update!"));
    EXPECT_EQ(form->IdeaWhatIf()->toPlainText(), QStringLiteral("red"));
}

TEST_F(IdeaForm, ReturnInTheWorkingTitlePressesTheActionButtonReturnInATextAreaStartsALine)
{
    open();
    form->IdeaWhatIf()->setPlainText(QStringLiteral("w"));
    GiveFocus(form->IdeaWhatIf());
    PressKey(form->IdeaWhatIf(), Qt::Key_Return);
    // setPlainText leaves the cursor at the start, so the new line lands before the "w".
    EXPECT_EQ(form->IdeaWhatIf()->toPlainText(), QStringLiteral("\nw"));
    form->IdeaWorkingTitle()->setText(QStringLiteral("T"));
    PressKey(form->IdeaWorkingTitle(), Qt::Key_Return);
    // Return in the title pressed "Add!", and exactly one row came of it. Title and whatif were
    // both filled in beforehand.
    EXPECT_EQ(Count(QStringLiteral("Idea"), QStringLiteral("title='T'")), 1);
    PressKey(form->IdeaWorkingTitle(), Qt::Key_Escape);
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(IdeaForm, TheCanvasShowsTheIdeaPictureFittedInto100By100)
{
    open();
    form->show();
    // Brought to the same pixel format as the grabbed picture, so that the pixel values can be
    // compared directly.
    const QImage expected = Funcs->ImgScale(Kachel_Idea_200x200(), 100, 100).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(expected.size(), QSize(100, 100));
    const QImage shown = form->cnvIcon()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(shown.size(), QSize(100, 100));
    int compared = 0;
    // Steps of 7 give 15 by 15, or 225 points. Points that are not fully opaque are passed over,
    // because on the screen they mix with the background.
    for (int y = 0; y < 100; y += 7)
        for (int x = 0; x < 100; x += 7)
            if (qAlpha(expected.pixel(x, y)) == 255) {
                EXPECT_EQ(shown.pixel(x, y), expected.pixel(x, y)) << x << "," << y;
                ++compared;
            }
    // Without this the test would pass when hardly any point was opaque and therefore compared.
    EXPECT_GT(compared, 50);
}

TEST_F(IdeaForm, AnUnknownCaptionOfTheImportExportButtonIsReported)
{
    open();
    // The button's caption decides what a click does, so a changed caption needs a matching change
    // in the click handling.
    form->btnImportExport()->setText(QStringLiteral("Frobnicate"));
    form->btnImportExport()->click();
    EXPECT_EQ(messages->texts(), QStringList{"Ooops - I don't know this: Frobnicate"});
    // A file dialog would be recorded as well, so the single message shows that neither import nor
    // export was begun.
    EXPECT_TRUE(messages->messages().size() == 1);
}

} // namespace
