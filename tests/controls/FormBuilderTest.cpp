// Forms as data: names, texts, placement by form coordinates whatever the
// parent, anchors, tab order and the Opening pass.

#include "ControlsFixture.h"
#include "Errors.h"
#include "WidgetDriver.h"
#include "ctChooseIdea.h"
#include "qlnOpening.h"
#include "qlnPopup.h"
#include "qlnTextArea.h"
#include "qlnTextfield.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace {

// Shared by the probes of every test in the file, so a test that reads it clears it first.
QStringList gOpened;

// A control that records its Opening.
class OpeningProbe : public QWidget, public qlnOpening {
public:
    using QWidget::QWidget;
    void Event_Opening() override { gOpened << objectName(); }
};

// A form that records its own Opening.
class ProbeForm : public TestForm {
public:
    using TestForm::TestForm;
    void Event_Opening() override { gOpened << objectName(); }
};

// Where a widget lies in the form's coordinates, whatever its parent, so results can be compared
// directly with the rectangles in the control table.
QRect formRect(QWidget* w, QWidget* form) { return QRect(w->mapTo(form, QPoint(0, 0)), w->size()); }

// Rectangles are given in form coordinates even for controls inside a group box or page. The tab
// page has none, since the tab widget lays it out. popPerson carries an index, which becomes part
// of how it is looked up.
const ControlSpec kLayout[] = {
    {.name = "lblTitle", .make = Make<QLabel>, .rect = {10, 10, 100, 20}, .text = "Title", .align = Qt::AlignRight},
    {.name = "GroupBox1", .make = Make<QGroupBox>, .rect = {10, 40, 380, 100}, .anchors = AnchorAll, .text = "Group"},
    {.name = "title", .make = Make<qlnTextfield>, .parent = "GroupBox1", .rect = {30, 70, 200, 22},
     .anchors = AnchorLeft | AnchorTop | AnchorRight, .tabIndex = 2, .text = "put in by the layout",
     .hint = "Working title"},
    {.name = "btnRight", .make = Make<QLineEdit>, .parent = "GroupBox1", .rect = {300, 70, 80, 22},
     .anchors = AnchorTop | AnchorRight, .tabIndex = 1},
    {.name = "tpIdea", .make = Make<QTabWidget>, .rect = {10, 150, 380, 200}, .anchors = AnchorAll},
    {.name = "pgStory", .make = Make<QWidget>, .parent = "tpIdea", .text = "Story"},
    {.name = "premise", .make = Make<qlnTextArea>, .parent = "pgStory", .rect = {30, 200, 300, 60},
     .anchors = AnchorAll, .tabIndex = 0, .hint = "Your premise"},
    {.name = "bottomRight", .make = Make<QLineEdit>, .rect = {350, 360, 40, 20}, .anchors = AnchorRight | AnchorBottom,
     .tabIndex = 0},
    {.name = "popPerson", .make = Make<qlnPopup>, .rect = {120, 10, 100, 20}, .text = "-- Please select --\nFirst",
     .table = "Idea", .index = 1},
};

class Builder : public ControlsTest {
protected:
    qint64 id = Idea(QStringLiteral("t"));
};

TEST_F(Builder, SetsNamesIndexesTextsHintsAndBindingWithoutWriting)
{
    // Started before the form is built, so texts and items put in by the builder are covered too.
    TableWriteLog log;
    TestForm f(kLayout, {400, 400});
    f.setCurrentProjectID(id);

    EXPECT_EQ(f.get<QLabel>("lblTitle")->text(), QStringLiteral("Title"));
    EXPECT_EQ(f.get<QLabel>("lblTitle")->alignment(), Qt::AlignRight);
    EXPECT_EQ(f.get<QGroupBox>("GroupBox1")->title(), QStringLiteral("Group"));
    EXPECT_EQ(f.get<qlnTextfield>("title")->text(), QStringLiteral("put in by the layout"));
    EXPECT_EQ(f.get<qlnTextfield>("title")->placeholderText(), QStringLiteral("Working title"));
    EXPECT_EQ(f.get<qlnTextArea>("premise")->Hint(), QStringLiteral("Your premise"));
    EXPECT_EQ(f.get<QTabWidget>("tpIdea")->tabText(0), QStringLiteral("Story"));
    auto* popup = f.get<qlnPopup>("popPerson", 1);
    EXPECT_EQ(popup->property("index").toInt(), 1);
    EXPECT_EQ(popup->count(), 2);
    // The items are filled in but none is chosen: the first line is not selected by default.
    EXPECT_EQ(popup->currentIndex(), -1);
    EXPECT_EQ(popup->qlnTable(), QStringLiteral("Idea"));
    EXPECT_TRUE(log.writes().isEmpty());
    // The name exists, but with index 1. The next line asks for an existing name with the wrong
    // type. Both count as missing, so a lookup does not return null for them.
    EXPECT_THROW(f.get<qlnPopup>("popPerson", 0), MissingObject);
    EXPECT_THROW(f.get<QLabel>("GroupBox1"), MissingObject);
}

