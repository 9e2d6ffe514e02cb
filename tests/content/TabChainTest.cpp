// The Tab key in every tool window: one ring through the window's forms in
// the order their tables give, which comes back to where it started, with
// Shift+Tab the same ring backwards. Disabled and hidden controls are
// passed over, a tab panel is its bar and then the page it shows, and a
// radio group is a single stop.

#include "Globals.h"
#include "MyFunctions.h"
#include "RadioGroup.h"
#include "RecordingMessageService.h"
#include "RecordingPrintService.h"
#include "TestEnvironment.h"
#include "UrlOpener.h"
#include "WidgetDriver.h"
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

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QPointer>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <functional>

namespace {

// A stop as the writer meets it: the window's container that holds it, and
// the control (a radio group for its buttons, a tab panel for its bar, a
// member of a control array with its index).
QString StopName(QWidget* w, const QWidget* window)
{
    if (!w)
        return QStringLiteral("(no focus)");
    QWidget* control = w;
    // Inside a radio group or a tab panel the focus sits on a child, the button or the bar, so the
    // parent's name is taken. Both casts must hold, which leaves other children of such a parent
    // under their own names.
    if (auto* group = qobject_cast<RadioGroup*>(w->parentWidget()); group && qobject_cast<QRadioButton*>(w))
        control = group;
    else if (auto* panel = qobject_cast<QTabWidget*>(w->parentWidget()); panel && qobject_cast<QTabBar*>(w))
        control = panel;
    QString name = control->objectName();
    // Members of a control array share one object name and are told apart by their index, as in
    // FCFC(3).
    if (control->property("index").isValid())
        name += QStringLiteral("(%1)").arg(control->property("index").toInt());
    // Climbs to the direct child of the window. A control deeper down is named like
    // ctIdea1:btnAction; one placed directly in the window, like Scrollbar1, gets no prefix.
    QWidget* container = control;
    while (container->parentWidget() && container->parentWidget() != window)
        container = container->parentWidget();
    return container == control ? name : container->objectName() + QLatin1Char(':') + name;
}

struct Ring {
    QStringList stops;
    // Stays false if the walk runs out of steps or has no control to start from.
    bool closed = false;
};

// Presses the key on the focused control until the focus is back where it
// began.
Ring Walk(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    Ring ring;
    // A QPointer turns null if the control is destroyed during the walk, which ends the loop
    // instead of comparing against a dead address.
    QPointer<QWidget> first = QApplication::focusWidget();
    // The limit stops a walk that is caught in a smaller loop and never meets its first control
    // again.
    for (int i = 0; i < 200 && first; ++i) {
        // Recorded before the key is pressed, so the starting control is listed once, at the
        // front, and not again when the ring closes.
        ring.stops << StopName(QApplication::focusWidget(), window);
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        if (QApplication::focusWidget() == first) {
            ring.closed = true;
            break;
        }
    }
    return ring;
}

QStringList Reversed(QStringList list)
{
    std::reverse(list.begin(), list.end());
    return list;
}

// The ASSERT macros need a function returning void, and a failure returns from this helper only,
// not from the test that called it.
void ChooseFirstRow(QWidget* window, const char* list)
{
    auto* view = window->findChild<QAbstractItemView*>(QString::fromLatin1(list));
    ASSERT_NE(view, nullptr) << list;
    ASSERT_GT(view->model()->rowCount(), 0) << list;
    view->setCurrentIndex(view->model()->index(0, 0));
    // Lets the events posted by the choice run, so the form has settled before any key is pressed.
    QApplication::processEvents();
}

void ShowPage(QWidget* window, const char* panel, int page)
{
    auto* tabs = window->findChild<QTabWidget*>(QString::fromLatin1(panel));
    ASSERT_NE(tabs, nullptr) << panel;
    tabs->setCurrentIndex(page);
    QApplication::processEvents();
}

struct Case {
    const char* name;
    // Returns a window that the caller owns; the fixture's destructor deletes it.
    std::function<QWidget*()> make;
    // May be null, for a window that is tested just as it opens.
    std::function<void(QWidget*)> prepare;
    // The expected stops in Tab order. The first is also where the compared walks start, so it
    // must be a stop that Tab can reach.
    QStringList ring;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

std::string Listed(const QStringList& stops) { return stops.join(QStringLiteral("\n")).toStdString(); }

// Gives a factory rather than a window, because the case table is built during static
// initialisation, before a widget may be constructed.
template <class W>
std::function<QWidget*()> Opens()
{
    return [] { return new W(); };
}

// The panel's edit and print buttons show while it shows an explanation
// (which a focused control of most forms calls up); the page of an
// avatar's row has no edit button.
const QStringList kPanel = {"ctHTML1:html", "ctHTML1:btnDictEdit", "ctHTML1:btnPrint"};

// The stops shared by the scene event synthesis and the five commandments. Like kPanel, it must be
// defined above kCases, which copies it during initialisation in order of definition.
const QStringList kSceneEditor = {"caption", "popQuadrant", "popCommandment", "cbFoolscapScene", "btnAction"};

// Prefixes each name the way StopName does: In("ctIdea1", {"tpIdea"}) gives "ctIdea1:tpIdea".
QStringList In(const QString& container, const QStringList& names)
{
    QStringList out;
    for (const QString& n : names)
        out << container + QLatin1Char(':') + n;
    return out;
}

// Where kPanel comes first, the ring starts in the explanation panel; elsewhere the panel closes
// it. Cases that list only some of the panel's stops expect its other buttons to be passed over.
const Case kCases[] = {
    {"idea, a new one", Opens<wIdea>(), nullptr,
     In("ctIdea1", {"btnAction", "btnImportExport", "tpIdea", "IdeaWhatIf", "IdeaIncitingIncident",
                    "IdeaProtagonist", "IdeaWorkingTitle", "IdeaCurrentProject", "sfSuche", "lbIdea"})
         + kPanel},
    {"idea, a loaded one on its Story tab",
     Opens<wIdea>(),
     [](QWidget* w) {
         // The row is chosen before the page, so the page asked for is the last thing set.
         ChooseFirstRow(w, "lbIdea");
         ShowPage(w, "tpIdea", 1);
     },
     In("ctIdea1", {"btnAction", "btnDelete", "btnCancel", "btnImportExport", "tpIdea", "storyPassion",
                    "storyTheme", "storyFlaw", "sfSuche", "lbIdea"})
         + kPanel},
    {"genre, content page", Opens<wGenre>(), nullptr,
     In("ctGenre1", {"popIdea", "taIdea", "tpGenre", "lbCoreValue", "lbContentGenre", "GenreGlobalSub", "html",
                     "btnPrintFCL"})
         + kPanel},
    {"genre, time page", Opens<wGenre>(), [](QWidget* w) { ShowPage(w, "tpGenre", 1); },
     In("ctGenre1", {"popIdea", "taIdea", "tpGenre", "rgTime", "taTimeAvatar", "html", "btnPrintFCL"}) + kPanel},
    {"Foolscap", Opens<wFoolscap>(), nullptr,
     kPanel
         + In("cnvScroll",
              {"popGenre(0)", "popGenre(1)", "taGenreConventions", "taGenreObligatoryScenes", "oodWant", "oodNeed",
               "btnWant", "btnNeed", "povIDPerson", "povIDTense", "povIDMode", "povIDViewpoint", "GenreTheme",
               "btnTheme", "popIdea", "taIdea", "FCFC(0)", "FCFC(1)", "FCFC(2)", "FCFC(3)", "FCFC(4)", "FCFC(5)",
               "FCFC(6)", "FCFC(7)", "FCFC(8)", "FCFC(9)", "FCFC(10)", "FCFC(11)", "FCFC(12)", "FCFC(13)",
               "FCFC(14)", "FCFC(15)", "FCFC(16)", "FCFC(17)", "FCFC(18)", "FCFC(19)", "btnSkeleton", "Button2",
               "Button1"})
         + QStringList{"Scrollbar1"}},
    {"POP", Opens<wPOP>(), nullptr,
     kPanel
         + In("ctPOP1", {"tpPOP", "popReality", "Button2", "popAntagonism", "Button3", "popIdea", "taIdea",
                         "Button1"})},
    {"POP, protagonist page", Opens<wPOP>(), [](QWidget* w) { ShowPage(w, "tpPOP", 2); },
     kPanel
         + In("ctPOP1", {"tpPOP", "popProtagonistOrigin", "popProtagonistDescription", "Button6",
                         "popDoubleFactorProblem", "popDFPQuestion", "Button7", "popIdea", "taIdea", "Button1"})},
    {"narrative device", Opens<wNarrativeDevice>(), nullptr,
     In("ctNarrativeDevice1",
        {"popIdea", "taIdea", "tpNarrativeDevice", "ndAuthorRole", "ndAuthorAsIf", "ndAuthorAvatar", "btnPrintND"})
         + kPanel},
    {"point of view", Opens<wPointOfView>(), nullptr,
     In("ctPointOfView1", {"povPerson", "povTense", "povMode", "taAuthorSam", "popIdea", "taIdea", "Button1"})
         + kPanel},
    {"scene event synthesis", Opens<wSceneEventSynthesis>(), nullptr,
     In("ctSceneEventSynthesis1", QStringList{"popIdea", "taIdea", "tpSES"} + kSceneEditor + QStringList{"lbScenes"})
         + QStringList{"ctHTML1:html"}},
    {"five commandments, a scene chosen", Opens<wFiveCommandments>(),
     [](QWidget* w) { ChooseFirstRow(w, "lbScenes"); },
     kPanel
         + In("ctFiveCommandments1", QStringList{"popIdea", "taIdea", "tpFiveC"} + kSceneEditor
                                         + QStringList{"btnDelete", "bntPrintSES", "lbScenes"})},
    {"avatar, one chosen", Opens<wAvatarDevelopment>(), [](QWidget* w) { ChooseFirstRow(w, "lbAvatar"); },
     In("ctAvatar1", {"popIdea", "taIdea", "lbAvatar", "tpAvatarDev", "btnAction", "btnDelete", "btnCopyAvatar",
                      "AvatarName", "AvatarRole_id", "AvatarSex_id", "AvatarAge", "AvatarWant", "AvatarNeed",
                      "AvatarDesire", "btnPrintAvatar"})
         + QStringList{"ctHTML1:html", "ctHTML1:btnPrint"}},
    {"tropes", Opens<wTropes>(), nullptr,
     In("ctTropes1", {"lbScenes", "sfSearch", "tpSceneTropes", "scene", "source", "place", "btnLink", "goal",
                      "tactic", "Sources_id", "annotations", "btnAction", "btnImport"})
         + QStringList{"ctHTML1:html"}},
};

class TabChain : public ::testing::TestWithParam<Case> {
protected:
    TabChain()
    {
        if (!Funcs)
            Funcs = std::make_unique<MyFunctions>();
        // Replaces the opener with one that does nothing, so no key press in a walk can start a
        // browser. The previous one is kept for the destructor.
        m_previousOpener = setUrlOpener([](const QUrl&) {});
        const qint64 idea =
            db.SelectSQL(QStringLiteral("SELECT id FROM Idea WHERE currentproject = 1")).first().int64(0);
        // The scene belongs to the current idea, so that the scene list has a first row for
        // ChooseFirstRow to pick.
        db.ExecuteSQL(QStringLiteral("INSERT INTO Scenes (Idea_id, caption, Quadrants_id, FiveCommandments_id, "
                                     "isFoolscap) VALUES (?, 'The lamp lights itself', 1, 1, 0)"),
                      {idea});
        // Role and sex take the smallest existing ids, so the row does not depend on fixed numbers
        // in the lookup tables.
        db.ExecuteSQL(QStringLiteral("INSERT INTO Avatar (Idea_id, AvatarName, AvatarRole_id, AvatarSex_id) "
                                     "VALUES (?, 'Mara Venn', (SELECT min(id) FROM AvatarRole), "
                                     "(SELECT min(id) FROM AvatarSex))"),
                      {idea});
        // Comes after the inserts, and before the test builds its window.
        databases.refreshAppState();
    }

