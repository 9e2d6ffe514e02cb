// The genre window and its form as they stand: the layout at the window's
// size, the help keys and their relay to the explanation panel, and the page
// area with its load deferred on Windows.

#include "GenreFixture.h"

#include "HeaderPicture.h"
#include "ProgramPictures.h"

#include <QElapsedTimer>
#include <QGroupBox>
#include <QKeyEvent>

namespace {

// The widths add up to the window: 20 margin, 744 form, 12 gap, 484 panel and 20 margin make 1280.
// Both parts are 680 high, which is 720 less the two margins.
TEST_F(GenreTest, TheWindowHoldsTheFormBesideTheExplanationPanel)
{
    wGenre* w = open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Quillnest: Genre"));
    EXPECT_EQ(w->minimumSize(), QSize(1280, 720));
    EXPECT_EQ(w->size(), QSize(1280, 720));
    const Qt::WindowFlags flags = w->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowMaximizeButtonHint);
    // Checked along with the three buttons the window does have, as the window flags are set as
    // one combination.
    EXPECT_FALSE(flags & Qt::WindowFullscreenButtonHint);
    EXPECT_EQ(w->ctGenre1()->geometry(), QRect(20, 20, 744, 680));
    EXPECT_EQ(w->ctHTML1()->geometry(), QRect(776, 20, 484, 680));
    // Wider and taller: the extra width goes to the explanation panel.
    w->resize(1480, 820);
    // The new size reaches the children only once the window is shown and its pending events are
    // handled. Of the extra 200 x 100, the panel takes all of the width (484 to 684), and both
    // parts take the height.
    w->show();
    QApplication::processEvents();
    EXPECT_EQ(w->ctGenre1()->geometry(), QRect(20, 20, 744, 780));
    EXPECT_EQ(w->ctHTML1()->geometry(), QRect(776, 20, 684, 780));
}

TEST_F(GenreTest, TheFormPlacedSmallerThanItsDesignKeepsItsControlsAnchored)
{
    ctGenre* form = open()->ctGenre1();
    form->window()->show();
    QApplication::processEvents();
    // Positions are mapped into the form's coordinates, because geometry() would be relative to
    // whatever group box or tab page a control sits in.
    auto rectOf = [form](const char* name) {
        QWidget* w = Control<QWidget>(form, QString::fromLatin1(name));
        return QRect(w->mapTo(form, QPoint(0, 0)), w->size());
    };
    // 36 narrower and 40 shorter than the design of 780 x 720.
    EXPECT_EQ(rectOf("GroupBox2"), QRect(368, 265, 376, 381));
    EXPECT_EQ(rectOf("html"), QRect(388, 301, 336, 325));
    EXPECT_EQ(rectOf("btnPrintFCL"), QRect(0, 657, 356, 20));
    EXPECT_EQ(rectOf("ctChooseIdea1"), QRect(0, 112, 744, 141));
    // For these three only the edge or size named is checked, so their other measures can change
    // without failing the test.
    EXPECT_EQ(rectOf("GroupBox9").top(), 441);
    EXPECT_EQ(rectOf("btnSubGenre").top(), 563);
    EXPECT_EQ(rectOf("lbCoreValue").height(), 60);
    EXPECT_EQ(rectOf("cnvIcon"), QRect(0, 0, 100, 100));
}

// No idea is stored, so these are the form's own starting values and not restored ones.
TEST_F(GenreTest, AFreshFormStartsOnTheContentTabWithNothingChosen)
{
    ctGenre* form = open()->ctGenre1();
    EXPECT_EQ(form->tpGenre()->currentIndex(), 0);
    EXPECT_EQ(form->tpGenre()->count(), 5);
    QStringList tabs;
    for (int i = 0; i < form->tpGenre()->count(); ++i)
        tabs << form->tpGenre()->tabText(i);
    EXPECT_EQ(tabs, (QStringList{"Content", "Time", "Structure", "Style", "Reality"}));
    // -1 means no radio button is chosen; row 0 would be a real choice.
    for (const RadioGroup* g : {form->rgTime(), form->rgStructure(), form->rgStyleCategory(), form->rgReality()})
        EXPECT_EQ(g->SelectedIndex(), -1);
    EXPECT_EQ(form->rgTime()->count(), 6);
    // The dash is written as an escape so that the comparison does not depend on the encoding of
    // the source file.
    EXPECT_EQ(form->rgTime()->button(2)->text(), QStringLiteral("Novelette (7,500 \u2013 17,500 words)"));
    // The object name is added to a failure message, since the line alone would not tell which
    // button of the loop was enabled.
    for (const QPushButton* b : {form->btnSubGenre(), form->btnContent(), form->btnTime(), form->btnStructure(),
                                 form->btnStyle(), form->btnReality()})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    // Printing needs no idea and no choice, so this button is on while the others are off. Being
    // the default, it is also the one that Return presses.
    EXPECT_TRUE(form->btnPrintFCL()->isEnabled());
    EXPECT_TRUE(form->btnPrintFCL()->isDefault());
    EXPECT_TRUE(form->GenreGlobalSub()->isReadOnly());
    EXPECT_EQ(form->GenreGlobalSub()->placeholderText(), QStringLiteral("Sub genre"));
    EXPECT_EQ(form->GenreRealityComment()->Hint(), QStringLiteral("Your comment"));
    EXPECT_EQ(form->TimerHTML()->interval(), 1000);
    EXPECT_TRUE(form->TimerHTML()->isSingleShot());
    EXPECT_FALSE(form->TimerHTML()->isActive());
    // Equal cache keys mean both share the same image data, so this checks for that very picture
    // and not for one that looks alike.
    EXPECT_EQ(form->cnvIcon()->picture().cacheKey(), Kachel_Genre_200x200().cacheKey());
}