TEST_F(Builder, PlacesControlsByFormCoordinatesInGroupBoxesAndTabPages)
{
    TestForm f(kLayout, {400, 400});
    f.show();
    EXPECT_EQ(f.size(), QSize(400, 400));
    EXPECT_EQ(formRect(f.get<qlnTextfield>("title"), &f), QRect(30, 70, 200, 22));
    // Relative to its parent: 30 - 10 across and 70 - 40 down from the box's corner.
    EXPECT_EQ(f.get<qlnTextfield>("title")->pos(), QPoint(20, 30));
    // The offset of a page inside its tab widget depends on the style, so only the form
    // coordinates are checked here.
    EXPECT_EQ(formRect(f.get<qlnTextArea>("premise"), &f), QRect(30, 200, 300, 60));
}

TEST_F(Builder, AnchorsFollowTheEdgesOfTheParentWhenItIsResized)
{
    TestForm f(kLayout, {400, 400});
    f.show();
    // 100 wider and 50 higher. A control anchored to one side keeps its size and moves with that
    // side; one anchored to both opposite sides grows.
    f.resize(500, 450);

    EXPECT_EQ(formRect(f.get<QLabel>("lblTitle"), &f), QRect(10, 10, 100, 20));
    EXPECT_EQ(f.get<QGroupBox>("GroupBox1")->geometry(), QRect(10, 40, 480, 150));
    // The box grew by 100, and this control holds both its left and right edges: 200 becomes 300.
    // It has no bottom anchor, so its height stays.
    EXPECT_EQ(formRect(f.get<qlnTextfield>("title"), &f), QRect(30, 70, 300, 22));
    EXPECT_EQ(formRect(f.get<QLineEdit>("btnRight"), &f), QRect(400, 70, 80, 22));
    EXPECT_EQ(formRect(f.get<QLineEdit>("bottomRight"), &f), QRect(450, 410, 40, 20));
    // The growth passes through the tab widget and its page down to the area: 300 + 100 by 60 +
    // 50.
    EXPECT_EQ(formRect(f.get<qlnTextArea>("premise"), &f), QRect(30, 200, 400, 110));
}

TEST_F(Builder, AControlGivenAnotherRectangleKeepsItOnATabPageShownAgainAndWhenResized)
{
    TestForm f(kLayout, {400, 400});
    auto* premise = f.get<qlnTextArea>("premise");
    // Replaces the rectangle that anchoring starts from, not just the current geometry, which the
    // next placement would overwrite.
    FormPlacement::SetFormRect(premise, QRect(30, 220, 300, 40));
    EXPECT_EQ(FormPlacement::FormRectOf(premise), QRect(30, 220, 300, 40));
    // The page places its controls again when it is shown and resized:
    // from the new rectangle, with the control's anchors.
    f.show();
    EXPECT_EQ(formRect(premise, &f), QRect(30, 220, 300, 40));
    f.resize(500, 450);
    // Grown from the new rectangle: 300 + 100 by 40 + 50. From the table's height of 60 it would
    // be 110.
    EXPECT_EQ(formRect(premise, &f), QRect(30, 220, 400, 90));

    // The form itself was not placed by a table, so it has no form rectangle, and asking for one
    // is not an error. Setting one on an unplaced widget is.
    EXPECT_FALSE(FormPlacement::FormRectOf(&f).isValid());
    QLabel loose;
    EXPECT_THROW(FormPlacement::SetFormRect(&loose, QRect(0, 0, 1, 1)), MissingObject);
}

