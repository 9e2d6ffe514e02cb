// The synthesis form as it stands: its controls where the writer finds
// them, the columns its fields store, the state it opens in, and how it
// grows with its window.

#include "FormBuilder.h"
#include "HeaderPicture.h"
#include "SynthesisFixture.h"
#include "WidgetDriver.h"

#include <QApplication>
#include <QGroupBox>
#include <QPushButton>

#include <algorithm>

namespace {

using SynthesisForm = SynthesisTest;

// The corner is mapped into the form's coordinates, so a control nested in a tab page or a group
// box is measured from the form's corner and not from its parent's. The size needs no mapping.
QRect formRect(const QWidget* w, const QWidget* form) { return QRect(w->mapTo(form, QPoint(0, 0)), w->size()); }

// One expected control: name is the object name that Control looks up, and rect is in form
// coordinates, as formRect returns them. The text is decoded as UTF-8 for the comparison, which
// the curly apostrophe in the formula headline needs.
struct Placed {
    const char* name;
    QRect rect;
    const char* text; // the label's, button's or group's text, a hint; nullptr: not checked
};

// One control of each kind and place: the header, the three embedded
// pieces, a group box on a tab, a field on each tab page.
const Placed kPlaced[] = {
    {"cnvIcon", {0, 0, 100, 100}, nullptr},
    {"Label1", {112, 0, 590, 30}, "Scene Event Synthesis"},
    {"ctChooseIdea1", {0, 112, 764, 117}, nullptr},
    {"ctScenes1", {0, 241, 764, 131}, nullptr},
    {"GroupBox1", {0, 384, 764, 296}, "Scene Event Synthesis"},
    {"tpSES", {20, 415, 724, 224}, nullptr},
    {"bntPrintSES", {537, 651, 207, 20}, "Print Scene Event Analysis"},
    {"ctSceneData1", {40, 458, 684, 166}, nullptr},
    {"Label3", {40, 458, 263, 20}, " What are the avatars literally doing?"},
    {"btnCommandments", {564, 458, 160, 20}, "Five Commandments"},
    {"otsaction", {40, 490, 684, 137}, "Describe the actions on the page"},
    {"gbAntagonist", {388, 490, 336, 137}, "Antagonist"},
    {"atstacticglobalant", {408, 519, 296, 43}, "Global"},
    {"atstacticsceneant", {408, 571, 296, 43}, "Scene"},
    {"btsvaluefrom", {84, 610, 301, 22}, "Value after inciting incident"},
    {"btsvalueto", {423, 610, 301, 22}, "Value at the end of the scene"},
    {"toybna", {388, 480, 336, 20}, nullptr},
    {"sesformulaid", {40, 456, 264, 20}, nullptr},
    {"lblFormulaHeadline", {40, 485, 684, 20}, "What Story Event sums up the scene\u2019s OTS, ATS, and BTS change?"},
    {"seformula", {40, 544, 684, 80}, "Use the formula above to synthesize the scene event"},
};

// The casts are tried in turn and the first kind that fits decides which text is read. A widget of
// none of these kinds gives an empty string, so a row for such a control has to leave its text at
// nullptr.
QString textOf(const QWidget* w)
{
    if (auto* label = qobject_cast<const QLabel*>(w))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(w))
        return button->text();
    if (auto* box = qobject_cast<const QGroupBox*>(w))
        return box->title();
    // The hint is asked for by Hint() and not taken from the content, because the plain text of an
    // area may be the writer's words or the hint itself.
    if (auto* area = qobject_cast<const qlnTextArea*>(w))
        return area->Hint();
    if (auto* field = qobject_cast<const QLineEdit*>(w))
        return field->placeholderText();
    return {};
}

TEST_F(SynthesisForm, PlacesItsControlsOnTheirTabsWithTheirTexts)
{
    open();
    // A widget counts as visible only once its window is shown. Without this the loop below would
    // pass over each row and check nothing.
    form->show();
    QTabWidget* tabs = form->tpSES();
    EXPECT_EQ(tabs->count(), 6);
    const QStringList captions = {"Scene data", "OTS On the surface", "ATS Above the surface",
                                  "BTS Beyond the surface", "Tradeoff", "Formula"};
    for (int i = 0; i < tabs->count(); ++i)
        EXPECT_EQ(tabs->tabText(i), captions.at(i));
    // Each round checks the controls visible with that page in front. Pages share the same space,
    // for example otsaction and gbAntagonist both start at y 490, so they can't be checked
    // together. Controls visible beside every page are simply checked again.
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        // Showing a page posts layout work; the rectangles are read after it has run.
        QApplication::processEvents();
        for (const Placed& p : kPlaced) {
            QWidget* w = Control<QWidget>(form.get(), QString::fromLatin1(p.name));
            if (!w->isVisible())
                continue; // on another tab
            EXPECT_EQ(formRect(w, form.get()), p.rect) << p.name;
            if (p.text) {
                EXPECT_EQ(textOf(w), QString::fromUtf8(p.text)) << p.name;
            }
        }
    }
    // Qt hands a widget's font down to its children, so a bold group title could turn the fields
    // and buttons inside bold as well. The next two lines check that it does not.
    EXPECT_TRUE(Control<QGroupBox>(form.get(), QStringLiteral("GroupBox1"))->font().bold());
    EXPECT_FALSE(form->otsaction()->font().bold());
    EXPECT_FALSE(form->bntPrintSES()->font().bold());
    EXPECT_EQ(form->palette().color(QPalette::Window), QColor(Qt::white));
}

