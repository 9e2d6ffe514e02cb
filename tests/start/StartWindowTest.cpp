// The start window: its settings, its controls and their pictures, the
// tiles, and its life as the one start window.

#include "FormBuilder.h"
#include "ImageViewer.h"
#include "ProgramPictures.h"
#include "QtPrinters.h"
#include "StartFixture.h"
#include "WidgetDriver.h"
#include "ctCopyright.h"
#include "wAvatarDevelopment.h"
#include "wFiveCommandments.h"
#include "wFoolscap.h"
#include "wGenre.h"
#include "wIdea.h"
#include "wNarrativeDevice.h"
#include "wPOP.h"
#include "wPointOfView.h"
#include "wSceneEventSynthesis.h"
#include "wTropes.h"

#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QTest>

namespace {

// The tile and whether a window is one of its tool's.
const QList<QPair<const char*, bool (*)(QWidget*)>> kToolTiles = {
    {"ImageViewer1", [](QWidget* t) { return qobject_cast<wIdea*>(t) != nullptr; }},
    {"ImageViewer2", [](QWidget* t) { return qobject_cast<wGenre*>(t) != nullptr; }},
    {"ImageViewer3", [](QWidget* t) { return qobject_cast<wFoolscap*>(t) != nullptr; }},
    {"ImageViewer4", [](QWidget* t) { return qobject_cast<wPOP*>(t) != nullptr; }},
    {"ImageViewer5", [](QWidget* t) { return qobject_cast<wNarrativeDevice*>(t) != nullptr; }},
    {"ImageViewer6", [](QWidget* t) { return qobject_cast<wPointOfView*>(t) != nullptr; }},
    {"ImageViewer7", [](QWidget* t) { return qobject_cast<wSceneEventSynthesis*>(t) != nullptr; }},
    {"ImageViewer8", [](QWidget* t) { return qobject_cast<wFiveCommandments*>(t) != nullptr; }},
    {"ImageViewer9", [](QWidget* t) { return qobject_cast<wAvatarDevelopment*>(t) != nullptr; }},
    {"ImageViewer11", [](QWidget* t) { return qobject_cast<wTropes*>(t) != nullptr; }},
};

// Adds lookup helpers to the shared fixture. Tests find a control by its object name below the
// central widget and tell tool windows from the start window by type.
class StartWindow : public StartWindowFixture {
protected:
    // The controls are placed relative to this widget, so the geometries in the tests leave out
    // the window frame and anything outside the central widget.
    QWidget* form(wStart* w) { return w->centralWidget(); }
    ImageViewer* viewer(wStart* w, const char* name) { return Control<ImageViewer>(form(w), QString::fromLatin1(name)); }
    // Windows of the program open besides the start window.
    static QList<QWidget*> otherWindows()
    {
        // Closing hides a window at once, while its deletion may still be pending, so a closed
        // window drops out of this list immediately. The order of topLevelWidgets() is not
        // defined; callers take first() when one window is open and otherwise treat the list as a
        // set.
        QList<QWidget*> windows;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->isVisible() && !qobject_cast<wStart*>(t))
                windows.append(t);
        return windows;
    }
};

