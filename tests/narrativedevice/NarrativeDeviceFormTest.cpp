// The narrative-device form: its bound fields and the idea they store
// into, its help keys, its picture, its pages and its layout.

#include "HeaderPicture.h"
#include "NarrativeDeviceFixture.h"
#include "ProgramPictures.h"
#include "WidgetDriver.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace {

// Drives a ctNarrativeDevice form with simulated mouse, keys and clicks, then checks the widgets,
// the Idea row behind them and what the fixture recorded: help keys, print previews and messages.
// Two tables, kTexts and kChoices, feed the parameterized tests, which run one body per bound
// field. A table row's name is both the control's object name and its Idea column, so one string
// finds the widget and reads the database. Ideas are added before open(), since the form shows the
// current idea as it opens, and a TableWriteLog starts after it, so that only later writes count.
struct TextCase {
    const char* name;
    const char* hint; // empty: no hint
    int page;
};

// GoogleTest finds this overload through the argument's namespace and shows the field's name in a
// failure instead of the struct's raw bytes.
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

// The hints are compared whole, so a wording changed in the form must change here too. The page is
// the tab's index: 0 for Author, 1 for SAM, 2 for SAM's problem.
const TextCase kTexts[] = {
    {"ndAuthorAsIf",
     "e. g. \"As if an etherealist channels energy and information from the ship's core crystal and passes on the "
     "knowledge.\"",
     0},
    {"ndAuthorAvatar", "e. g. \"Someone like Master Ferus.\"", 0},
    {"ndSAMSpecific", "e. g. \"... who has been a victim of covert action.\"", 1},
    {"ndSAMHow", "e. g. \"Leader disgraced by failure to play covert game.\"", 1},
    {"ndSAMRole", "e. g. \"An aeronaut responsible for the lives of other people.\"", 1},
    {"popDFPQuestion", "e. g. \"When is the right time to act / wait?\"", 2},
};

// Hides the difference between the two widget kinds in kTexts: what is not a qlnTextArea is cast
// to qlnTextfield unchecked, so a new row must name one of the two. The lookups go through the
// form and need open() first.
class TextControl : public NarrativeDeviceTest, public ::testing::WithParamInterface<TextCase> {
protected:
    QString column() const { return QString::fromLatin1(GetParam().name); }
    QWidget* control() const { return Control<QWidget>(form.get(), column()); }
    QString shownText() const
    {
        if (auto* area = qobject_cast<qlnTextArea*>(control()))
            return area->toPlainText();
        return static_cast<qlnTextfield*>(control())->text();
    }
    QString hint() const
    {
        if (auto* area = qobject_cast<qlnTextArea*>(control()))
            return area->Hint();
        return static_cast<qlnTextfield*>(control())->placeholderText();
    }
};

TEST_P(TextControl, ShowsItsColumnOrItsHintAndStoresTypingIntoTheFormsIdea)
{
    const qint64 a = AddIdea(QStringLiteral("Alpha"), {{column(), "stored"}}, true);
    const qint64 b = AddIdea(QStringLiteral("Beta"));
    open();
    EXPECT_EQ(hint(), QString::fromUtf8(GetParam().hint));
    EXPECT_EQ(shownText(), QStringLiteral("stored"));
    // The control sits two levels below its tab page. indexOf() gives -1 for a widget that is not
    // itself a page, so another container in between would fail this check.
    EXPECT_EQ(form->tpNarrativeDevice()->indexOf(control()->parentWidget()->parentWidget()), GetParam().page);

    choose(QStringLiteral("Beta"));
    // An empty area shows its hint as its text, a field as its placeholder.
    EXPECT_EQ(shownText(), qobject_cast<qlnTextArea*>(control()) ? hint() : QString());
    // Another window makes Alpha current again: the form still writes Beta.
    ASSERT_TRUE(AppState->dbUdateCurrentProject(a));
    databases.refreshAppState();
    // A control on a hidden tab page cannot take the keyboard focus, so its page comes to the
    // front before the typing.
    form->tpNarrativeDevice()->setCurrentIndex(GetParam().page);
    GiveFocus(control());
    TypeText(control(), QStringLiteral("new"));
    // The exact match also shows that an area's hint, which stood there as its text, was not
    // stored along with the typing.
    EXPECT_EQ(Column(column(), b), QVariant(QStringLiteral("new")));
    EXPECT_EQ(Column(column(), a), QVariant(QStringLiteral("stored")));
}

