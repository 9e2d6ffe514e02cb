// The avatar development window: its settings and its two containers, how
// it opens, the help keys that travel from the form to the panel and back,
// the answer to an item it does not know, and its anchors.

#include "AvatarFixture.h"
#include "HtmlViewer.h"
#include "OpenWindows.h"
#include "WidgetDriver.h"
#include "ctHTML.h"
#include "qlnMouseLabel.h"
#include "wAvatarDevelopment.h"
#include "wNarrativeDevice.h"
#include "wPOP.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>

namespace {

class AvatarWindow : public AvatarWindowsTest {
protected:
    // Edit, Print and the close mark as shown or hidden.
    static QList<bool> Buttons(const wAvatarDevelopment* w)
    {
        // Asks isHidden, not isVisible: a child of a window that has not been shown is never
        // visible, while isHidden still tells whether the button itself was hidden. Several tests
        // here read the buttons without showing the window.
        const ctHTML* p = w->ctHTML1();
        return {!p->btnDictEdit()->isHidden(), !p->btnPrint()->isHidden(), !p->lblClose()->isHidden()};
    }
};

TEST_F(AvatarWindow, HasItsSettingsAndItsTwoContainers)
{
    wAvatarDevelopment* w = make();
    EXPECT_EQ(w->objectName(), QStringLiteral("wAvatarDevelopment"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Quillnest: Avatar Development"));
    EXPECT_EQ(w->size(), QSize(1280, 720));
    EXPECT_EQ(w->minimumSize(), QSize(64, 64));
    EXPECT_EQ(w->maximumSize(), QSize(32000, 32000));
    for (Qt::WindowType button : {Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint})
        EXPECT_TRUE(w->windowFlags() & button) << button;
    // The closing tests depend on this: close() then also schedules the deletion of the window.
    EXPECT_TRUE(w->testAttribute(Qt::WA_DeleteOnClose));
    EXPECT_EQ(w->parentWidget(), nullptr);
    EXPECT_EQ(w->ctAvatar1()->objectName(), QStringLiteral("ctAvatar1"));
    EXPECT_EQ(w->ctHTML1()->objectName(), QStringLiteral("ctHTML1"));
    // The form ends at 20 + 764 = 784, which leaves a gap of 12 before the panel at 796. Both end
    // at 700, 20 above the lower edge. The enlarging test starts from these numbers.
    EXPECT_EQ(w->ctAvatar1()->geometry(), QRect(20, 20, 764, 680));
    EXPECT_EQ(w->ctHTML1()->geometry(), QRect(796, 20, 465, 680));
    EXPECT_TRUE(w->ctHTML1()->bShowCloseButton());
}

TEST_F(AvatarWindow, OpensWithTheIdeasAvatarsListedNoneShownAndTheLookupsFilled)
{
    // Stored as the current avatar so that the 0 expected below proves that opening resets it, and
    // not merely that it was never set.
    const qint64 a = AddAvatar(idea, QStringLiteral("Ann"));
    // A window closed before left its avatar as the program's current one.
    AppState->CurrentAvatarID = a;
    wAvatarDevelopment* w = make();
    ctAvatar* f = w->ctAvatar1();
    EXPECT_EQ(Names(f), QStringList{"Ann"});
    EXPECT_EQ(Selected(f), 0);
    EXPECT_EQ(f->AvatarID(), 0);
    EXPECT_EQ(AppState->CurrentAvatarID, 0);
    EXPECT_EQ(f->recordContext().CurrentProjectID, idea);
    EXPECT_GT(f->AvatarRole_id()->count(), 0);
    EXPECT_GT(f->AvatarSex_id()->count(), 0);
    EXPECT_EQ(f->AvatarRole_id()->currentIndex(), -1);
    EXPECT_EQ(f->btnAction()->text(), QStringLiteral("Add avatar!"));
    // The chooser's first methodology is the first key the form raised.
    EXPECT_EQ(w->ctHTML1()->fld(), QStringLiteral("1||CharacterMethodology"));
    EXPECT_TRUE(w->ctHTML1()->html()->toPlainText().startsWith(QStringLiteral("Jungian archetype")));
    // A row key, made of an id, "||" and a table, offers Print and the close mark but no Edit. The
    // next test shows Edit with a dictionary key, and all three hidden when the key is empty.
    EXPECT_EQ(Buttons(w), (QList<bool>{false, true, true}));
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(AvatarWindow, TheFormsKeysReachThePanelAndClosingTheExplanationClearsBoth)
{
    // An entry of the test's own, so the text looked for in the panel is known. The doubled quote
    // is SQL's way to write one apostrophe.
    db.ExecuteSQL(QStringLiteral("INSERT INTO Dictionary (fldName, caption, content) VALUES ('AvatarData', "
                                 "'The avatar''s data', '<p>Who the avatar is.</p>')"));
    wAvatarDevelopment* w = make();
    w->ctAvatar1()->setFld(QStringLiteral("AvatarData"));
    EXPECT_EQ(w->ctHTML1()->fld(), QStringLiteral("AvatarData"));
    EXPECT_TRUE(w->ctHTML1()->html()->toPlainText().contains(QStringLiteral("Who the avatar is.")));
    EXPECT_EQ(Buttons(w), (QList<bool>{true, true, true}));

    // The way back: pressing the close mark in the panel must also empty the form's key, not only
    // the panel's.
    MouseDownOn(w->ctHTML1()->lblClose());
    EXPECT_EQ(w->ctAvatar1()->fld(), QString());
    EXPECT_EQ(w->ctHTML1()->fld(), QString());
    EXPECT_EQ(Buttons(w), (QList<bool>{false, false, false}));
}

TEST_F(AvatarWindow, AnItemItDoesNotKnowIsReportedAndTheWindowStaysOpen)
{
    wAvatarDevelopment* w = make();
    w->show();
    for (const QString& item : {QString(), QStringLiteral("Genre"), QStringLiteral("pop")}) {
        // Cleared on each pass, so that the count of 1 below belongs to this item alone.
        messages->clear();
        emit w->ctAvatar1()->CallWindow(item);
        ASSERT_EQ(messages->messages().size(), 1);
        EXPECT_EQ(messages->messages().at(0).kind, RecordedMessage::Kind::Plain);
        EXPECT_EQ(messages->messages().at(0).text, QStringLiteral("Ooops - I don't know this item: ") + item);
        // Had the window closed itself, its deletion would still be pending; delivering it now
        // would turn the guard in the list null.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_FALSE(windows.last().isNull());
        EXPECT_TRUE(w->isVisible());
    }
}

// Presses the button in a new avatar window, twice: each press opens one
// more window of the tool and closes its avatar window once the press has
// returned.
template <class Tool>
void PressOpensItsToolAndCloses(QList<QPointer<wAvatarDevelopment>>& windows, QPushButton* (ctAvatar::*button)() const)
{
    // The tools of earlier passes stay open, so the pass number is also the number of tools
    // expected.
    for (int opened = 1; opened <= 2; ++opened) {
        wAvatarDevelopment* w = new wAvatarDevelopment();
        windows << w;
        w->show();
        (w->ctAvatar1()->*button)()->click();
        const QList<Tool*> tools = OpenWindows<Tool>();
        EXPECT_EQ(tools.size(), opened);
        // A tool with a parent would be deleted along with that parent, so it must have none to
        // outlive the avatar window.
        for (Tool* tool : tools)
            EXPECT_EQ(tool->parentWidget(), nullptr);
        // The window must outlast the click that comes from inside it. It closes only when events
        // are processed, and its deletion needs the explicit call after that, since processEvents
        // alone does not deliver deferred deletes.
        EXPECT_TRUE(w->isVisible());
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(windows.last().isNull());
    }
    // Nothing else closes the tools, and any left open would be counted by a later run for the
    // same type.
    qDeleteAll(OpenWindows<Tool>());
}

TEST_F(AvatarWindow, ThePopAndNarrativeDeviceButtonsOpenANewWindowOfTheirToolAndThenCloseThisOne)
{
    PressOpensItsToolAndCloses<wPOP>(windows, &ctAvatar::Button1);
    PressOpensItsToolAndCloses<wNarrativeDevice>(windows, &ctAvatar::Button2);
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(AvatarWindow, EnlargingHeightensTheFormOnlyAndWidensAndHeightensThePanel)
{
    wAvatarDevelopment* w = make();
    w->show();
    // 200 more in each direction: the form grows only from 680 to 880 in height, while the panel
    // also widens from 465 to 665 and keeps its left edge.
    w->resize(1480, 920);
    QApplication::processEvents();
    EXPECT_EQ(w->ctAvatar1()->geometry(), QRect(20, 20, 764, 880));
    EXPECT_EQ(w->ctHTML1()->geometry(), QRect(796, 20, 665, 880));
}

TEST_F(AvatarWindow, ClosingItAsksNothingWritesNothingAndDeletesIt)
{
    const qint64 a = AddAvatar(idea, QStringLiteral("Ann"));
    wAvatarDevelopment* w = make();
    Choose(w->ctAvatar1(), a);
    w->ctAvatar1()->AvatarName()->setText(QStringLiteral("not stored"));
    // Started after the avatar is chosen and the name typed, so it records only what showing and
    // closing the window write. The unsaved name must be dropped without a question.
    TableWriteLog log;
    w->show();
    w->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(windows.last().isNull());
    EXPECT_TRUE(log.writes().isEmpty());
    EXPECT_TRUE(messages->texts().isEmpty());
    // The program keeps the avatar last chosen.
    EXPECT_EQ(AppState->CurrentAvatarID, a);
}

} // namespace