TEST_F(StartWindow, IsTheOneStartWindowUntilItIsClosed)
{
    wStart* w = openStartWindow();
    EXPECT_EQ(wStart::ImplicitInstance(), w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Quillnest: Start"));
    EXPECT_EQ(w->objectName(), QStringLiteral("wStart"));
    // The guarded pointer turns null when the window is destroyed, so it can still be asked after
    // the raw pointer has become dangling.
    QPointer<wStart> closed = w;
    w->close();
    // Closed, it is not the open one any more, even before it is gone.
    wStart* next = openStartWindow();
    // The closed window still exists here, because its deletion has not been delivered yet. Two
    // different addresses therefore really mean two windows, not a reused block of memory.
    EXPECT_NE(next, w);
    // Outside a running event loop, processEvents() does not deliver deferred deletions, so they
    // are sent explicitly.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closed.isNull());
    // The old window's destruction comes after the new one has registered, and it must not clear
    // the entry of its successor.
    EXPECT_EQ(wStart::ImplicitInstance(), next);
}

TEST_F(StartWindow, HasItsDesignSizeAMinimumAndACloseButtonOnly)
{
    wStart* w = openStartWindow();
    EXPECT_EQ(form(w)->size(), QSize(876, 768));
    EXPECT_EQ(form(w)->minimumSize(), QSize(876, 556));
    // The window may need more room than its form, so this is a lower bound and not an exact
    // value.
    EXPECT_GE(w->minimumSize().width(), 876);
    const Qt::WindowFlags flags = w->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(w->isFullScreen());
    EXPECT_EQ(w->palette().color(QPalette::Window), QColor(Qt::white));
}

// A control's object name and its expected rectangle in the coordinates of the form.
struct Placed {
    const char* name;
    QRect rect;
};

TEST_F(StartWindow, PlacesItsControlsAndKeepsThemWhenResizedButTheStrip)
{
    // The tiles lie on a grid of 212 pixels, 200 for the tile and 12 for the gap: columns start at
    // 20, 232, 444 and 656, rows at 96, 308 and 520. The last column ends at 856, which leaves the
    // same margin of 20 on the right of the 876 wide form.
    const Placed placed[] = {
        {"ImageViewer1", {20, 96, 200, 200}},   {"ImageViewer2", {232, 96, 200, 200}},
        {"ImageViewer3", {444, 96, 200, 200}},  {"ImageViewer4", {656, 96, 200, 200}},
        {"ImageViewer5", {20, 308, 200, 200}},  {"ImageViewer6", {232, 308, 200, 200}},
        {"ImageViewer7", {444, 308, 200, 200}}, {"ImageViewer8", {656, 308, 200, 200}},
        {"lblHeadline", {82, 18, 482, 29}},     {"Label1", {82, 52, 372, 20}},
        {"ImageViewer9", {20, 520, 200, 200}},  {"ImageViewer10", {20, 20, 50, 50}},
        {"ImageViewer11", {232, 520, 200, 200}},
    };
    wStart* w = openStartWindow();
    auto* strip = Control<ctCopyright>(form(w), QStringLiteral("ctCopyright1"));
    for (const Placed& p : placed)
        EXPECT_EQ(Control<QWidget>(form(w), QString::fromLatin1(p.name))->geometry(), p.rect) << p.name;
    // The strip sits on the lower edge: 748 + 20 is the form's height of 768.
    EXPECT_EQ(strip->geometry(), QRect(0, 748, 876, 20));

    w->resize(w->width() + 200, w->height() + 100);
    QApplication::processEvents();
    // The same table is checked again after growing the window, which shows that the controls are
    // anchored to the top left corner and do not stretch.
    for (const Placed& p : placed)
        EXPECT_EQ(Control<QWidget>(form(w), QString::fromLatin1(p.name))->geometry(), p.rect) << p.name;
    // The strip follows the lower edge and the full width: 768 + 100 - 20 gives 848, and 876 + 200
    // gives 1076.
    EXPECT_EQ(strip->geometry(), QRect(0, 848, 1076, 20));

    // At the least height the strip lies over the third row of tiles.
    w->resize(w->minimumSize());
    QApplication::processEvents();
    EXPECT_EQ(form(w)->height(), 556);
    // 556 - 20 gives 536, while the third row starts at 520, so 16 pixels of those tiles stay
    // visible above the strip.
    EXPECT_EQ(strip->geometry(), QRect(0, 536, 876, 20));
}

TEST_F(StartWindow, LabelsShowTheHeadlineAndTheSubLine)
{
    wStart* w = openStartWindow();
    auto* headline = Control<QLabel>(form(w), QStringLiteral("lblHeadline"));
    auto* sub = Control<QLabel>(form(w), QStringLiteral("Label1"));
    EXPECT_EQ(headline->text(), QStringLiteral("Quillnest"));
    // pixelSize() returns -1 for a font set in points, so this also proves that the size is given
    // in pixels and does not vary with the screen's resolution.
    EXPECT_EQ(headline->font().pixelSize(), 24);
    EXPECT_TRUE(headline->font().bold());
    EXPECT_EQ(sub->text(), QStringLiteral("Your tools for story development"));
    EXPECT_EQ(sub->font().pixelSize(), 16);
    EXPECT_FALSE(sub->font().bold());
    EXPECT_EQ(headline->palette().color(QPalette::WindowText), QColor(Qt::black));
}

TEST_F(StartWindow, EachViewerShowsItsPictureAndDrawsIt)
{
    // Pairs a viewer with the function that returns its icon. The logo is included here, although
    // it is missing from kToolTiles because it opens no tool.
    const std::pair<const char*, const QIcon& (*)()> pictures[] = {
        {"ImageViewer1", Kachel_Idea_200x200},
        {"ImageViewer2", Kachel_Genre_200x200},
        {"ImageViewer3", Kachel_Foolscap_200x200},
        {"ImageViewer4", Kachel_POP_200x200},
        {"ImageViewer5", Kachel_NarrativeDevice_200x200},
        {"ImageViewer6", Kachel_PointOfView_200x200},
        {"ImageViewer7", Kachel_EventSynthesis_200x200},
        {"ImageViewer8", Kachel_FiveCommandments_200x200},
        {"ImageViewer9", Kachel_AvatarDevelopment_200x200},
        {"ImageViewer10", LogoQuillnest_50x50},
        {"ImageViewer11", Kachel_Tropes_200x200},
    };
    wStart* w = openStartWindow();
    const QImage shot = form(w)->grab().toImage();
    // The grabbed image is measured in device pixels, widget geometry in logical ones. For
    // ImageViewer1 the centre (119, 195) becomes (238, 390) at a ratio of 2.
    const qreal ratio = shot.devicePixelRatio();
    for (const auto& [name, accessor] : pictures) {
        ImageViewer* v = viewer(w, name);
        ASSERT_FALSE(v->image().isNull()) << name;
        // Equal cache keys mean that the viewer holds the very icon of the accessor, not just one
        // that looks similar.
        EXPECT_EQ(v->image().cacheKey(), accessor().cacheKey()) << name;
        // The tile is drawn: its middle is not the white of the window.
        const QPoint middle = (v->geometry().center()) * ratio;
        EXPECT_NE(shot.pixelColor(middle), QColor(Qt::white)) << name;
    }
    // Drawn from the file of the screen's scale factor, pixel for pixel,
    // on the window's white.
    QImage file(ratio >= 2 ? QStringLiteral(":/pictures/Kachel_Idea_200x200@2x.png")
                           : QStringLiteral(":/pictures/Kachel_Idea_200x200.png"));
    // Qt gives an image loaded from an @2x file a ratio of 2, and the painter would then draw it
    // at half size. With the ratio at 1 one file pixel covers one pixel of the expected image.
    file.setDevicePixelRatio(1.0);
    QImage expected(file.size(), QImage::Format_RGB32);
    expected.fill(Qt::white);
    // The temporary painter ends with this statement, so painting is finished before the image is
    // compared. Transparent parts of the picture are blended onto the white.
    QPainter(&expected).drawImage(0, 0, file);
    // Image comparison takes the pixel format into account, so the grab is brought to the format
    // of the expected image first.
    const QImage tile = viewer(w, "ImageViewer1")->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(tile, expected);
}

TEST_F(StartWindow, TabOrderFollowsTheTable)
{
    wStart* w = openStartWindow();
    QStringList order;
    QWidget* first = viewer(w, "ImageViewer1");
    QWidget* at = first;
    // The focus chain is a ring, so the walk ends when it is back at its first widget. Starting at
    // ImageViewer1 fixes where the list begins.
    do {
        // The chain also holds widgets that Tab skips and children inside the controls. Only
        // direct children of the form that accept Tab are counted.
        if (at->focusPolicy() & Qt::TabFocus && form(w)->isAncestorOf(at) && at->parentWidget() == form(w))
            order << at->objectName();
        at = at->nextInFocusChain();
    } while (at != first);
    const QStringList expected = {"ImageViewer1", "ImageViewer2", "ImageViewer3", "ImageViewer4",
                                  "ImageViewer5", "ImageViewer6", "ImageViewer7", "ImageViewer8",
                                  "lblHeadline",  "Label1",       "ImageViewer9", "ImageViewer10",
                                  "ImageViewer11"};
    EXPECT_EQ(order, expected);
}

TEST_F(StartWindow, ATileShowsThePointingFingerFromItsFirstEntryOnTheLogoNever)
{
    wStart* w = openStartWindow();
    ImageViewer* tile = viewer(w, "ImageViewer5");
    ImageViewer* logo = viewer(w, "ImageViewer10");
    // cursor() falls back to the parent's cursor, so the attribute is what tells whether the tile
    // has one of its own. It has none until the mouse first enters.
    EXPECT_FALSE(tile->testAttribute(Qt::WA_SetCursor));
    MouseEnters(tile);
    EXPECT_EQ(tile->cursor().shape(), Qt::PointingHandCursor);
    MouseLeaves(tile);
    EXPECT_EQ(tile->cursor().shape(), Qt::PointingHandCursor);
    MouseEnters(logo);
    EXPECT_FALSE(logo->testAttribute(Qt::WA_SetCursor));
    // A cursor set on the form would be inherited by children without their own, the logo and the
    // headline among them.
    EXPECT_FALSE(form(w)->testAttribute(Qt::WA_SetCursor));
    EXPECT_FALSE(Control<QWidget>(form(w), QStringLiteral("lblHeadline"))->testAttribute(Qt::WA_SetCursor));
}

TEST_F(StartWindow, ThePressOnTheLogoOpensNothing)
{
    wStart* w = openStartWindow();
    MouseDownOn(viewer(w, "ImageViewer10"));
    QApplication::processEvents();
    EXPECT_TRUE(otherWindows().isEmpty());
    EXPECT_TRUE(messages->messages().isEmpty());
}

TEST_F(StartWindow, EachPressOnAToolTileOpensAnotherWindowOfThatTool)
{
    wStart* w = openStartWindow();
    for (const auto& [tile, isOfTool] : kToolTiles) {
        SCOPED_TRACE(tile);
        // The list is built once before the loop, so closing windows while walking it is harmless.
        // It clears what the previous tile opened, so that the counts below start at zero.
        for (QWidget* t : otherWindows())
            t->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MouseDownOn(viewer(w, tile));
        ASSERT_EQ(otherWindows().size(), 1);
        QWidget* first = otherWindows().first();
        EXPECT_TRUE(isOfTool(first));
        // Without a parent the tool window is not destroyed together with the start window.
        EXPECT_EQ(first->parentWidget(), nullptr);
        // A press, not a click: no release is needed.
        MouseDownOn(viewer(w, tile));
        ASSERT_EQ(otherWindows().size(), 2);
        for (QWidget* window : otherWindows()) {
            EXPECT_TRUE(isOfTool(window));
            EXPECT_TRUE(window->testAttribute(Qt::WA_DeleteOnClose));
            // Only the start window carries the menu bar.
            EXPECT_EQ(window->findChild<QMenuBar*>(), nullptr);
        }
        EXPECT_NE(otherWindows().at(0), otherWindows().at(1));
    }
}

TEST_F(StartWindow, TheKeyboardAloneReachesEveryTileAndReturnOrSpaceOpensItsTool)
{
    wStart* w = openStartWindow();
    w->show();
    w->activateWindow();
    // Keyboard focus takes effect in the active window, and activateWindow() alone is merely a
    // request to the window system. Without this, focusWidget() could be null in the loop below.
    QApplication::setActiveWindow(w);
    for (const auto& [tile, isOfTool] : kToolTiles) {
        SCOPED_TRACE(tile);
        ImageViewer* v = viewer(w, tile);
        // Tab from the tile before it in the ring.
        v->previousInFocusChain()->setFocus(Qt::OtherFocusReason);
        // More than one Tab may be needed if the predecessor in the chain does not take the focus.
        // The limit of 20 keeps a broken tab order from looping forever, and the assertion after
        // it reports the failure.
        for (int i = 0; i < 20 && QApplication::focusWidget() != v; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), v);
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space, Qt::Key_Enter}) {
            for (QWidget* t : otherWindows())
                t->close();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QTest::keyClick(v, key);
            ASSERT_EQ(otherWindows().size(), 1) << key;
            EXPECT_TRUE(isOfTool(otherWindows().first())) << key;
            // The new tool window may have taken the activation, so the start window and the tile
            // get it back before the next key.
            w->activateWindow();
            QApplication::setActiveWindow(w);
            v->setFocus(Qt::TabFocusReason);
        }
        // A key held down opens one window.
        for (QWidget* t : otherWindows())
            t->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // keyClick() sends a fresh press, so the event is built by hand with its last argument,
        // auto-repeat, set to true. The tile must ignore it.
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(v, &repeat);
        EXPECT_TRUE(otherWindows().isEmpty());
    }
    for (QWidget* t : otherWindows())
        t->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The logo opens nothing by key either.
    ImageViewer* logo = viewer(w, "ImageViewer10");
    // The logo is a tab stop as well, so it can hold the focus and receive these keys.
    logo->setFocus(Qt::TabFocusReason);
    QTest::keyClick(logo, Qt::Key_Return);
    QTest::keyClick(logo, Qt::Key_Space);
    EXPECT_TRUE(otherWindows().isEmpty());
}