TEST_F(GenreTest, ReturnPressesThePrintButton)
{
    ctGenre* form = open()->ctGenre1();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // Sent to a group box and not to the button: an unhandled key press travels up through the
    // parents until the default button is pressed. Exactly one preview must result.
    QApplication::sendEvent(form->GroupBox2(), &press);
    ASSERT_EQ(prints->previews().size(), 1);
    EXPECT_EQ(prints->previews().first().title, QStringLiteral("Print Genre Five Leaf Clover"));
}

// A control, by object name, and the help key it must raise when the mouse enters it.
struct MouseKeyCase {
    const char* control;
    const char* key;
};

// Several controls may share a key: the content box and its genre list both raise ContentGenre,
// while the core value list has a key of its own.
const MouseKeyCase kMouseKeys[] = {
    {"GroupBox1", "ContentGenre"}, {"lbContentGenre", "ContentGenre"}, {"lbCoreValue", "FCFCoreValue"},
    {"GroupBox3", "TimeGenre"},    {"taTimeAvatar", "TimeGenre"},      {"gbStructure", "StructureGenre"},
    {"GroupBox5", "StyleGenre"},   {"GroupBox6", "RealityGenre"},
};

class MouseKey : public GenreTest, public ::testing::WithParamInterface<MouseKeyCase> {};

// Checks both ends of the relay: the signal the form raises and the key that arrives in the panel.
TEST_P(MouseKey, TheMouseEnteringGivesTheKeyToTheExplanationPanel)
{
    wGenre* w = open();
    ctGenre* form = w->ctGenre1();
    QStringList raised;
    // Connected only after the window has opened, so keys raised during opening are not in the
    // list.
    QObject::connect(form, &ctGenre::GetHelp, [&raised](const QString& key) { raised << key; });
    // The same key twice is raised twice.
    MouseEnters(Control<QWidget>(form, QString::fromLatin1(GetParam().control)));
    MouseEnters(Control<QWidget>(form, QString::fromLatin1(GetParam().control)));
    // An unchanged key must not be swallowed, or entering the control again would not bring its
    // explanation back.
    EXPECT_EQ(raised, (QStringList{GetParam().key, GetParam().key}));
    EXPECT_EQ(w->ctHTML1()->fld(), QString::fromLatin1(GetParam().key));
}

INSTANTIATE_TEST_SUITE_P(Genre, MouseKey, ::testing::ValuesIn(kMouseKeys),
                         [](const auto& info) { return std::string(info.param.control); });

TEST_F(GenreTest, NoOtherControlRaisesAKey)
{
    // No idea is stored, so opening raises no key either and the list can be expected to be empty
    // without clearing it first.
    ctGenre* form = openForm();
    for (const char* name : {"GroupBox8", "GroupBox9", "GroupBox7", "GroupBox2", "rgTime", "lbStyleMedium",
                             "GenreGlobalSub", "btnContent", "Label2"})
        MouseEnters(Control<QWidget>(form, QString::fromLatin1(name)));
    EXPECT_TRUE(keys.isEmpty());
}

TEST_F(GenreTest, OpeningRaisesTheContentKeyAndClosingTheExplanationClearsBoth)
{
    AddIdea({.title = "Plot"}, true);
    databases.refreshAppState();
    wGenre* w = open();
    EXPECT_EQ(w->ctGenre1()->fld(), QStringLiteral("ContentGenre"));
    EXPECT_EQ(w->ctHTML1()->fld(), QStringLiteral("ContentGenre"));
    // Raised here in place of the panel's own close action. The empty key has to reach the form as
    // well as the panel, or the form would keep a key whose explanation is gone.
    emit w->ctHTML1()->CloseExplanation();
    EXPECT_EQ(w->ctGenre1()->fld(), QString());
    EXPECT_EQ(w->ctHTML1()->fld(), QString());
}

// A tab change and the keys it must raise. In keys, {} means that no key is raised, while {""}
// means that one empty key is raised, which empties the explanation.
struct TabCase {
    const char* name;
    int tab;
    bool startup;
    QStringList steps; // "category", "medium": chosen before the change
    QStringList keys;
};

