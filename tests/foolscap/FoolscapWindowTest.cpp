// The Foolscap window: its settings, the scrolling of the tall form, and
// the help keys that travel from the form through the canvas to the panel
// and back.

#include "FoolscapFixture.h"
#include "HtmlViewer.h"
#include "fcBackdrop.h"
#include "qlnMouseLabel.h"

#include <QGroupBox>
#include <QImage>
#include <QPaintEvent>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

namespace {

using FoolscapWindow = FoolscapTest;

TEST_F(FoolscapWindow, HasItsSettingsAndCarriesTheFormInItsCanvas)
{
    wFoolscap* w = open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Quillnest: Foolscap"));
    EXPECT_EQ(w->size(), QSize(1280, 720));
    EXPECT_EQ(w->minimumSize(), QSize(1280, 720));
    EXPECT_EQ(w->maximumSize(), QSize(32000, 32000));
    EXPECT_TRUE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(w->testAttribute(Qt::WA_DeleteOnClose));
    EXPECT_EQ(w->parentWidget(), nullptr);
    EXPECT_EQ(w->Scrollbar1()->geometry(), QRect(145, 20, 648, 676));
    EXPECT_EQ(w->ctHTML1()->geometry(), QRect(805, 20, 455, 676));
    EXPECT_EQ(w->cnvScroll()->geometry(), QRect(14, 20, 764, 676));
    EXPECT_EQ(w->fc()->parentWidget(), w->cnvScroll());
    EXPECT_EQ(w->fc()->geometry(), QRect(0, 0, 764, 1916));
    EXPECT_TRUE(w->ctHTML1()->bShowCloseButton());
    EXPECT_EQ(w->ctHTML1()->fld(), QString());
    EXPECT_EQ(w->ctHTML1()->lblExplanation()->text(), QStringLiteral("For explanations move your mouse over the areas."));
}

TEST_F(FoolscapWindow, TheScrollBarMovesTheFormByEachChangeAndTheWheelStepsByPoints)
{
    wFoolscap* w = open();
    QScrollBar* bar = w->Scrollbar1();
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->maximum(), 1240);

    for (int value : {100, 250, 300})
        bar->setValue(value);
    EXPECT_EQ(w->fc()->y(), -300);
    EXPECT_EQ(w->YScrollLast(), 300);

    // A window 100 points taller scrolls 100 points less; the form stays.
    w->show();
    w->resize(1280, 820);
    QApplication::processEvents();
    EXPECT_EQ(w->cnvScroll()->height(), 776);
    EXPECT_EQ(bar->maximum(), 1140);
    EXPECT_EQ(w->fc()->y(), -300);

    bar->setValue(10);
    const QPointF at(bar->width() - 5, 10);
    QWheelEvent down(at, bar->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(bar, &down);
    EXPECT_EQ(bar->value(), 10 + QApplication::wheelScrollLines());
    EXPECT_EQ(w->fc()->y(), -(10 + QApplication::wheelScrollLines()));
    bar->setValue(0);
    QWheelEvent up(at, bar->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                   Qt::NoScrollPhase, false);
    QApplication::sendEvent(bar, &up);
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(w->fc()->y(), 0);
}

// The regions of the paint events a widget receives.
class Paints : public QObject {
public:
    explicit Paints(QWidget* w) { w->installEventFilter(this); }
    QList<QRegion> regions;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            regions << static_cast<QPaintEvent*>(e)->region();
        return false;
    }
};

// The canvas lies above all of the wide scroll bar but its right-hand
// strip: a key in a scene line paints the line without drawing the bar
// beneath the canvas, and the strip, all of the bar that shows, is still
// drawn, also in a taller window.
TEST_F(FoolscapWindow, AKeyInASceneLinePaintsNothingOfTheScrollBarBeneathTheCanvas)
{
    AddIdea({.title = "Plan"}, true);
    databases.refreshAppState();
    wFoolscap* w = open();
    w->show();
    QApplication::processEvents();
    QScrollBar* bar = w->Scrollbar1();
    fcSceneField* line = w->fc()->FCFC(0);
    line->setFocus();
    QApplication::processEvents();
    Paints paints(bar);
    QTest::keyClick(line, Qt::Key_A);
    QApplication::processEvents();
    EXPECT_EQ(line->text(), QStringLiteral("a"));
    for (const QRegion& r : paints.regions)
        ADD_FAILURE() << "painted " << r.boundingRect().x() << "," << r.boundingRect().y() << " " << r.boundingRect().width() << "x" << r.boundingRect().height();

    for (int height : {720, 820}) {
        w->resize(1280, height);
        QApplication::processEvents();
        paints.regions.clear();
        bar->update();
        QApplication::processEvents();
        ASSERT_EQ(paints.regions.size(), 1) << height;
        EXPECT_EQ(paints.regions.first().boundingRect(), QRect(633, 0, 15, height - 44)) << height;
    }
}

