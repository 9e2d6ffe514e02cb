// The credits strip: its text, its band, the link to the home page and the
// pointer over its labels.

#include "App.h"
#include "FormBuilder.h"
#include "QtPrinters.h"
#include "RectangleShape.h"
#include "Settings.h"
#include "StartFixture.h"
#include "WidgetDriver.h"
#include "ctCopyright.h"
#include "qlnMouseLabel.h"

#include <QGuiApplication>
#include <QMouseEvent>

namespace {

// Checks the credits strip in two ways: the wording of the credit through a static function that
// needs no window, and the strip itself inside a start window. The strip's controls are found by
// their names once the window is open. The fixture replaces the opener of web pages and records
// the message boxes, so a press leaves an entry to count and no browser starts. The pointer is
// changed for the whole application, which is why the tests on the strip clean it up after
// themselves.
TEST(CopyrightText, NamesTheDeveloperAndTheBuild)
{
    const QString credit = ctCopyright::CreditText(QStringLiteral("02.03.2023"), 40);
    EXPECT_TRUE(credit.startsWith(QStringLiteral("Developed by "))) << credit.toStdString();
    EXPECT_TRUE(credit.endsWith(QStringLiteral(", Version 02.03.2023 (40)"))) << credit.toStdString();
    // The developer, a comma and a blank, the company.
    const QString who = credit.mid(13, credit.size() - 13 - QStringLiteral(", Version 02.03.2023 (40)").size());
    // "Developed by " has 13 characters; cutting it and the version part off leaves the two names
    // with a single comma and blank between them.
    EXPECT_EQ(who.count(QStringLiteral(", ")), 1) << who.toStdString();
    EXPECT_FALSE(who.startsWith(QLatin1Char(',')));
    EXPECT_FALSE(who.endsWith(QLatin1Char(' ')));
}

TEST(CopyrightText, WritesTheNumberPlainAndAnEmptyVersionAsNothing)
{
    // The empty version leaves its surrounding blanks in place, hence two of them before the
    // bracket.
    EXPECT_TRUE(ctCopyright::CreditText(QString(), 0).endsWith(QStringLiteral(", Version  (0)")));
    // The number has no grouping: 1234567, not 1,234,567.
    EXPECT_TRUE(ctCopyright::CreditText(QStringLiteral("1.1.2024"), 1234567).endsWith(QStringLiteral(" (1234567)")));
}

// Opens a start window for each test and keeps pointers to the strip's controls. They belong to
// the window, which the base fixture deletes in its destructor, after TearDown, so they hold for
// the whole test.
class CopyrightStrip : public StartWindowFixture {
protected:
    void SetUp() override
    {
        window = openStartWindow();
        strip = Control<ctCopyright>(window->centralWidget(), QStringLiteral("ctCopyright1"));
        copyright = Control<qlnMouseLabel>(strip, QStringLiteral("lblCopyright"));
        bugs = Control<qlnMouseLabel>(strip, QStringLiteral("lblBugs"));
        band = Control<RectangleShape>(strip, QStringLiteral("Rectangle1"));
    }
    void TearDown() override { ShowStandardCursor(); }

    static void ShowStandardCursor()
    {
        // Override cursors form a stack and each restore takes off one, so the loop runs until
        // none is left. A cursor left over would make the next test's check for no override fail.
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
    }