TEST_F(StartWindow, AFocusedTileShowsTheFocusMark)
{
    wStart* w = openStartWindow();
    w->show();
    w->activateWindow();
    QApplication::setActiveWindow(w);
    ImageViewer* v = viewer(w, "ImageViewer5");
    // Focus starts on the neighbour and moves by a real Tab key, because styles may draw the mark
    // only after keyboard navigation.
    viewer(w, "ImageViewer4")->setFocus(Qt::TabFocusReason);
    const QImage without = v->grab().toImage();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), v);
    const QImage with = v->grab().toImage();
    // The style's mark over the picture, gone with the focus.
    EXPECT_NE(with, without);
    QTest::keyClick(v, Qt::Key_Tab);
    // Equality with the first picture proves that the difference came from the focus alone and
    // leaves no trace.
    EXPECT_EQ(v->grab().toImage(), without);
}

TEST_F(StartWindow, ClosingItLeavesTheToolWindowsOpenAndUsable)
{
    wStart* w = openStartWindow();
    MouseDownOn(viewer(w, "ImageViewer1"));
    ASSERT_EQ(otherWindows().size(), 1);
    QPointer<wIdea> idea = qobject_cast<wIdea*>(otherWindows().first());
    w->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The assertion stops the test before the guarded pointer is dereferenced. It is also null if
    // the tile had opened a window of another type.
    ASSERT_FALSE(idea.isNull());
    EXPECT_TRUE(idea->isVisible());
    EXPECT_TRUE(idea->isEnabled());
    idea->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(idea.isNull());
}

} // namespace