// The form's backdrop repainted in part, as a key in a scene line above it
// has it, shows the pixels it shows when drawn whole: inside, near its
// rounded corners and on its border.
TEST(FoolscapBackdrop, APartRepaintedShowsWhatTheWholeShows)
{
    fcBackdrop backdrop;
    backdrop.resize(200, 120);
    auto drawn = [&backdrop](const QRegion& part) {
        QImage image(backdrop.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::red);
        backdrop.render(&image, part.boundingRect().topLeft(), part);
        return image;
    };
    const QImage whole = drawn(QRegion(backdrop.rect()));
    for (const QRect& part : {QRect(20, 30, 100, 22), QRect(8, 8, 184, 104), QRect(2, 2, 6, 6), QRect(0, 50, 30, 5),
                              QRect(150, 90, 50, 30)})
        EXPECT_EQ(drawn(QRegion(part)).copy(part), whole.copy(part))
            << part.x() << "," << part.y() << " " << part.width() << "x" << part.height();
}

TEST_F(FoolscapWindow, TheWheelOverAPopupOfTheFormChangesNoChoiceAndScrollsNothing)
{
    const qint64 idea = AddIdea({.title = "Plan", .external = 11, .internal = 21, .global = 0, .pov = {101, 201}},
                                true);
    databases.refreshAppState();
    wFoolscap* w = open();
    w->show();
    ctFoolscap* f = w->fc();
    QComboBox* popups[] = {f->popGenre(0), f->popGenre(1), f->povIDPerson(), f->povIDTense(),
                           f->ctChooseIdea1()->popIdea()};
    QList<int> shown;
    for (QComboBox* p : popups)
        shown << p->currentIndex();
    const QStringList before = TablesSnapshot({QStringLiteral("Idea"), QStringLiteral("Scenes")});

    for (QComboBox* p : popups)
        for (int notches : {-1, -2, 1})
            TurnWheel(p, notches);

    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(popups[i]->currentIndex(), shown.at(i)) << popups[i]->objectName().toStdString();
    EXPECT_EQ(TablesSnapshot({QStringLiteral("Idea"), QStringLiteral("Scenes")}), before);
    // Only the strip of the scroll bar takes the wheel: the form stays.
    EXPECT_EQ(w->Scrollbar1()->value(), 0);
    EXPECT_EQ(f->y(), 0);
    EXPECT_TRUE(messages->texts().isEmpty());
    TurnWheel(w->Scrollbar1(), -1);
    EXPECT_EQ(w->Scrollbar1()->value(), QApplication::wheelScrollLines());
    EXPECT_EQ(Column(QStringLiteral("Idea"), QStringLiteral("GenreIDExternal"), idea).toLongLong(), 11);
}

TEST_F(FoolscapWindow, EveryBoxAndEveryGridLineBringsItsExplanationAndTheCloseMarkEmptiesAllThreeKeys)
{
    AddIdea({.title = "Plan"}, true);
    databases.refreshAppState();
    wFoolscap* w = open();
    ctFoolscap* f = w->fc();
    for (const char* name : {"ContentGenre", "GenreExpectations", "POV", "WantNeed", "ControllingIdea",
                             "FiveCommandments", "BeginningHook", "MiddleBuildUp", "MiddleBreakDown", "EndingPayOff"}) {
        MouseEnters(f->groupBox(QString::fromLatin1(name)));
        EXPECT_EQ(w->ctHTML1()->fld(), QString::fromLatin1(name));
    }
    struct Line {
        int cell;
        const char* key;
    };
    for (const Line& line : {Line{4, "Q1FC"}, Line{5, "Q2FC"}, Line{12, "Q3FC"}, Line{19, "Q4FC"}}) {
        GiveFocus(f->FCFC(line.cell));
        EXPECT_EQ(w->ctHTML1()->fld(), QString::fromLatin1(line.key)) << line.cell;
        EXPECT_EQ(f->fld(), QString::fromLatin1(line.key));
        EXPECT_EQ(w->cnvScroll()->fld(), QString::fromLatin1(line.key));
    }
    // The label at the end of a row gives no key.
    MouseEnters(f->FCFCHelper(7));
    EXPECT_EQ(w->ctHTML1()->fld(), QStringLiteral("Q4FC"));

    MouseDownOn(w->ctHTML1()->lblClose());
    EXPECT_EQ(f->fld(), QString());
    EXPECT_EQ(w->cnvScroll()->fld(), QString());
    EXPECT_EQ(w->ctHTML1()->fld(), QString());
    EXPECT_TRUE(w->ctHTML1()->lblClose()->isHidden());

    // The next box brings an explanation again; a fixed help text keeps the
    // Beginning Hook box from changing the key.
    MouseEnters(f->groupBox(QStringLiteral("POV")));
    EXPECT_EQ(w->ctHTML1()->fld(), QStringLiteral("POV"));
    f->setHelpTextFixed(true);
    MouseEnters(f->groupBox(QStringLiteral("BeginningHook")));
    EXPECT_EQ(w->ctHTML1()->fld(), QStringLiteral("POV"));
    MouseEnters(f->groupBox(QStringLiteral("MiddleBuildUp")));
    EXPECT_EQ(w->ctHTML1()->fld(), QStringLiteral("MiddleBuildUp"));
}

