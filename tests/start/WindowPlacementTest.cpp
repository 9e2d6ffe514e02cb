// Where the windows open on the main screen: centred where the whole frame
// fits the area that windows may take, else with the title bar inside the
// area at its top-left; the resizable start window no larger than the area.
// Run on the default screen and, as a second test, on a laptop's screen
// (tests/CMakeLists.txt).

#include "StartFixture.h"
#include "dlgChooseGenre.h"
#include "dlgGenTxtFld.h"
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

#include <QGuiApplication>
#include <QScreen>

#include <functional>

namespace {

QRect Area() { return QGuiApplication::primaryScreen()->availableGeometry(); }

std::string Describe(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

// The frame fits and is centred, or it does not fit and opens at the area's
// top-left; either way its top-left corner, the title bar's, is inside.
void ExpectPlaced(QWidget* w)
{
    const QRect frame = w->frameGeometry();
    const QRect area = Area();
    SCOPED_TRACE(w->metaObject()->className() + std::string(": frame ") + Describe(frame) + " on " + Describe(area));
    EXPECT_TRUE(area.contains(frame.topLeft()));
    if (frame.width() <= area.width() && frame.height() <= area.height()) {
        EXPECT_TRUE(area.contains(frame));
        EXPECT_LE((frame.center() - area.center()).manhattanLength(), 2);
    } else {
        EXPECT_EQ(frame.topLeft(), area.topLeft());
    }
}

using WindowPlacement = StartWindowFixture;

TEST_F(WindowPlacement, EveryToolWindowOpensWithItsTitleBarInsideTheArea)
{
    const QList<std::function<QWidget*()>> tools = {
        [] { return new wIdea(); },          [] { return new wGenre(); },
        [] { return new wFoolscap(); },      [] { return new wPOP(); },
        [] { return new wNarrativeDevice(); }, [] { return new wPointOfView(); },
        [] { return new wSceneEventSynthesis(); }, [] { return new wFiveCommandments(); },
        [] { return new wAvatarDevelopment(); }, [] { return new wTropes(); },
    };
    for (const auto& make : tools) {
        QWidget* w = make();
        w->show();
        QApplication::processEvents();
        // Never smaller than designed.
        EXPECT_GE(w->width(), 1280);
        EXPECT_GE(w->height(), 720);
        ExpectPlaced(w);
        w->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(WindowPlacement, TheStartWindowOpensNoLargerThanTheAreaAndNotBelowItsMinimum)
{
    wStart* w = openStartWindow();
    QApplication::processEvents();
    const QSize frame = w->frameGeometry().size() - w->size();
    EXPECT_LE(w->height(), std::max(Area().height() - frame.height(), w->minimumSizeHint().height()));
    EXPECT_GE(w->centralWidget()->width(), 876);
    EXPECT_GE(w->centralWidget()->height(), 556);
    ExpectPlaced(w);
}

TEST_F(WindowPlacement, SmallDialogsOpenCentred)
{
    dlgChooseGenre skeleton;
    dlgGenTxtFld entry;
    for (QWidget* dialog : {static_cast<QWidget*>(&skeleton), static_cast<QWidget*>(&entry)}) {
        dialog->show();
        QApplication::processEvents();
        ASSERT_LE(dialog->frameGeometry().width(), Area().width());
        ExpectPlaced(dialog);
        dialog->hide();
    }
}

} // namespace