    ~TabChain() override
    {
        // Covers every top-level widget, not just the tested window. Deferred deletion keeps the
        // loop valid even if deleting one widget takes another in the list with it.
        for (QWidget* w : QApplication::topLevelWidgets())
            w->deleteLater();
        // Carries the deletions out now, while the databases and recorders still exist; members
        // are destroyed only after this body ends.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        setUrlOpener(m_previousOpener);
    }

    TestDatabases databases{true, true};
    ScopedMessageRecorder messages;
    ScopedPrintRecorder prints;

private:
    UrlOpenerFunction m_previousOpener;
};

TEST_P(TabChain, TabRunsThroughTheFormsAsOneRingAndShiftTabRunsItBackwards)
{
    const Case& c = GetParam();
    QWidget* window = c.make();
    window->show();
    window->activateWindow();
    // QApplication::focusWidget() reports the focus of the active window, and the walks depend on
    // it.
    QApplication::setActiveWindow(window);
    QApplication::processEvents();
    if (c.prepare)
        c.prepare(window);

    // The panel shows an explanation (and its buttons) once the focus has
    // been through the form: one round first, then the one compared.
    const QString start = c.ring.first();
    // Tabs until the expected first stop has the focus, wherever the window put it at opening.
    // With no focus yet, the key goes to the window itself.
    for (int i = 0; i < 200 && StopName(QApplication::focusWidget(), window) != start; ++i)
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window, Qt::Key_Tab);
    ASSERT_EQ(StopName(QApplication::focusWidget(), window), start);
    // Only its closing is checked, since buttons may appear while it runs and its stops may differ
    // from the expected ring.
    const Ring warmUp = Walk(window, Qt::Key_Tab);
    ASSERT_TRUE(warmUp.closed) << warmUp.stops.join(QStringLiteral(", ")).toStdString();