TEST_F(Builder, AnEmbeddedContainerFollowsTheSizeItsHostGivesIt)
{
    const ControlSpec host[] = {{.name = "ctChooseIdea1", .make = Make<ctChooseIdea>, .rect = {0, 0, 724, 117},
                                 .anchors = AnchorLeft | AnchorTop | AnchorRight}};
    TestForm f(host, {800, 200});
    auto* chooser = f.get<ctChooseIdea>("ctChooseIdea1");
    EXPECT_EQ(chooser->GroupBox1()->geometry(), QRect(0, 0, 724, 117));
    // The chooser's inner controls must fit the size given here: 20 on the left and 724 - 20 - 684
    // = 20 on the right.
    EXPECT_EQ(chooser->popIdea()->geometry(), QRect(20, 29, 684, 20));
    EXPECT_EQ(chooser->taIdea()->geometry(), QRect(20, 58, 684, 50));
}

TEST_F(Builder, AControlOfTheFormComesBeforeOneOfTheSameNameInAnEmbeddedContainer)
{
    // The chooser, made first, holds a "GroupBox1" of its own.
    const ControlSpec host[] = {
        {.name = "ctChooseIdea1", .make = Make<ctChooseIdea>, .rect = {0, 0, 400, 144}},
        {.name = "GroupBox1", .make = Make<QGroupBox>, .rect = {0, 150, 400, 100}, .text = "The form's own"},
    };
    // Both group boxes match by name and type, so the lookup has to prefer the form's own control,
    // whatever the order they were made in.
    TestForm f(host, {400, 260});
    EXPECT_EQ(f.get<QGroupBox>("GroupBox1")->title(), QStringLiteral("The form's own"));
    // A name only the container holds is still found.
    EXPECT_EQ(f.get<QComboBox>("popIdea"), f.get<ctChooseIdea>("ctChooseIdea1")->popIdea());
}

TEST_F(Builder, TheTabOrderFollowsTheTabIndexesWithinEachParent)
{
    // Indexes count within a parent. The box has index 1, so its fields come between "a" and "c",
    // and inside it b1 precedes b2 although it is made later.
    const ControlSpec order[] = {
        {.name = "c", .make = Make<QLineEdit>, .rect = {0, 0, 50, 20}, .tabIndex = 2},
        {.name = "box", .make = Make<QGroupBox>, .rect = {0, 30, 200, 100}, .tabIndex = 1},
        {.name = "b2", .make = Make<QLineEdit>, .parent = "box", .rect = {10, 40, 50, 20}, .tabIndex = 1},
        {.name = "b1", .make = Make<QLineEdit>, .parent = "box", .rect = {10, 70, 50, 20}, .tabIndex = 0},
        {.name = "a", .make = Make<QLineEdit>, .rect = {0, 140, 50, 20}, .tabIndex = 0},
    };
    TestForm f(order, {300, 200});
    f.show();
    QStringList visited;
    QWidget* w = f.get<QLineEdit>("a");
    // Four fields but five steps, so the last one shows that the chain returns to "a".
    for (int i = 0; i < 5; ++i) {
        visited << w->objectName();
        // Qt's focus chain also holds widgets that Tab does not reach, such as the form itself;
        // the loop passes over them and over anything that is not a line edit.
        do
            w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus) || !qobject_cast<QLineEdit*>(w));
    }
    EXPECT_EQ(visited, (QStringList{"a", "b1", "b2", "c", "a"}));
}

TEST_F(Builder, AnUnknownParentIsAMissingObject)
{
    const ControlSpec bad[] = {{.name = "x", .make = Make<QLabel>, .parent = "nowhere"}};
    // A plain container, because TestForm builds in its constructor and would throw before the
    // expectation.
    qlnContainer f;
    EXPECT_THROW(FormBuilder::Build(&f, {10, 10}, bad), MissingObject);
}