// Style raises its key only with both a category and a medium chosen; with just one of them it
// raises the empty key. During a restore the tabs stay silent, except Content, which raises its
// key either way.
const TabCase kTabs[] = {
    {"Content", 0, false, {}, {"ContentGenre"}},
    {"ContentWhileRestoring", 0, true, {}, {"ContentGenre"}},
    {"Time", 1, false, {}, {"TimeGenre"}},
    {"TimeWhileRestoring", 1, true, {}, {}},
    {"Structure", 2, false, {}, {"StructureGenre"}},
    {"StyleWithCategoryAndMedium", 3, false, {"category", "medium"}, {"StyleGenre"}},
    {"StyleWithOnlyACategory", 3, false, {"category"}, {""}},
    {"StyleWithOnlyAMedium", 3, false, {"medium"}, {""}},
    {"StyleWhileRestoring", 3, true, {"category", "medium"}, {}},
    {"Reality", 4, false, {}, {"RealityGenre"}},
};

class TabKey : public GenreTest, public ::testing::WithParamInterface<TabCase> {};

TEST_P(TabKey, TheTabChangeGivesTheKindsKeyUnlessTheStoredChoicesAreBeingRestored)
{
    const TabCase& c = GetParam();
    AddIdea({.title = "Plot"}, true);
    databases.refreshAppState();
    ctGenre* form = openForm();
    // Opening has finished its restore by now; the flag is set again below only where a case asks
    // for it.
    ASSERT_FALSE(form->isStartup());
    for (const QString& step : c.steps) {
        if (step == QLatin1String("category"))
            form->rgStyleCategory()->setSelectedIndex(0);
        else
            ChooseMedium(form, QStringLiteral("Page"));
    }
    // Held as a restore holds it (which also shows the Content tab).
    if (c.startup)
        form->setIsStartup(true);
    // The form opens on tab 0, and setting a tab widget to the tab it already shows signals no
    // change. Moving to tab 4 first makes the return to 0 a real change.
    if (c.tab == 0)
        form->tpGenre()->setCurrentIndex(4);
    // Drops the keys raised by opening, by the steps and by the move to tab 4, so that only the
    // change under test is counted.
    keys.clear();
    form->tpGenre()->setCurrentIndex(c.tab);
    EXPECT_EQ(keys, c.keys);
}

INSTANTIATE_TEST_SUITE_P(Genre, TabKey, ::testing::ValuesIn(kTabs),
                         [](const auto& info) { return std::string(info.param.name); });

// Without a Windows version text the page is loaded directly, and the timer is never started. An
// empty text clears the page in the same way.
TEST_F(GenreTest, APageShowsAtOnceElsewhere)
{
    ctGenre* form = openForm();
    form->setHTMLCode(QStringLiteral("<p>one</p>"));
    EXPECT_EQ(form->html()->toPlainText(), QStringLiteral("one"));
    EXPECT_FALSE(form->TimerHTML()->isActive());
    form->setHTMLCode(QString());
    EXPECT_EQ(form->html()->toPlainText(), QString());
    EXPECT_EQ(form->HTMLCode(), QString());
}

TEST_F(GenreTest, OnWindowsAPageShowsWhenTheTimerFiresWithTheLastTextWritten)
{
    // The version text decides which way a page is loaded, so the deferred way can be tested on
    // any platform. It is set before the form is made.
    SetVersionTextSource([] { return QStringLiteral("Microsoft Windows 11 winnt"); });
    ctGenre* form = openForm();
    form->setHTMLCode(QStringLiteral("<p>one</p>"));
    // Loads the waiting page at once, without the timer, to give the test a known page that the
    // later writes must leave in place for now.
    form->LoadHTML();
    ASSERT_EQ(form->html()->toPlainText(), QStringLiteral("one"));
    // Two writes before the timer fires lead to one load, which takes the text as it is then:
    // "two" is never shown.
    form->setHTMLCode(QStringLiteral("<p>two</p>"));
    form->setHTMLCode(QStringLiteral("<p>three</p>"));
    EXPECT_EQ(form->html()->toPlainText(), QStringLiteral("one"));
    ASSERT_TRUE(form->TimerHTML()->isActive());
    EXPECT_EQ(form->TimerHTML()->interval(), 1000);
    // Fire it now rather than in a second.
    form->TimerHTML()->setInterval(1);
    // Starting again makes the running timer count from now with the shortened interval.
    form->TimerHTML()->start();
    QElapsedTimer clock;
    clock.start();
    // The timer is single-shot and becomes inactive when it fires, which ends the loop. The limit
    // of two seconds turns a timer that never fires into a failed check instead of an endless
    // wait.
    while (form->TimerHTML()->isActive() && clock.elapsed() < 2000)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_EQ(form->html()->toPlainText(), QStringLiteral("three"));
    EXPECT_FALSE(form->TimerHTML()->isActive());
}

} // namespace