    // A closed walk ends on the control it began with, so this one and the backward one start at
    // the same first stop without moving the focus.
    const Ring forward = Walk(window, Qt::Key_Tab);
    EXPECT_TRUE(forward.closed);
    EXPECT_EQ(Listed(forward.stops), Listed(c.ring));

    // Qt reports Shift+Tab as the key Backtab with the Shift modifier, so both are sent.
    const Ring backward = Walk(window, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(backward.closed);
    ASSERT_FALSE(backward.stops.isEmpty());
    // Backwards from the first stop: the first, then the ring from its end.
    QStringList expectedBack = Reversed(c.ring);
    // For a ring A, B, C the reversal is C, B, A; moving its last entry to the front gives A, C,
    // B, the order met when stepping back from A.
    expectedBack.prepend(expectedBack.takeLast());
    EXPECT_EQ(Listed(backward.stops), Listed(expectedBack));
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join(QStringLiteral("\n")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryToolWindow, TabChain, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             // GoogleTest allows no spaces or punctuation in these names, so
                             // "idea, a new one" becomes "ideaanewone". Case names must still
                             // differ once stripped like this.
                             QString name = QString::fromLatin1(info.param.name);
                             QString id;
                             for (const QChar ch : name)
                                 if (ch.isLetterOrNumber())
                                     id += ch;
                             return id.toStdString();
                         });

} // namespace