// The row's name ends the test's name, as in Fields/TextControl.(test)/ndSAMHow, so names must be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Fields, TextControl, ::testing::ValuesIn(kTexts),
                         [](const ::testing::TestParamInfo<TextCase>& info) { return info.param.name; });

struct ChoiceCase {
    const char* name;
    // In button order: a caption's position is the value its button stores.
    QStringList captions;
    // Whether the test may also store NULL in the column.
    bool nullable;
};

void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }

const ChoiceCase kChoices[] = {
    {"ndAuthorRole",
     {"A Herald, who warns and helps SAM to identify the problem",
      "A Mentor who empowers and helps SAM to formulate and solve the problem",
      "A Threshold Guardian, who tests and illuminates the solution"},
     true},
    {"ndSAMOrigin", {"... a member of the pond ...", "... a fish out of water ..."}, false},
};

class ChoiceControl : public NarrativeDeviceTest, public ::testing::WithParamInterface<ChoiceCase> {
protected:
    QString column() const { return QString::fromLatin1(GetParam().name); }
    qlnRadioGroup* group() const { return Control<qlnRadioGroup>(form.get(), column()); }
};

TEST_P(ChoiceControl, StoresEachChoiceAsItsIndexAndShowsTheStoredOne)
{
    const qint64 id = AddIdea(QStringLiteral("Alpha"), {}, true);
    open();
    QStringList captions;
    for (int i = 0; i < group()->count(); ++i)
        captions << group()->button(i)->text();
    EXPECT_EQ(captions, GetParam().captions);
    // The schema's default shows no choice.
    EXPECT_EQ(group()->SelectedIndex(), -1);

    TableWriteLog log;
    // Counting down from no choice, ndAuthorRole goes 2, 1, 0: each click changes the selection
    // and must store its own index.
    for (int i = group()->count() - 1; i >= 0; --i) {
        group()->button(i)->click();
        EXPECT_EQ(Column(column(), id), QVariant(qlonglong(i)));
    }
    // One write per click, so three for ndAuthorRole and two for ndSAMOrigin; a click that stored
    // twice would fail here.
    EXPECT_EQ(log.writes().size(), group()->count());

    QList<QVariant> none = {-1};
    if (GetParam().nullable)
        none << QVariant();
    for (const QVariant& stored : none) {
        SetColumns(id, {{column(), stored}});
        open();
        EXPECT_EQ(group()->SelectedIndex(), -1) << (stored.isValid() ? "-1" : "NULL");
    }
    // The counterpart to the loop above: a form that showed no choice whatever was stored would
    // pass there but fail here.
    SetColumns(id, {{column(), 1}});
    open();
    EXPECT_EQ(group()->SelectedIndex(), 1);
}

INSTANTIATE_TEST_SUITE_P(Groups, ChoiceControl, ::testing::ValuesIn(kChoices),
                         [](const ::testing::TestParamInfo<ChoiceCase>& info) { return info.param.name; });

