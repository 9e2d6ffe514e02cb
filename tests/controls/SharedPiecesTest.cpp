// The plain radio group, the result dialog and the window placement that
// several tools share.

#include "ControlsFixture.h"
#include "FormStyle.h"
#include "MainScreen.h"
#include "RadioGroup.h"
#include "SignalCount.h"
#include "WidgetDriver.h"
#include "dlgResult.h"
#include "qlnMouseLabel.h"

#include <QGuiApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QRadioButton>
#include <QTimer>

namespace {

// Checks shared pieces that need no database: a radio group without a record, a heading that
// shrinks to its label, a dialog that ends with a number as its result, and the arithmetic that
// places a window frame. Tests that run the dialog with exec() queue their action on a zero timer
// beforehand, because exec() returns only when the dialog has closed. The dialog sets its result
// before it raises Closing, so a handler can read the final value.
TEST(PlainRadioGroup, SelectionRulesWithoutAnyRecord)
{
    RadioGroup group;
    group.setItems({QStringLiteral("Past"), QStringLiteral("Present"), QStringLiteral("Future")});
    QList<QRadioButton*> reported;
    QObject::connect(&group, &RadioGroup::SelectionChanged, [&](QRadioButton* b) { reported << b; });

    EXPECT_EQ(group.SelectedIndex(), -1);
    group.setSelectedIndex(2);
    group.setSelectedIndex(2); // the same index: no second change
    EXPECT_EQ(reported, QList<QRadioButton*>{group.button(2)});
    EXPECT_TRUE(group.button(2)->isChecked());

    // An index outside the buttons selects none, once.
    group.setSelectedIndex(7);
    group.setSelectedIndex(-5);
    EXPECT_EQ(group.SelectedIndex(), -1);
    // Both 7 and -5 come down to -1. The first is a change and is reported with a null button; the
    // second finds -1 already there and reports nothing.
    EXPECT_EQ(reported, (QList<QRadioButton*>{group.button(2), nullptr}));
    EXPECT_FALSE(group.button(2)->isChecked());

    // The writer's click selects; a click on the selected button keeps it.
    group.button(0)->click();
    group.button(0)->click();
    EXPECT_EQ(group.SelectedIndex(), 0);
    EXPECT_TRUE(group.button(0)->isChecked());
    EXPECT_EQ(reported.size(), 3);

    // New items select none and raise nothing.
    group.setItems({QStringLiteral("A")});
    EXPECT_EQ(group.SelectedIndex(), -1);
    EXPECT_EQ(reported.size(), 3);
}

TEST(FormHeading, ALongHeadingShrinksToStayWholeAndAShortOneKeepsItsSize)
{
    QWidget form;
    auto* longHeading = new QLabel(QStringLiteral("The Foolscap: Your story on one page, and a little more"), &form);
    auto* shortHeading = new QLabel(QStringLiteral("Your idea"), &form);
    StyleFormHeading(longHeading);
    StyleFormHeading(shortHeading);
    // The size is given after the styling, so the font has to follow the label's later resizes and
    // cannot be fitted once and for all.
    longHeading->setGeometry(0, 0, 449, 30);
    shortHeading->setGeometry(0, 40, 215, 30);
    form.show();

    const auto advance = [](QLabel* l) { return QFontMetrics(l->font()).horizontalAdvance(l->text()); };
    EXPECT_LT(longHeading->font().pixelSize(), 24);
    // The text must fit the room inside the label's margins, measured with the font it has now.
    EXPECT_LE(advance(longHeading), longHeading->contentsRect().width());
    EXPECT_TRUE(longHeading->font().bold());
    EXPECT_EQ(shortHeading->font().pixelSize(), 24);

    // Wider again: the size comes back.
    longHeading->resize(2000, 30);
    EXPECT_EQ(longHeading->font().pixelSize(), 24);
}

class ResultDialog : public dlgResult {
public:
    // Supplies the button and the close mark and connects them to the handlers of dlgResult. Both
    // are children of the dialog and are deleted with it.
    ResultDialog()
    {
        button = new QPushButton(QStringLiteral("OK"), this);
        closeMark = new qlnMouseLabel(this);
        closeMark->setText(QStringLiteral("\u2715"));
        connect(button, &QPushButton::clicked, this, &dlgResult::btnAction_Pressed);
        attachCloseMark(closeMark);
    }
    QPushButton* button;
    qlnMouseLabel* closeMark;
};

struct Ending {
    const char* how;
    std::function<void(ResultDialog*)> end;
    qint64 before;
    qint64 expected;
};

TEST(ResultDialogTest, EachWayOfClosingLeavesItsResultAndRaisesClosingOnce)
{
    // The value before is chosen so that the effect shows: the button turns 0 into 1, the close
    // mark turns 1 into 0, and the window's close box keeps what was there, be it 1 or 0.
    const Ending endings[] = {
        {"action button", [](ResultDialog* d) { d->button->click(); }, 0, 1},
        {"close mark", [](ResultDialog* d) { MouseDownOn(d->closeMark); }, 1, 0},
        {"window close box", [](ResultDialog* d) { d->close(); }, 1, 1},
        {"window close box, nothing chosen", [](ResultDialog* d) { d->close(); }, 0, 0},
    };
    for (const Ending& e : endings) {
        SCOPED_TRACE(e.how);
        ResultDialog dialog;
        EXPECT_EQ(dialog.action(), 0);
        dialog.setAction(e.before);
        int closings = 0;
        // No ending leaves -1, so a Closing that was not raised cannot pass for a result.
        qint64 seen = -1;
        QObject::connect(&dialog, &dlgResult::Closing, [&](dlgResult* d) {
            ++closings;
            seen = d->action();
        });
        // Queued before exec() and run by its event loop. The references stay valid, as exec()
        // returns within the same pass of the loop.
        QTimer::singleShot(0, &dialog, [&] { e.end(&dialog); });
        dialog.exec();
        EXPECT_EQ(dialog.action(), e.expected);
        EXPECT_EQ(seen, e.expected);
        EXPECT_EQ(closings, 1);
    }
}

TEST(ResultDialogTest, OpensCentredOnTheMainScreen)
{
    ResultDialog dialog;
    dialog.resize(500, 131);
    QPoint shownAt;
    QTimer::singleShot(0, &dialog, [&] {
        shownAt = dialog.frameGeometry().center();
        dialog.button->click();
    });
    dialog.exec();
    const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
    // The centre of a rectangle is rounded to whole points, so one point of difference is allowed.
    EXPECT_LE((shownAt - centre).manhattanLength(), 1);
}

TEST(FramePosition, CentredWhereTheWholeFrameFitsElseAtTheAreasTopLeft)
{
    // A laptop's area under a panel of 40 points.
    const QRect area(0, 40, 1366, 728);
    // The centred case is (1366 - 880) / 2 = 243 across and 40 + (728 - 600) / 2 = 104 down. A
    // frame too large in one direction goes to the corner in both: 1290 by 760 would fit across,
    // yet its x is 0.
    const struct {
        QSize frame;
        QPoint at;
    } cases[] = {
        {{1366, 728}, {0, 40}},  // exactly the area
        {{880, 600}, {243, 104}}, // fits: centred
        {{1290, 760}, {0, 40}},  // too high
        {{1400, 500}, {0, 40}},  // too wide
        {{2000, 1200}, {0, 40}}, // neither
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FramePosition(c.frame, area), c.at) << c.frame.width() << "x" << c.frame.height();
    }
    // An area that does not start at the origin: a second screen's.
    EXPECT_EQ(FramePosition({100, 100}, QRect(-1920, 0, 1920, 1080)), QPoint(-1009, 490));
    // Too wide for this screen, so the frame starts at the area's own left edge, -1920, and not at
    // 0. The -1009 above is whole-number centring: (-1920 - 1) / 2 gives -960, less 99 / 2 = 49.
    EXPECT_EQ(FramePosition({2000, 100}, QRect(-1920, 0, 1920, 1080)), QPoint(-1920, 0));
}

TEST(ResultDialogTest, EscapeNeitherClosesNorChooses)
{
    ResultDialog dialog;
    dialog.setAction(1);
    dialog.show();
    // A plain QDialog rejects itself on Escape. Here the key must leave both the window and the
    // result 1 alone, while the button still closes it.
    PressKey(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.action(), 1);
    dialog.button->click();
    EXPECT_FALSE(dialog.isVisible());
}

} // namespace
