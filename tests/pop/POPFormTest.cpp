// The POP form as it stands: its captions, choices and hints, the order in
// which it fills its bound answers, what each answer stores, its help keys
// and its anchors.

#include "HeaderPicture.h"
#include "POPFixture.h"
#include "ProgramPictures.h"
#include "SignalCount.h"
#include "qlnButtonEnlargeTA.h"
#include "qlnMouseLabel.h"
#include "qlnRadioGroup.h"
#include "qlnTextfield.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace {

class POPForm : public POPTest {
protected:
    // The control is found by its name and returned as a plain QWidget, so that one function
    // serves all kinds. A test that needs more casts it and has to know the real type, since
    // static_cast does not check it.
    QWidget* get(const char* name) const { return Control<QWidget>(form.get(), QString::fromLatin1(name)); }
    // The control's rectangle in the form's coordinates.
    QRect formRect(const char* name) const
    {
        const QWidget* w = get(name);
        // Most of these controls lie inside a group box on a tab page, and geometry() would count
        // from that box. Mapping to the form makes the rectangles comparable across tabs.
        return {w->mapTo(form.get(), QPoint(0, 0)), w->size()};
    }
};

TEST_F(POPForm, StandsWithItsCaptionsChoicesAndHints)
{
    open();
    EXPECT_EQ(static_cast<QLabel*>(get("Label1"))->text(), QStringLiteral("The Proposition of Possibility"));
    const QTabWidget* tabs = form->tpPOP();
    // The ASSERT stops the test if the number of tabs is wrong, before the four captions are read
    // by their index.
    ASSERT_EQ(tabs->count(), 4);
    EXPECT_EQ((QStringList{tabs->tabText(0), tabs->tabText(1), tabs->tabText(2), tabs->tabText(3)}),
              (QStringList{"Alternate World", "Inciting Incident", "Protagonist", "Goal States"}));
    const qlnRadioGroup* origin = form->popProtagonistOrigin();
    ASSERT_EQ(origin->count(), 2);
    EXPECT_EQ(origin->button(0)->text(), QStringLiteral("Fish out of native water incited to enter a novel context"));
    EXPECT_EQ(origin->button(1)->text(),
              QStringLiteral("Indigenous member of the pond incited to get an intruder to conform to their world"));
    EXPECT_EQ(form->popDFPQuestion()->placeholderText(),
              QStringLiteral("e. g. \"When is the right time to intervene?\""));
    // The report prints the goal hints; the second and third end with a blank.
    EXPECT_EQ(form->popOTSWant()->Hint(),
              QStringLiteral("What goal does your protagonist want to achieve? This is what SAM will read, the "
                             "actions on the page describe how the protagonist struggles to achieve this goal."));
    EXPECT_TRUE(form->popATSNeed()->Hint().startsWith(QStringLiteral("What does your protagonist need internally")));
    EXPECT_TRUE(form->popATSNeed()->Hint().endsWith(QStringLiteral("in order to be successful. ")));
    // The blank before the closing quote is part of the hint and is compared too. Trimming it
    // would change the text that the report prints.
    EXPECT_EQ(form->popBTSDesire()->Hint(),
              QStringLiteral("What is the true belief of your protagonist? What does he desire, not only for "
                             "himself, but for the general human condition? "));
    // The enlarge buttons are numbered from 2 to 7, as Button1 is the one that prints.
    for (int b = 2; b <= 7; ++b)
        EXPECT_EQ(form->enlargeButton(b)->text(), QStringLiteral("...")) << b;
    EXPECT_EQ(form->Button1()->text(), QStringLiteral("Print POP"));
    EXPECT_TRUE(form->Button1()->isDefault());
    EXPECT_EQ(form->cnvIcon()->picture().cacheKey(), Kachel_POP_200x200().cacheKey());
    // The answers wrap, scroll up and down, and pass the Tab key on.
    for (const qlnTextArea* area : {form->popReality(), form->fcOrphanIncitingIncident(), form->popBTSDesire()}) {
        EXPECT_TRUE(area->tabChangesFocus());
        EXPECT_EQ(area->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        EXPECT_EQ(area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    }
    // Group captions are bold, what the groups hold is not.
    EXPECT_TRUE(static_cast<QGroupBox*>(get("GroupBox5"))->font().bold());
    // A widget takes over the font of its parent unless it sets its own. With a bold group box,
    // the label and the answer therefore have to be set back to normal, or they would turn bold
    // too.
    EXPECT_FALSE(get("Label10")->font().bold());
    EXPECT_FALSE(form->popDoubleFactorProblem()->font().bold());
}

TEST_F(POPForm, FillsItsTwelveAnswersInTheirOrderAndEachEmptyOneRaisesNoData)
{
    // The form is made by hand here, not by open(), because the listeners have to be connected
    // before the opening fills the answers. After open() the signals would already have passed.
    form = std::make_unique<ctPOP>();
    QStringList raised;
    // The order in which the children are found does not matter: a name is added when its control
    // raises the signal, so the list records the order of filling.
    for (QWidget* w : form->findChildren<QWidget*>()) {
        const QString name = w->objectName();
        // Each of the three classes has its own NoData signal, so the control has to be cast to
        // its real class before it can be connected. The name is captured by value because it
        // lasts for one turn of the loop.
        if (auto* area = qobject_cast<qlnTextArea*>(w))
            QObject::connect(area, &qlnTextArea::NoData, [&raised, name] { raised << name; });
        else if (auto* field = qobject_cast<qlnTextfield*>(w))
            QObject::connect(field, &qlnTextfield::NoData, [&raised, name] { raised << name; });
        else if (auto* group = qobject_cast<qlnRadioGroup*>(w))
            QObject::connect(group, &qlnRadioGroup::NoData, [&raised, name] { raised << name; });
    }
    TableWriteLog log;
    FormBuilder::RunOpening(form.get());
    // The idea has no answer yet, so all twelve controls raise the signal, once each. A control
    // filled twice, left out or moved in the order would change this list.
    EXPECT_EQ(raised, (QStringList{"popReality", "popAntagonism", "fcOrphanIncitingIncident",
                                   "popIncitingIncidentExpl", "popCoreNeedsDetermined", "popProtagonistOrigin",
                                   "popProtagonistDescription", "popDFPQuestion", "popDoubleFactorProblem",
                                   "popOTSWant", "popATSNeed", "popBTSDesire"}));
    // Finding an answer empty must not store an empty text into the row.
    EXPECT_TRUE(log.writes().isEmpty());
}

TEST_F(POPForm, EachAnswerShowsAndStoresItsOwnColumnOfTheIdeasRow)
{
    // A second idea stands beside the current one to show at the end that its row has stayed
    // untouched.
    const qint64 other = InsertIdea(QStringLiteral("Another idea"));
    set(QStringLiteral("popProtagonistOrigin"), 0);
    set(QStringLiteral("popATSNeed"), QStringLiteral("to be seen"));
    open();
    // The form has to be visible, since a hidden control cannot take the focus that the typing
    // below needs.
    form->show();
    EXPECT_EQ(form->popProtagonistOrigin()->SelectedIndex(), 0);
    EXPECT_EQ(form->popATSNeed()->toPlainText(), QStringLiteral("to be seen"));

    TableWriteLog log;
    // The stored choice is 0, so this click is a real change and gives the first of the writes
    // counted below.
    form->popProtagonistOrigin()->button(1)->click();
    EXPECT_EQ(Column(QStringLiteral("popProtagonistOrigin"), idea).toLongLong(), 1);

    // The writer clicks into each answer and types.
    const QStringList answers = {"popReality", "popAntagonism", "fcOrphanIncitingIncident", "popIncitingIncidentExpl",
                                 "popCoreNeedsDetermined", "popProtagonistDescription", "popDFPQuestion",
                                 "popDoubleFactorProblem", "popOTSWant", "popATSNeed", "popBTSDesire"};
    for (const QString& name : answers) {
        SCOPED_TRACE(name.toStdString());
        QWidget* w = Control<QWidget>(form.get(), name);
        // An answer's parent is its group box, and that box's parent is the tab page, hence the
        // two steps up. The page has to be in view before its answer can take the focus.
        form->tpPOP()->setCurrentWidget(w->parentWidget()->parentWidget());
        GiveFocus(w);
        // In a text area the cursor is first moved to the end, so that a stored text is kept: "to
        // be seen" becomes "to be seen#". The line fields are empty here and need no such move.
        if (auto* area = qobject_cast<QPlainTextEdit*>(w))
            TypeAtEnd(area, QStringLiteral("#"));
        else
            TypeText(w, QStringLiteral("#"));
        const QString shown = qobject_cast<QPlainTextEdit*>(w) ? qobject_cast<QPlainTextEdit*>(w)->toPlainText()
                                                               : qobject_cast<QLineEdit*>(w)->text();
        EXPECT_TRUE(shown.endsWith(QLatin1Char('#')));
        // The column is read right after the typing, while the focus is still in the answer. The
        // text must therefore be stored as it is typed and not on leaving the control.
        EXPECT_EQ(Column(name, idea).toString(), shown);
    }
    for (const LoggedWrite& w : log.writes())
        EXPECT_EQ(w.id, idea) << w.column.toStdString();
    // Eleven answers with one character each and the one click make twelve writes. More would mean
    // that showing, focusing or changing tabs also stores something.
    EXPECT_EQ(log.writes().size(), answers.size() + 1);
    EXPECT_TRUE(Column(QStringLiteral("popATSNeed"), other).isNull());
    // The goal answers had shown their hints: only the typed text is stored.
    EXPECT_EQ(Column(QStringLiteral("popOTSWant"), idea).toString(), QStringLiteral("#"));
}

TEST_F(POPForm, AnIdeaDeletedInTheIdeaWindowTakesNoAnswerAndTheWriterHearsItOnce)
{
    open();
    form->show();
    // The row disappears while the form is open, so the form goes on with an id that no longer
    // exists.
    db.ExecuteSQL(QStringLiteral("DELETE FROM Idea WHERE id=?"), {idea});
    // Earlier messages are dropped, so that the list compared below holds just what the following
    // input causes.
    messages->clear();

    GiveFocus(form->popReality());
    TypeAtEnd(form->popReality(), QStringLiteral("a world"));
    form->tpPOP()->setCurrentWidget(form->popDFPQuestion()->parentWidget()->parentWidget());
    GiveFocus(form->popDFPQuestion());
    TypeText(form->popDFPQuestion(), QStringLiteral("When?"));
    // This is the third kind of control to try to store, after an area and a line field. They
    // share one notice: the second and third attempts must not repeat it.
    form->popProtagonistOrigin()->button(1)->click();

    EXPECT_EQ(messages->textsWithExplanations(),
              (MessageBoxes{{"Ooops - this idea no longer exists!",
                             "It may have been deleted in another window. What you typed was not stored."}}));
    // What was typed stays on the screen although it could not be stored, so the writer can still
    // copy it.
    EXPECT_TRUE(form->popReality()->toPlainText().endsWith(QStringLiteral("a world")));
    EXPECT_EQ(form->popDFPQuestion()->text(), QStringLiteral("When?"));
    // The deleted idea was the only row. A count of 0 shows that no attempt to store has put it
    // back.
    EXPECT_EQ(CountRows(QStringLiteral("Idea")), 0);
}

TEST_F(POPForm, RaisesTheDefinitionOnOpeningAndOnTheTabsAndTheGoalPlanesOnTheWantQuestion)
{
    open();
    EXPECT_EQ(keys, QStringList{"POPDefinition"});

    keys.clear();
    // The tabs are entered twice, because the key has to be raised at each entry even when it is
    // already the current one.
    MouseEnters(form->tpPOP());
    MouseEnters(form->tpPOP());
    MouseEnters(form->Label12());
    // These controls stay silent. Had one of them raised a key, it would come after
    // POPTrinityPlanes in the list and also change the form's key.
    for (const char* quiet : {"Label13", "Label14", "Label11", "GroupBox6", "Label1"})
        MouseEnters(Control<QWidget>(form.get(), QString::fromLatin1(quiet)));
    EXPECT_EQ(keys, (QStringList{"POPDefinition", "POPDefinition", "POPTrinityPlanes"}));
    // The form keeps the last key raised, here the one from Label12, and the quiet controls
    // entered after it leave it alone.
    EXPECT_EQ(form->fld(), QStringLiteral("POPTrinityPlanes"));
}

TEST_F(POPForm, ATallerAndWiderFormStretchesWhatIsAnchoredToTheGrowingEdges)
{
    open();
    form->show();
    // The new size is 814 by 780. The wider and the higher part differ, 50 against 100, so that a
    // mix-up of the two directions would show.
    form->resize(764 + 50, 680 + 100);
    QApplication::processEvents();
    EXPECT_EQ(formRect("cnvIcon"), QRect(0, 0, 100, 100));
    EXPECT_EQ(formRect("ctChooseIdea1"), QRect(0, 112, 814, 144));
    // The tabs end at 268 + 478 = 746, which leaves 12 pixels to the print button at 758.
    EXPECT_EQ(formRect("tpPOP"), QRect(0, 268, 814, 478));
    EXPECT_EQ(formRect("Button1"), QRect(704, 758, 109, 20));

    // Each tab's controls, once the tab is in view.
    const QList<QPair<const char*, QRect>> tabs[] = {
        {{"gbContext", {20, 306, 774, 256}},
         {"popReality", {40, 342, 692, 208}},
         {"Button2", {744, 342, 30, 20}},
         {"GroupBox1", {20, 574, 774, 140}},
         {"popAntagonism", {40, 610, 692, 92}},
         {"Button3", {744, 610, 30, 20}}},
        {{"GroupBox2", {20, 306, 774, 181}},
         {"Label5", {40, 337, 406, 20}},
         {"fcOrphanIncitingIncident", {90, 364, 684, 22}},
         {"popIncitingIncidentExpl", {40, 426, 692, 50}},
         {"Button4", {744, 426, 30, 20}},
         {"GroupBox3", {20, 499, 774, 227}},
         {"popCoreNeedsDetermined", {40, 559, 692, 157}},
         {"Button5", {744, 559, 30, 20}}},
        {{"GroupBox4", {20, 306, 724, 155}},
         {"popProtagonistOrigin", {40, 336, 684, 45}},
         {"popProtagonistDescription", {40, 411, 642, 38}},
         {"GroupBox5", {20, 477, 724, 258}},
         {"popDoubleFactorProblem", {40, 530, 642, 141}},
         {"Button7", {694, 530, 30, 20}},
         {"Label10", {40, 676, 684, 20}},
         {"popDFPQuestion", {40, 703, 684, 22}}},
        {{"Label11", {20, 306, 724, 22}},
         {"GroupBox6", {20, 340, 724, 305}},
         {"popOTSWant", {40, 398, 684, 48}},
         {"popBTSDesire", {40, 577, 684, 49}}},
    };
    // A tab page gets its size when it comes into view, so each one is brought to the front and
    // its events are run before its controls are measured. The group boxes of the first two tabs
    // are 774 wide, the form's 814 less 20 on either side, and those of the last two are 724.
    for (int t = 0; t < 4; ++t) {
        form->tpPOP()->setCurrentIndex(t);
        QApplication::processEvents();
        for (const auto& [name, rect] : tabs[t])
            EXPECT_EQ(formRect(name), rect) << name;
    }
}

} // namespace
