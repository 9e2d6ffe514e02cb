// The tropes panel itself: its state when it is made, its layout as the
// window resizes it, its help keys with the caution of the "Tropes" page,
// the place label per kind of work and the link dialog.

#include "LinkLabel.h"
#include "RadioGroup.h"
#include "TropesFixture.h"
#include "WidgetDriver.h"
#include "ctTextareaEnlarge.h"
#include "dlgGenTxtFld.h"
#include "HeaderPicture.h"
#include "qlnMouseLabel.h"

#include <QApplication>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include <functional>

namespace {

using TropesPanel = TropesTest;

// Checks what the panel shows and raises before and around the editing of data: its first state,
// its geometry, the help keys, the place label and the link dialog. The tests act through the
// widgets and read the results from the form, from the keys and message boxes that the fixture
// collects, and from the database where something must or must not be stored. A scene has to be
// added before open() or choose() can show it. The geometry test also needs the form shown and its
// events processed before it measures.
TEST_F(TropesPanel, IsMadeWithoutASceneAndRaisesNoKeyOfItsOwn)
{
    AddScene(QStringLiteral("Listed"));
    open();
    EXPECT_EQ(form->id(), 0);
    EXPECT_EQ(form->idTrope(), 0);
    EXPECT_EQ(form->fld(), QString());
    EXPECT_TRUE(keys.isEmpty());
    EXPECT_EQ(captions(), QStringList{"Listed"});
    EXPECT_EQ(form->Sources_id()->SelectedIndex(), 0);
    EXPECT_EQ(form->outcomeybna()->SelectedIndex(), -1);
    // The layout's "Book" ran no handler: the laid-out texts stand.
    EXPECT_EQ(form->lblPlaceSource()->text(), QStringLiteral("Place in book"));
    // Choosing a kind of work sets the longer hint "Chapter, page from - to". The short one proves
    // that the preselected index 0 came without its handler running.
    EXPECT_EQ(form->place()->placeholderText(), QStringLiteral("Chapter, page"));
    EXPECT_EQ(form->gbScene()->title(), QStringLiteral("New scene"));
    EXPECT_EQ(form->gbTrope()->title(), QStringLiteral("New trope"));
    EXPECT_EQ(form->btnAction()->text(), QStringLiteral("Add!"));
    EXPECT_EQ(form->btnActionTrope()->text(), QStringLiteral("Add!"));
    EXPECT_EQ(form->btnImport()->text(), QStringLiteral("Import"));
    for (QPushButton* b : {form->btnDelete(), form->btnDeleteTrope(), form->btnPrint()})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_EQ(form->tpSceneTropes()->currentIndex(), 0);
    EXPECT_EQ(form->tpTrope()->currentIndex(), 0);
    EXPECT_EQ(form->lblLink()->text(), QStringLiteral("Link"));
    EXPECT_EQ(form->lblLink()->URL(), QString());
    EXPECT_TRUE(form->lblLink()->font().underline());
    EXPECT_EQ(form->source()->placeholderText(), QStringLiteral("Title of the work"));
    EXPECT_EQ(form->sfSearch()->placeholderText(), QStringLiteral("Search tropes"));
    EXPECT_FALSE(form->cnvIcon()->picture().isNull());
    // The two are the outcome and the features of the trope editor.
    EXPECT_EQ(form->findChildren<ctTextareaEnlarge*>().size(), 2);
}

TEST_F(TropesPanel, FollowsTheWindowsHeightWithItsLockedEdges)
{
    open();
    form->resize(764, 680);
    form->show();
    form->tpSceneTropes()->setCurrentIndex(1);
    // Resizing and turning the page take effect through events, so positions are read after these
    // have been handled.
    QApplication::processEvents();
    // Maps to the form's coordinates, because y() alone is relative to the parent, and the widgets
    // sit at different depths of group boxes and tabs.
    const auto top = [this](QWidget* w) { return w->mapTo(form.get(), QPoint(0, 0)).y(); };
    EXPECT_EQ(top(form->btnPrint()), 658);
    EXPECT_EQ(form->lbTropes()->height(), 52);
    EXPECT_EQ(top(form->gbTrope()), 414);
    EXPECT_EQ(top(form->tpTrope()), 437);
    EXPECT_EQ(top(form->btnActionTrope()), 595);
    EXPECT_EQ(top(form->btnDeleteTrope()), 595);
    // The buttons of the scene editor are measured with their own page in front.
    form->tpSceneTropes()->setCurrentIndex(0);
    QApplication::processEvents();
    for (QPushButton* b : {form->btnImport(), form->btnDelete(), form->btnAction()})
        EXPECT_EQ(top(b), 596) << b->objectName().toStdString();
    EXPECT_EQ(form->annotations()->height(), 27);
    EXPECT_EQ(form->GroupBox3()->height(), 277);
    EXPECT_EQ(form->gbScene()->height(), 370);
    // No width changes.
    EXPECT_EQ(form->lbScenes()->width(), 764);
    EXPECT_EQ(form->scene()->width(), 524);
    // The "Tropes" page hides the whole scene editor.
    form->tpSceneTropes()->setCurrentIndex(1);
    // isVisible() also asks the parents, so these checks hold only because the form was shown
    // above.
    EXPECT_FALSE(form->GroupBox3()->isVisible());
    EXPECT_FALSE(form->btnAction()->isVisible());
    EXPECT_TRUE(form->lbTropes()->isVisible());
    EXPECT_TRUE(form->btnPrint()->isVisible());
    EXPECT_TRUE(form->sfSearch()->isVisible());
}

TEST_F(TropesPanel, TheHelpKeysFollowTheSceneFieldThePagesAndTheEmptiedEditor)
{
    const qint64 id = AddScene(QStringLiteral("S"));
    open();
    MouseEnters(form->scene());
    // Entering the same field twice raises its key twice: a repeated key is not swallowed.
    MouseEnters(form->scene());
    EXPECT_EQ(keys, (QStringList{"TropesSceneData", "TropesSceneData"}));

    // Without a scene the "Tropes" page cautions first, then explains.
    keys.clear();
    form->tpSceneTropes()->setCurrentIndex(1);
    EXPECT_EQ(messages->texts(), QStringList{"Please add or select a scene first."});
    EXPECT_EQ(messages->messages().at(0).explanation, QStringLiteral("Entered data for tropes will not be saved."));
    // The caution informs but does not turn the page back.
    EXPECT_EQ(form->tpSceneTropes()->currentIndex(), 1);
    form->tpSceneTropes()->setCurrentIndex(0);
    EXPECT_EQ(keys, (QStringList{"TropesData", "TropesSceneData"}));

    // With a scene, no caution.
    choose(id);
    messages->clear();
    keys.clear();
    form->tpSceneTropes()->setCurrentIndex(1);
    form->tpSceneTropes()->setCurrentIndex(0);
    EXPECT_TRUE(messages->texts().isEmpty());
    EXPECT_EQ(keys, (QStringList{"TropesData", "TropesSceneData"}));

    // Emptying the editor explains the collection; the empty key is raised
    // like any other.
    keys.clear();
    // A key below 1 stands for no scene, so -3 empties the editor just as 0 would.
    form->setId(-3);
    EXPECT_LE(form->id(), 0);
    EXPECT_EQ(keys.last(), QStringLiteral("TropesDef"));
    form->setFld(QString());
    EXPECT_EQ(keys.last(), QString());
    EXPECT_EQ(form->fld(), QString());
}

TEST_F(TropesPanel, ThePlaceLabelAndHintFollowTheKindOfWork)
{
    open();
    struct Step {
        int choose;
        const char* label;
        const char* hint;
    };
    // The form opens on index 0, so the steps begin with 1 to make the first one a real change.
    // Coming back to 0 then shows the text set by the handler and not the laid-out one. With -1 no
    // kind is chosen.
    const Step steps[] = {
        {1, "Place in movie", "Time in movie from - to"},
        {0, "Place in book", "Chapter, page from - to"},
        {-1, "Place in source", "Chapter, page from - to"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.choose);
        form->Sources_id()->setSelectedIndex(s.choose);
        EXPECT_EQ(form->lblPlaceSource()->text(), QString::fromLatin1(s.label));
        EXPECT_EQ(form->place()->placeholderText(), QString::fromLatin1(s.hint));
    }
}

// Runs the link dialog of the panel and ends it as the step says, after
// typing the text into it.
void RunLinkDialog(ctTropes* form, const QString& typed, const std::function<void(dlgGenTxtFld*)>& end,
                   QString* shownFirst = nullptr)
{
    // Has to be set up before the click, which does not return until the dialog is closed. For the
    // same reason the lambda may capture the arguments by reference.
    WhenModalOpens([&](QWidget* w) {
        auto* dialog = qobject_cast<dlgGenTxtFld*>(w);
        ASSERT_NE(dialog, nullptr);
        // Read before the typed text replaces it, so the caller sees what the dialog opened with.
        if (shownFirst)
            *shownFirst = dialog->txtInput()->text();
        dialog->txtInput()->setText(typed);
        end(dialog);
    });
    form->btnLink()->click();
}

TEST_F(TropesPanel, TheLinkDialogHandsBackItsTextHoweverItIsClosedAndStoresNothing)
{
    Scene s;
    s.link = QStringLiteral("https://example.org/a");
    const qint64 id = AddScene(s);
    open();
    choose(id);
    const QStringList before = Snapshot();
    struct Ending {
        const char* how;
        std::function<void(dlgGenTxtFld*)> end;
    };
    // Two regular ways to finish and two ways to close. All four must hand back the text, so
    // closing does not count as cancelling.
    const Ending endings[] = {
        {"OK", [](dlgGenTxtFld* d) { d->btnAction()->click(); }},
        {"Return", [](dlgGenTxtFld* d) { PressKey(d->txtInput(), Qt::Key_Return); }},
        {"close mark", [](dlgGenTxtFld* d) { MouseDownOn(d->lblClose()); }},
        {"close box", [](dlgGenTxtFld* d) { d->close(); }},
    };
    // Each round expects the text the round before left behind: the stored link first, then the
    // one ending in "OK", and so on. This shows that the dialog starts from the label's link and
    // not from the database.
    QString expectedFirst = QStringLiteral("https://example.org/a");
    for (const Ending& e : endings) {
        SCOPED_TRACE(e.how);
        const QString typed = QStringLiteral("https://example.org/") + QString::fromLatin1(e.how);
        QString shownFirst;
        RunLinkDialog(form.get(), typed, e.end, &shownFirst);
        EXPECT_EQ(shownFirst, expectedFirst);
        EXPECT_EQ(form->lblLink()->URL(), typed);
        EXPECT_EQ(form->lblLink()->text(), QStringLiteral("Link"));
        expectedFirst = typed;
    }
    // An emptied field empties the link.
    RunLinkDialog(form.get(), QString(), [](dlgGenTxtFld* d) { d->btnAction()->click(); });
    EXPECT_EQ(form->lblLink()->URL(), QString());
    // Five dialogs have changed the link on the form by now, yet the database is as it was before
    // the first.
    EXPECT_EQ(Snapshot(), before);

    // "Update!" stores it.
    RunLinkDialog(form.get(), QStringLiteral(" mailto:me@example.org "), [](dlgGenTxtFld* d) { d->close(); });
    // The blanks around the address are part of the check: the link is stored as typed, without
    // trimming.
    form->btnAction()->click();
    EXPECT_EQ(db.SelectSQL(QStringLiteral("SELECT link FROM TropeScenes WHERE id=?"), {id}).first().text(0),
              QStringLiteral(" mailto:me@example.org "));
}

TEST_F(TropesPanel, ReturnInAOneLineFieldPressesItsEditorsActionButton)
{
    open();
    type(QStringLiteral("S"), QStringLiteral("W"), QStringLiteral("P"));
    // Return in the one-line field acts as the "Add!" button, so the typed scene is stored as the
    // first row.
    PressKey(form->place(), Qt::Key_Return);
    EXPECT_EQ(Count(QStringLiteral("TropeScenes")), 1);
    PressKey(form->annotations(), Qt::Key_Return); // a new line, no save
    EXPECT_EQ(Count(QStringLiteral("TropeScenes")), 1);
}

} // namespace
