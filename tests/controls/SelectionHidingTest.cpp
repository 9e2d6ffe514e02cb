// "Selection hidden while the area has no focus": what the area draws, with
// the focus in it, elsewhere, and in its own context menu.

#include "ControlsFixture.h"
#include "SelectionHiding.h"
#include "SpellTesting.h"
#include "WidgetDriver.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>

namespace {

const ControlSpec kForm[] = {
    {.name = "hiding", .make = Make<QPlainTextEdit>, .rect = {10, 10, 300, 80}, .tabIndex = 0,
     .text = "A selected word", .hideSelection = true},
    {.name = "showing", .make = Make<QPlainTextEdit>, .rect = {10, 100, 300, 80}, .tabIndex = 1,
     .text = "A selected word"},
    {.name = "other", .make = Make<QLineEdit>, .rect = {10, 190, 300, 22}, .tabIndex = 2},
};

// The pixels of the area drawn in the highlight colour of the program's
// palette, with the focus in the area (Active) or not (Inactive).
int highlightPixels(QPlainTextEdit* area, QPalette::ColorGroup group)
{
    const QColor highlight = QApplication::palette().color(group, QPalette::Highlight);
    const QImage image = area->viewport()->grab().toImage();
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) == highlight;
    return n;
}

void selectWord(QPlainTextEdit* area)
{
    QTextCursor c = area->textCursor();
    c.setPosition(2);
    c.setPosition(10, QTextCursor::KeepAnchor);
    area->setTextCursor(c);
}

class SelectionHidingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form.show();
        selectWord(hiding);
        selectWord(showing);
    }

    TestForm form{kForm, {320, 220}};
    QPlainTextEdit* hiding = form.get<QPlainTextEdit>("hiding");
    QPlainTextEdit* showing = form.get<QPlainTextEdit>("showing");
    QLineEdit* other = form.get<QLineEdit>("other");
};

TEST_F(SelectionHidingTest, TheHighlightIsHiddenWithoutFocusAndTheSelectionKept)
{
    EXPECT_TRUE(HidesSelectionWithoutFocus(hiding));
    EXPECT_FALSE(HidesSelectionWithoutFocus(showing));
    // Made without focus: hidden from the start.
    EXPECT_EQ(highlightPixels(hiding, QPalette::Inactive), 0);

    GiveFocus(hiding);
    EXPECT_GT(highlightPixels(hiding, QPalette::Active), 100);

    GiveFocus(other);
    EXPECT_EQ(highlightPixels(hiding, QPalette::Inactive), 0);
    EXPECT_EQ(hiding->textCursor().selectedText(), QStringLiteral("selected"));
    // An area without the setting keeps showing its selection.
    EXPECT_GT(highlightPixels(showing, QPalette::Inactive), 100);

    GiveFocus(hiding);
    EXPECT_GT(highlightPixels(hiding, QPalette::Active), 100);
    EXPECT_EQ(hiding->textCursor().selectedText(), QStringLiteral("selected"));
}

TEST_F(SelectionHidingTest, TheAreasOwnContextMenuHidesNothing)
{
    GiveFocus(hiding);
    QMenu* menu = OpenContextMenuAt(hiding, 4);
    ASSERT_NE(menu, nullptr);
    // The area has had its focus-out: it draws as without focus.
    EXPECT_GT(highlightPixels(hiding, QPalette::Inactive), 100);
    menu->close();
}

} // namespace
