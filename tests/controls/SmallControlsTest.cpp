// The relay canvas, the template button, the close mark and the "..."
// action label.

#include "CloseMark.h"
#include "ControlsFixture.h"
#include "SignalCount.h"
#include "WidgetDriver.h"
#include "ctLblAction.h"
#include "qlnButton.h"
#include "qlnCanvas.h"
#include "qlnMouseLabel.h"
#include "qlnTextArea.h"

#include <QDialog>
#include <QGuiApplication>

namespace {

// Checks small controls by sending them mouse events or calls and watching the signals, the cursor
// and the geometry that follow. Just the template button test needs the database, as it follows a
// click through a bound text area into the row. The counters are attached where counting should
// begin, so events sent earlier stay out of them.
TEST(Canvas, PassesEveryHelpKeyOnAndRaisesPrintOnce)
{
    qlnCanvas canvas;
    QStringList keys;
    QObject::connect(&canvas, &qlnCanvas::GetHelp, [&](const QString& k) { keys << k; });
    SignalCount printed(&canvas, &qlnCanvas::Print);

    canvas.setFld(QStringLiteral("ffWant"));
    // The same key again must raise GetHelp again, as must the empty one after it, so setFld
    // cannot skip a value it already holds.
    canvas.setFld(QStringLiteral("ffWant"));
    canvas.setFld(QString());
    canvas.PrintContainer();

    EXPECT_EQ(keys, (QStringList{"ffWant", "ffWant", ""}));
    EXPECT_EQ(canvas.fld(), QString());
    EXPECT_EQ(printed.count(), 1);
}

class TemplateButton : public ControlsTest {};

TEST_F(TemplateButton, HoldsAnEmptyTemplateUntilWrittenAndItsCopyIntoABoundAreaIsStored)
{
    static constexpr ControlSpec kForm[] = {
        {.name = "oodWant", .make = Make<qlnTextArea>, .rect = {0, 0, 200, 60}},
        {.name = "btnWant", .make = Make<qlnButton>, .rect = {210, 0, 60, 20}, .text = "Want"},
    };
    TestForm form(kForm);
    const qint64 id = Idea(QStringLiteral("t"));
    // The area needs a current record before the click, or the copied text would have no row to go
    // to.
    form.setCurrentProjectID(id);
    auto* button = form.get<qlnButton>("btnWant");
    auto* area = form.get<qlnTextArea>("oodWant");
    // The button just holds its template; the copying is done by this handler, as a form would do
    // it. Setting the text by code counts as an edit of the bound area and is stored.
    QObject::connect(button, &QPushButton::clicked, [&] { area->setPlainText(button->GenreTemplate()); });
    EXPECT_EQ(button->GenreTemplate(), QString());

    button->setGenreTemplate(QStringLiteral("To survive"));
    button->click();

    EXPECT_EQ(Column("Idea", "oodWant", id).toString(), QStringLiteral("To survive"));
}

TEST(CloseMark, AMouseDownClosesItsWindowWithItsResultsUnchanged)
{
    QDialog dialog;
    dialog.setProperty("chosen", 0);
    auto* mark = new qlnMouseLabel(&dialog);
    AttachCloseMark(mark);
    dialog.show();

    MouseDownOn(mark);

    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.property("chosen").toInt(), 0);
    // Without a label there is no window to close; the handler accepts null and answers false.
    EXPECT_FALSE(lblClose_MouseDown(nullptr));
}

TEST(ActionLabel, RaisesPressedOnceOnTheMouseDownAndNothingOnTheRelease)
{
    ctLblAction action;
    EXPECT_EQ(action.size(), QSize(33, 20));
    EXPECT_EQ(action.lblAction()->text(), QStringLiteral("..."));
    MouseDownOn(action.lblAction()); // no handler attached: nothing happens

    SignalCount pressed(&action, &ctLblAction::Pressed);
    MouseDownOn(action.lblAction());
    EXPECT_EQ(pressed.count(), 1);
    MouseUpOn(action.lblAction());
    EXPECT_EQ(pressed.count(), 1);
}

TEST(ActionLabel, ShowsTheFingerWhileTheMouseIsOverItAndTheStandardPointerAfter)
{
    ctLblAction action;
    // A wait cursor is already in force, so the finger has to show in spite of it.
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));

    MouseEnters(action.lblAction());
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::PointingHandCursor);

    MouseLeaves(action.lblAction());
    // Null means that no override is left at all: leaving the label removes the earlier wait
    // cursor along with the finger.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(ActionLabel, AWiderHostKeepsTheLabelAtItsTopRightCorner)
{
    ctLblAction action;
    action.show();
    action.resize(80, 20);
    // The label keeps its 33 points at the right edge: 80 - 33 = 47.
    EXPECT_EQ(action.lblAction()->geometry(), QRect(47, 0, 33, 20));
}

} // namespace