TEST_F(FoolscapWindow, AFormOutsideACanvasOnlyKeepsItsKey)
{
    ctFoolscap form;
    form.setFld(QStringLiteral("POV"));
    EXPECT_EQ(form.fld(), QStringLiteral("POV"));
    form.setFld(QString());
    EXPECT_EQ(form.fld(), QString());
    form.Button1()->click(); // no canvas to ask: nothing happens
}

TEST_F(FoolscapWindow, TwoWindowsExplainAndScrollEachOnItsOwn)
{
    wFoolscap* first = open();
    wFoolscap* second = open();
    MouseEnters(first->fc()->groupBox(QStringLiteral("POV")));
    second->Scrollbar1()->setValue(500);
    EXPECT_EQ(first->ctHTML1()->fld(), QStringLiteral("POV"));
    EXPECT_EQ(second->ctHTML1()->fld(), QString());
    EXPECT_EQ(first->fc()->y(), 0);
    EXPECT_EQ(second->fc()->y(), -500);
}

} // namespace

namespace {

// Whether the control lies wholly inside the part of the form the canvas
// shows.
bool InSight(wFoolscap* w, QWidget* control)
{
    const QRect shown(QPoint(0, 0), w->cnvScroll()->size());
    const QRect at(control->mapTo(w->cnvScroll(), QPoint(0, 0)), control->size());
    return shown.contains(at);
}

TEST_F(FoolscapWindow, TabIntoALineOutOfSightScrollsItIntoSightAndTheScrollRulesHold)
{
    AddIdea({.title = "Plan"}, true);
    databases.refreshAppState();
    wFoolscap* w = open();
    GiveFocus(w->fc()->ctChooseIdea1()->taIdea());
    ASSERT_EQ(w->Scrollbar1()->value(), 0);
    ASSERT_TRUE(w->fc()->FCFC(0)->isEnabled());
    ASSERT_FALSE(InSight(w, w->fc()->FCFC(0)));

    // The whole ring, down to the print button and round to the top again.
    bool scrolled = false;
    QList<QWidget*> visited;
    for (int i = 0; i < 60; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        if (w->fc()->isAncestorOf(focus)) {
            EXPECT_TRUE(InSight(w, focus)) << focus->objectName().toStdString() << " at "
                                           << focus->mapTo(w->cnvScroll(), QPoint(0, 0)).y();
        }
        // The form stands where the scroll bar's value puts it.
        EXPECT_EQ(w->fc()->y(), -w->Scrollbar1()->value());
        EXPECT_EQ(w->YScrollLast(), w->Scrollbar1()->value());
        scrolled = scrolled || w->Scrollbar1()->value() > 0;
        visited << focus;
        if (focus == w->fc()->ctChooseIdea1()->taIdea())
            break;
    }
    EXPECT_TRUE(scrolled);
    EXPECT_TRUE(visited.contains(w->fc()->FCFC(19)));
    EXPECT_TRUE(visited.contains(w->fc()->Button1()));
    EXPECT_EQ(QApplication::focusWidget(), w->fc()->ctChooseIdea1()->taIdea());

    // A control already in sight moves nothing.
    w->Scrollbar1()->setValue(w->fc()->FCFC(0)->mapTo(w->fc(), QPoint(0, 0)).y() - 200);
    const int value = w->Scrollbar1()->value();
    GiveFocus(w->fc()->FCFC(0));
    EXPECT_EQ(w->Scrollbar1()->value(), value);
    QTest::keyClick(w->fc()->FCFC(0), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w->fc()->FCFC(1));
    EXPECT_EQ(w->Scrollbar1()->value(), value);
}

} // namespace