TEST_F(SynthesisForm, ItsFillVisitsTheFourteenSceneColumnsInTheOrderOfTheForm)
{
    open();
    QList<const qlnBinding*> bound;
    // findChildren returns every widget of the form, the embedded pieces' too. The dynamic_cast
    // gives null for those without a binding, and the table name keeps out bindings to other
    // tables.
    for (QWidget* w : form->findChildren<QWidget*>())
        if (auto* b = dynamic_cast<const qlnBinding*>(w); b && b->qlnTable() == QStringLiteral("Scenes"))
            bound << b;
    // findChildren follows the nesting of parents, which says nothing about the order in which the
    // controls were made, so the bindings are sorted by their creation order before comparing.
    std::sort(bound.begin(), bound.end(),
              [](const qlnBinding* a, const qlnBinding* b) { return a->creationOrder() < b->creationOrder(); });
    QStringList columns;
    for (const qlnBinding* b : bound) {
        EXPECT_EQ(b->qlnIDFldName(), QStringLiteral("id"));
        columns << b->boundColumn();
    }
    // The order is not that of the tabs: seformula stands between btsvaluefrom and btsvalueto, and
    // the three popups come last. A control created at another place in the form changes this
    // list.
    EXPECT_EQ(columns, (QStringList{"atstacticglobaprot", "atstacticsceneprot", "atstacticsceneant",
                                    "atstacticglobalant", "btsvaluechange", "btsvaluefrom", "seformula",
                                    "btsvalueto", "otsaction", "tooptionstxt", "toybnatxt", "sesformulaid",
                                    "tooptions", "toybna"}));
}

TEST_F(SynthesisForm, OpensOnNoSceneWithItsPlaceholdersAndPrintDisabled)
{
    open();
    for (qlnPopup* popup : {form->sesformulaid(), form->tooptions(), form->toybna()}) {
        EXPECT_EQ(popup->currentIndex(), 0) << popup->objectName().toStdString();
        EXPECT_EQ(popup->itemText(0), QStringLiteral("-- Please select --"));
        // Row 2 carries the tag 2, and row 0 is the placeholder. Position and stored value
        // therefore agree, which lets the other tests compare a popup's index with its column
        // directly.
        EXPECT_EQ(popup->itemData(2, RowTagRole).toLongLong(), 2);
    }
    EXPECT_EQ(form->tooptions()->itemText(1), QStringLiteral("Best Bad Choice"));
    EXPECT_EQ(form->toybna()->itemText(2), QStringLiteral("No, and"));
    EXPECT_EQ(form->sesformulaid()->itemText(2), QStringLiteral("Scene Synopsis"));
    EXPECT_FALSE(form->bntPrintSES()->isEnabled());
    EXPECT_FALSE(editor()->btnDelete()->isEnabled());
    // The button's text tells the editor's state: it reads "Add!" with no scene and "Update!" once
    // one is loaded.
    EXPECT_EQ(editor()->btnAction()->text(), QStringLiteral("Add!"));
    EXPECT_FALSE(editor()->isFoolscapScene());
    EXPECT_EQ(form->id(), 0);
    EXPECT_FALSE(form->cnvIcon()->picture().isNull());
    // Empty fields show their hints and hold nothing.
    EXPECT_TRUE(form->otsaction()->showsHint());
    EXPECT_EQ(form->btsvaluefrom()->text(), QString());
}

TEST_F(SynthesisForm, GrowingTallerGivesTheListTheHeightAndMovesTheSynthesisDown)
{
    open();
    form->show();
    QWidget* group = Control<QWidget>(form.get(), QStringLiteral("GroupBox1"));
    // The form is 680 high before this, where the group ends (384 + 296). The 100 pixels more go
    // to the list, 131 to 231, and push the group from 384 to 484 and the print button from 651 to
    // 751, while the idea chooser above stays.
    form->resize(764, 780);
    QApplication::processEvents();
    EXPECT_EQ(formRect(form->ctScenes1(), form.get()), QRect(0, 241, 764, 231));
    EXPECT_EQ(formRect(group, form.get()), QRect(0, 484, 764, 296));
    EXPECT_EQ(formRect(form->bntPrintSES(), form.get()), QRect(537, 751, 207, 20));
    EXPECT_EQ(formRect(form->ctChooseIdea1(), form.get()), QRect(0, 112, 764, 117));

    // Wider, nothing moves or grows.
    form->resize(1000, 780);
    QApplication::processEvents();
    EXPECT_EQ(formRect(form->ctScenes1(), form.get()), QRect(0, 241, 764, 231));
    EXPECT_EQ(formRect(group, form.get()), QRect(0, 484, 764, 296));
    EXPECT_EQ(formRect(form->bntPrintSES(), form.get()), QRect(537, 751, 207, 20));
}

TEST_F(SynthesisForm, TabInATextAreaMovesOnAndTypesNothing)
{
    open();
    form->show();
    // A control must be on the page in front to take the focus, and both areas of this test are on
    // page 2.
    form->tpSES()->setCurrentIndex(2);
    messages->clear();
    GiveFocus(form->atstacticglobaprot());
    PressKey(form->atstacticglobaprot(), Qt::Key_Tab);
    EXPECT_TRUE(form->atstacticsceneprot()->hasFocus());
    // The check looks for the tab character alone and not for an empty area, since the plain text
    // may also be the hint.
    EXPECT_FALSE(form->atstacticglobaprot()->toPlainText().contains(QLatin1Char('\t')));
    // The writer leaves the form before it goes, as a window closing does.
    form->hide();
}

} // namespace