TEST_F(Builder, OpeningRunsOnceControlsBeforeTheirContainerAndTheFormLast)
{
    gOpened.clear();
    const ControlSpec inner[] = {{.name = "innerControl", .make = Make<OpeningProbe>, .rect = {0, 0, 10, 10}}};
    const ControlSpec outer[] = {
        {.name = "first", .make = Make<OpeningProbe>, .rect = {0, 0, 10, 10}},
        {.name = "box", .make = Make<QGroupBox>, .rect = {0, 20, 100, 100}},
        {.name = "inBox", .make = Make<OpeningProbe>, .parent = "box", .rect = {5, 25, 10, 10}},
        {.name = "last", .make = Make<OpeningProbe>, .rect = {0, 130, 10, 10}},
    };
    ProbeForm f(outer, {200, 300});
    f.setObjectName(QStringLiteral("outerForm"));
    // Added after the outer form was built, so the opening pass has to find it in the widget tree,
    // not in the table. The box owns it.
    auto* nested = new ProbeForm(inner, {50, 50}, f.get<QGroupBox>("box"));
    nested->setObjectName(QStringLiteral("nestedForm"));

    FormBuilder::RunOpening(&f);
    // The second pass and the show below must add nothing: each opening runs once for a form.
    FormBuilder::RunOpening(&f);
    f.show();

    // The box's contents open where the box stands, before "last". The nested form follows its own
    // control, just as the outer form follows everything in it.
    EXPECT_EQ(gOpened, (QStringList{"first", "inBox", "innerControl", "nestedForm", "last", "outerForm"}));
}

// Stands for the idea chooser: its opening loads the form.
class LoadingProbe : public OpeningProbe {
public:
    using OpeningProbe::OpeningProbe;
    // Tells the opening pass that this control fills the form when it opens, so popups made after
    // it have to be opened first.
    bool OpeningLoadsForm() const override { return true; }
};

TEST_F(Builder, ThePopupsOpenBeforeAControlMadeAheadOfThemWhoseOpeningLoadsTheForm)
{
    // In the first layout both popups, one of them inside a box, move ahead of the chooser, while
    // "probe" keeps its place after it. In the second the popup is already ahead, so nothing
    // moves.
    const struct {
        const char* layout;
        std::vector<ControlSpec> controls;
        QStringList order;
    } cases[] = {
        {"chooser first",
         {{.name = "chooser", .make = Make<LoadingProbe>, .rect = {0, 0, 10, 10}},
          {.name = "probe", .make = Make<OpeningProbe>, .rect = {0, 20, 10, 10}},
          {.name = "box", .make = Make<QGroupBox>, .rect = {0, 40, 100, 60}},
          {.name = "povIDPerson", .make = Make<qlnPopup>, .parent = "box", .rect = {5, 50, 50, 20}, .table = "Idea"},
          {.name = "povIDTense", .make = Make<qlnPopup>, .rect = {0, 110, 50, 20}, .table = "Idea"}},
         {"povIDPerson", "povIDTense", "chooser", "probe", "form"}},
        {"chooser after the popups: the order as made",
         {{.name = "povIDPerson", .make = Make<qlnPopup>, .rect = {0, 0, 50, 20}, .table = "Idea"},
          {.name = "probe", .make = Make<OpeningProbe>, .rect = {0, 20, 10, 10}},
          {.name = "chooser", .make = Make<LoadingProbe>, .rect = {0, 40, 10, 10}},
          {.name = "after", .make = Make<OpeningProbe>, .rect = {0, 60, 10, 10}}},
         {"povIDPerson", "probe", "chooser", "after", "form"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        gOpened.clear();
        ProbeForm f(c.controls, {200, 200});
        f.setObjectName(QStringLiteral("form"));
        // Popups are not probes; they report through their own signal, which has to be connected
        // before the pass runs.
        for (qlnPopup* p : f.findChildren<qlnPopup*>())
            QObject::connect(p, &qlnPopup::Opening, [p] { gOpened << p->objectName(); });
        FormBuilder::RunOpening(&f);
        FormBuilder::RunOpening(&f);
        EXPECT_EQ(gOpened, c.order);
    }
}

TEST_F(Builder, AWindowThatDidNotRunTheOpeningPassGetsItWhenShown)
{
    gOpened.clear();
    const ControlSpec one[] = {{.name = "probe", .make = Make<OpeningProbe>, .rect = {0, 0, 10, 10}}};
    ProbeForm f(one, {50, 50});
    f.setObjectName(QStringLiteral("form"));
    // Building the form opens nothing by itself.
    EXPECT_TRUE(gOpened.isEmpty());
    f.show();
    EXPECT_EQ(gOpened, (QStringList{"probe", "form"}));
}

} // namespace
