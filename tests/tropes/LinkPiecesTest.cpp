// The two small pieces of the scene's link: the one-line entry dialog and
// the label that opens the address.

#include "LinkLabel.h"
#include "TropesFixture.h"
#include "WidgetDriver.h"
#include "dlgGenTxtFld.h"
#include "qlnMouseLabel.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace {

// Checks the dialog as constructed, before it is shown. The close mark is no QPushButton, so the
// search for buttons finds btnAction alone.
TEST(OneLineDialog, IsMadeEmptyWithItsCaptionAndOkAsTheOnlyButton)
{
    dlgGenTxtFld dialog;
    EXPECT_EQ(dialog.action(), 0);
    EXPECT_EQ(dialog.txtInput()->text(), QString());
    EXPECT_EQ(dialog.lblCaption()->text(), QStringLiteral("Enter link to source:"));
    EXPECT_TRUE(dialog.lblCaption()->font().bold());
    EXPECT_EQ(dialog.lblClose()->text(), QStringLiteral("\u2715"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Enter information"));
    EXPECT_EQ(dialog.size(), QSize(500, 131));
    EXPECT_TRUE(dialog.btnAction()->isDefault());
    EXPECT_EQ(dialog.findChildren<QPushButton*>().size(), 1);
}

TEST(OneLineDialog, OkTakesAnyTextTheCloseMarkNoneAndClosingSeesTheField)
{
    // One way of ending the dialog: the text typed first, the step that ends it, and the result
    // expected in action().
    struct Case {
        const char* how;
        const char* typed;
        std::function<void(dlgGenTxtFld*)> end;
        qint64 action;
    };
    const Case cases[] = {
        {"OK with an empty field", "", [](dlgGenTxtFld* d) { d->btnAction()->click(); }, 1},
        {"close mark after typing", " typed ", [](dlgGenTxtFld* d) { MouseDownOn(d->lblClose()); }, 0},
        {"window close box", "x", [](dlgGenTxtFld* d) { d->close(); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        dlgGenTxtFld dialog;
        // Differs from the typed texts, so a Closing that was not raised can be told from one that
        // saw an empty field, as in the first case.
        QString seen = QStringLiteral("never");
        int closings = 0;
        QObject::connect(&dialog, &dlgResult::Closing, [&](dlgResult*) {
            ++closings;
            seen = dialog.txtInput()->text();
        });
        // exec() does not return until the dialog ends, so the typing and the ending are queued
        // beforehand and run once its event loop has started.
        QTimer::singleShot(0, &dialog, [&] {
            dialog.txtInput()->setText(QString::fromUtf8(c.typed));
            c.end(&dialog);
        });
        dialog.exec();
        // Only OK gives 1. The other two ways leave the 0 the dialog was made with, although the
        // typed text is still in the field when Closing is raised.
        EXPECT_EQ(dialog.action(), c.action);
        EXPECT_EQ(seen, QString::fromUtf8(c.typed));
        EXPECT_EQ(closings, 1);
    }
}

TEST(OneLineDialog, EscapeNeitherPressesAButtonNorClosesIt)
{
    dlgGenTxtFld dialog;
    dialog.show();
    // A plain QDialog would be closed by Escape. Return, pressed afterwards in the same field,
    // goes to the default button and ends the dialog with 1.
    PressKey(dialog.txtInput(), Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.action(), 0);
    PressKey(dialog.txtInput(), Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.action(), 1);
}

TEST(OneLineDialog, WideningMovesTheCloseMarkAndStretchesCaptionAndField)
{
    dlgGenTxtFld dialog;
    dialog.show();
    dialog.resize(600, 131);
    QApplication::processEvents();
    // The mark stays at the right edge, 570 + 30 = 600, and the field takes the width less 40. The
    // button ends at 480 and does not follow the new edge.
    EXPECT_EQ(dialog.lblClose()->geometry(), QRect(570, 0, 30, 30));
    EXPECT_EQ(dialog.lblCaption()->width(), 538);
    EXPECT_EQ(dialog.txtInput()->width(), 560);
    EXPECT_EQ(dialog.btnAction()->geometry(), QRect(400, 91, 80, 20));
}

class LinkLabelTest : public TropesTest {};

TEST_F(LinkLabelTest, OpensOnlyWebAndMailAddressesAndAlwaysRaisesItsPress)
{
    struct Case {
        const char* url;
        bool opened;
    };
    // The schemes https, http and mailto are opened. Blank texts, plain paths and the other
    // schemes are refused without an error.
    const Case cases[] = {
        {"https://example.org/scene?id=1", true},
        {"http://example.org", true},
        {"mailto:writer@example.org", true},
        {"", false},
        {"   ", false},
        {"file:///etc/passwd", false},
        {"/home/writer/notes.txt", false},
        {"C:\\Windows\\notepad.exe", false},
        {"javascript:alert(1)", false},
        {"ftp://example.org/a", false},
        {"smb://server/share", false},
    };
    LinkLabel label;
    label.resize(31, 20);
    QList<QPoint> presses;
    QObject::connect(&label, &LinkLabel::MouseDown, [&](int x, int y) { presses << QPoint(x, y); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        opened.clear();
        label.setURL(QString::fromUtf8(c.url));
        // False leaves the press unclaimed, whether or not the address was opened.
        EXPECT_FALSE(label.Event_MouseDown(3, 4));
        EXPECT_EQ(opened, c.opened ? QList<QUrl>{QUrl(QString::fromUtf8(c.url))} : QList<QUrl>{});
    }
    // opened is emptied for each case but presses is not, so the eleven cases leave eleven
    // presses, eight of them from addresses that were refused.
    EXPECT_EQ(presses.size(), int(std::size(cases)));
    EXPECT_EQ(presses.first(), QPoint(3, 4));

    // A real press goes the same way and is not claimed.
    opened.clear();
    label.setURL(QStringLiteral("https://example.org/b"));
    MouseDownOn(&label);
    EXPECT_EQ(opened, QList<QUrl>{QUrl(QStringLiteral("https://example.org/b"))});
}

} // namespace