    wStart* window = nullptr;
    ctCopyright* strip = nullptr;
    qlnMouseLabel* copyright = nullptr;
    qlnMouseLabel* bugs = nullptr;
    RectangleShape* band = nullptr;
};

TEST_F(CopyrightStrip, ShowsTheCreditOfTheRunningBuild)
{
    EXPECT_EQ(copyright->text(), ctCopyright::CreditText(TheApp()->Version(), TheApp()->NonReleaseVersion()));
    EXPECT_EQ(TheApp()->Version(), Settings::version());
    // The mask leaves out the vertical flags, which may be set as well.
    EXPECT_EQ(copyright->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    EXPECT_EQ(copyright->palette().color(QPalette::WindowText), QColor(0x5E, 0x5E, 0x5E));
    EXPECT_EQ(copyright->font().pixelSize(), 10);
    EXPECT_TRUE(copyright->isVisible());
}

TEST_F(CopyrightStrip, KnownBugsStaysHidden)
{
    // isHidden asks about the label's own state, so the result does not depend on whether its
    // window is visible.
    EXPECT_TRUE(bugs->isHidden());
    EXPECT_EQ(bugs->text(), QStringLiteral("Known bugs"));
    EXPECT_EQ(bugs->palette().color(QPalette::WindowText), QColor(0x04, 0x33, 0xFF));
    // A resize lays the strip out again, and that must not bring the label back.
    window->resize(window->width() + 100, window->height());
    QApplication::processEvents();
    EXPECT_TRUE(bugs->isHidden());
}

TEST_F(CopyrightStrip, TheBandSpansTheWindowWithItsEdgesOutsideTheStrip)
{
    // The band begins 8 pixels left of the strip, so its left border line falls outside the
    // visible part.
    EXPECT_EQ(band->geometry(), QRect(-8, 0, 890, 22));
    EXPECT_EQ(copyright->geometry(), QRect(86, 0, 702, 20));
    EXPECT_EQ(band->fillColor(), QColor(0xEC, 0xEC, 0xEC));
    EXPECT_EQ(band->borderColor(), QColor(0xC0, 0xC0, 0xC0));
    // The label of the bugs keeps 20 pixels from the strip's right edge.
    EXPECT_EQ(strip->width() - bugs->mapTo(strip, QPoint(bugs->width(), 0)).x(), 20);

    // Made 200 pixels wider, the band grows from 890 to 1090 and the credit from 702 to 902, while
    // their left edges stay at -8 and 86.
    window->resize(window->width() + 200, window->height());
    QApplication::processEvents();
    EXPECT_EQ(band->geometry(), QRect(-8, 0, 1090, 22));
    EXPECT_EQ(copyright->geometry(), QRect(86, 0, 902, 20));
    EXPECT_EQ(strip->width() - bugs->mapTo(strip, QPoint(bugs->width(), 0)).x(), 20);

    // The top line and the grey band show across the whole width.
    const QImage shot = strip->grab().toImage();
    // The image counts device pixels, so each point is scaled: at a ratio of 2, point (40, 10) is
    // read at (80, 20).
    const qreal r = shot.devicePixelRatio();
    // Height 0 meets the border line, height 10 the fill.
    EXPECT_EQ(shot.pixelColor(QPoint(strip->width() - 20, 0) * r), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(shot.pixelColor(QPoint(strip->width() - 20, 10) * r), QColor(0xEC, 0xEC, 0xEC));
    EXPECT_EQ(shot.pixelColor(QPoint(40, 10) * r), QColor(0xEC, 0xEC, 0xEC));
}

TEST_F(CopyrightStrip, APressOnTheCreditOpensTheHomePageOncePerPress)
{
    // The first of two presses; the second is built by hand to hit the label away from its text.
    MouseDownOn(copyright);
    // Beside the centred text, still on the label.
    const QPointF side(3, 10);
    QMouseEvent press(QEvent::MouseButtonPress, side, copyright->mapToGlobal(side), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(copyright, &press);
    // Two presses must give two entries, and both are read by index below.
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened.at(0), QUrl(Settings::homePage()));
    EXPECT_EQ(opened.at(1), QUrl(Settings::homePage()));
    EXPECT_TRUE(messages->messages().isEmpty());
}

TEST_F(CopyrightStrip, APressElsewhereOnTheStripDoesNothing)
{
    const QPointF left(20, 10);
    QMouseEvent press(QEvent::MouseButtonPress, left, strip->mapToGlobal(left), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // The press goes to whatever control lies at that point, or to the strip itself. At x 20 it is
    // left of the credit, which starts at 86.
    QApplication::sendEvent(strip->childAt(left.toPoint()) ? strip->childAt(left.toPoint()) : strip, &press);
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(CopyrightStrip, ThePointerIsTheFingerOverTheCreditOnly)
{
    MouseEnters(copyright);
    // The next line uses the cursor, so the test has to stop here if there is none.
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::PointingHandCursor);
    MouseLeaves(copyright);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(CopyrightStrip, ThePressOnTheBugLabelShowsItsCaution)
{
    // The label is hidden, but the press is handed to it directly, so its handler can still be
    // tested.
    MouseDownOn(bugs);
    ASSERT_EQ(messages->messages().size(), 1);
    EXPECT_EQ(messages->messages().first().dialog.message, QStringLiteral("Known bugs:"));
    EXPECT_TRUE(messages->messages().first().dialog.explanation.isEmpty());
    EXPECT_EQ(messages->messages().first().dialog.icon, DialogIcon::Caution);
}

} // namespace