TEST_F(NarrativeDeviceTest, WithoutACurrentIdeaEveryFieldStaysEmptyAndNothingIsStored)
{
    // Without the last argument the idea is not made current, so its text would appear only if the
    // form fell back on some existing row.
    AddIdea(QStringLiteral("Alpha"), {{"ndSAMHow", "not shown"}});
    open();
    // With no idea the areas hold neither hint nor genre template, unlike an empty area on a
    // chosen idea.
    EXPECT_EQ(form->ndAuthorAsIf()->toPlainText(), QString());
    EXPECT_EQ(form->ndDFPGlobalGenre()->toPlainText(), QString());
    EXPECT_EQ(form->ndDFPSupportiveGenre()->toPlainText(), QString());
    EXPECT_EQ(form->ndSAMHow()->text(), QString());
    EXPECT_EQ(form->ndSAMOrigin()->SelectedIndex(), -1);
    TableWriteLog log;
    TypeText(form->ndSAMHow(), QStringLiteral("x"));
    TypeText(form->ndAuthorAsIf(), QStringLiteral("x"));
    form->ndSAMOrigin()->button(1)->click();
    EXPECT_TRUE(log.writes().isEmpty());
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(NarrativeDeviceTest, SendsItsKeyAsItOpensAndOnEveryEntryOfTheTabPanelOrTheArchetypeGroup)
{
    open();
    EXPECT_EQ(keys, QStringList{"NarrativeDevice"});
    EXPECT_EQ(form->fld(), QStringLiteral("NarrativeDevice"));
    keys.clear();
    // Turning pages from code is no mouse entry and must send no key.
    form->tpNarrativeDevice()->setCurrentIndex(2);
    form->tpNarrativeDevice()->setCurrentIndex(1);
    for (const char* name : {"GroupBox2", "GroupBox4", "GroupBox8", "Label1", "Label3", "ndSAMHow", "ctChooseIdea1",
                             "btnPrintND", "cnvIcon"})
        MouseEnters(Control<QWidget>(form.get(), QString::fromLatin1(name)));
    // The chooser's own group box has the same name as the archetype group.
    MouseEnters(form->ctChooseIdea1()->GroupBox1());
    EXPECT_TRUE(keys.isEmpty());
    // Entering the same panel twice sends its key twice; a repeated key is not swallowed.
    MouseEnters(form->tpNarrativeDevice());
    MouseEnters(form->tpNarrativeDevice());
    MouseEnters(form->GroupBox1());
    EXPECT_EQ(keys, (QStringList{"NarrativeDevice", "NarrativeDevice", "AuthorArchetypes"}));
    EXPECT_EQ(form->GroupBox1()->title(), QStringLiteral("Archetype"));
    EXPECT_EQ(form->fld(), QStringLiteral("AuthorArchetypes"));
}

TEST_F(NarrativeDeviceTest, ReturnThatNoControlTakesPressesPrint)
{
    AddIdea(QStringLiteral("Alpha"), {}, true);
    open();
    EXPECT_TRUE(form->btnPrintND()->isDefault());
    PressKey(form->ndSAMHow(), Qt::Key_Return);
    // Stops the test when there is no preview, because first() on an empty list is invalid.
    ASSERT_EQ(prints->previews().size(), 1);
    EXPECT_EQ(prints->previews().first().title, QStringLiteral("Print Narrative Device"));
    // A new line in a text area is the area's own.
    PressKey(form->ndAuthorAsIf(), Qt::Key_Return);
    EXPECT_EQ(prints->previews().size(), 1);
}

TEST_F(NarrativeDeviceTest, HasThreePagesOpeningOnTheAuthorAndNoSpareAreaUnderTheAvatar)
{
    open();
    QTabWidget* tabs = form->tpNarrativeDevice();
    ASSERT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("Author"));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("SAM"));
    EXPECT_EQ(tabs->tabText(2), QStringLiteral("SAM's problem"));
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(form->findChild<QWidget*>(QStringLiteral("TextArea2")), nullptr);
    // Copies of a Qt image share their cache key, so equal keys mean the same picture without
    // comparing pixels.
    EXPECT_EQ(form->cnvIcon()->picture().cacheKey(), Kachel_NarrativeDevice_200x200().cacheKey());
    EXPECT_EQ(form->Button1()->text(), QStringLiteral("..."));
    EXPECT_EQ(form->Button2()->text(), QStringLiteral("..."));
}

TEST_F(NarrativeDeviceTest, PlacedLowerTheChooserShrinksAndThePagesAndPrintMoveUp)
{
    open();
    form->resize(764, 680);
    form->show();
    // Lets the pending resize and layout events run, so that the rectangles below are final.
    QApplication::processEvents();
    // Maps to the form's coordinates, because a nested widget's own position is relative to its
    // parent: GroupBox1 at y 348 lies 122 below the top of the tab panel at 226.
    auto formRect = [this](QWidget* w) { return QRect(w->mapTo(form.get(), QPoint(0, 0)), w->size()); };
    EXPECT_EQ(formRect(form->cnvIcon()), QRect(0, 0, 100, 100));
    EXPECT_EQ(formRect(form->Label2()), QRect(112, 42, 610, 58));
    // The rows are 12 pixels apart: the icon ends at 100 and the chooser starts at 112, ends at
    // 214, and the tab panel starts at 226.
    EXPECT_EQ(formRect(form->ctChooseIdea1()), QRect(0, 112, 764, 102));
    EXPECT_EQ(formRect(form->tpNarrativeDevice()), QRect(0, 226, 764, 420));
    EXPECT_EQ(formRect(form->GroupBox1()), QRect(20, 348, 724, 103));
    EXPECT_EQ(formRect(form->ndAuthorAvatar()), QRect(40, 585, 684, 40));
    EXPECT_EQ(formRect(form->btnPrintND()), QRect(584, 658, 180, 20));
    form->tpNarrativeDevice()->setCurrentIndex(2);
    // Button2 is on the third page, which gets its final layout once it is shown.
    QApplication::processEvents();
    EXPECT_EQ(formRect(form->Button2()), QRect(694, 558, 30, 20));
}

} // namespace
