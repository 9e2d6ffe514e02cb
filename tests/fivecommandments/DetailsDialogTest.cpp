// The details of a plot turn: the dialog of its category on the form's
// plot turn, what the form shows when it closes, and the hand-over to the
// other dialog after a switch of the category inside a dialog.

#include "FiveCommandmentsFixture.h"
#include "dlgPC.h"
#include "dlgTP.h"
#include "qlnMouseLabel.h"

#include <QElapsedTimer>
#include <QPushButton>

namespace {

class DetailsDialog : public PlotTurnTabTest {
protected:

    // The dialogs that opened, in order: "dlgPC:event shown".
    QStringList opened;

    // Each dialog that opens is recorded, then handled by the next step;
    // a step ends with the dialog closed, and the steps after it wait for
    // the next dialog.
    void whenDialogsOpen(QList<std::function<void(dlgTPPC*)>> steps)
    {
        if (steps.isEmpty()) {
            // A dialog nobody waits for is closed again and told.
            WhenModalOpens(
                [](QWidget* d) {
                    Unexpected() << d->objectName();
                    d->close();
                },
                kWatchMs);
            return;
        }
        WhenModalOpens([this, steps](QWidget* w) mutable {
            auto* dialog = qobject_cast<dlgTPPC*>(w);
            ASSERT_NE(dialog, nullptr);
            opened << dialog->objectName() + QLatin1Char(':') + dialog->tppcevent()->text();
            steps.takeFirst()(dialog);
            whenDialogsOpen(steps);
        });
    }
    static void CloseWithMark(dlgTPPC* d) { MouseDownOn(d->lblClose()); }
    // Runs the event loop until the condition holds (at most for the
    // time), so that the timer's dialog can open.
    static void Wait(int ms, const std::function<bool()>& done = [] { return false; })
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < ms && !done())
            QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    // Longer than the timer and the watch for unexpected dialogs.
    static void WaitPastTheTimer() { Wait(kWatchMs + 50); }
    static constexpr int kWatchMs = 200;
    static QStringList& Unexpected()
    {
        static QStringList names;
        return names;
    }
    void TearDown() override
    {
        WaitPastTheTimer();
        EXPECT_TRUE(Unexpected().isEmpty()) << Unexpected().join(QLatin1Char(' ')).toStdString();
        Unexpected().clear();
    }
};

TEST_F(DetailsDialog, OpensTheDialogOfTheCategoryOnTheFormsPlotTurnAndShowsWhatItStored)
{
    const qint64 pc = AddTPPC(scene, 1, QStringLiteral("rain"));
    const qint64 tp = AddTPPC(scene, 2, QStringLiteral("flood"));
    form->ShowTPPC();
    for (const qint64 t : {pc, tp}) {
        choosePlotTurn(t);
        // Another window made another plot turn current meanwhile.
        AppState->CurrentTPPCId = t == pc ? tp : pc;
        whenDialogsOpen({[](dlgTPPC* d) {
            TypeText(d->tppcevent(), QStringLiteral("!"));
            CloseWithMark(d);
        }});
        form->btnTPPCDetails()->click();
        WaitPastTheTimer();
    }
    EXPECT_EQ(opened, (QStringList{"dlgPC:rain", "dlgTP:flood"}));
    EXPECT_EQ(TPPCColumn(QStringLiteral("tppcevent"), pc), QStringLiteral("rain!"));
    EXPECT_EQ(TPPCColumn(QStringLiteral("tppcevent"), tp), QStringLiteral("flood!"));
    // The list is refilled and the plot turn selected again.
    EXPECT_EQ(listed(), (QStringList{"rain!|PC", "flood!|TP"}));
    EXPECT_EQ(group(), QStringLiteral("flood!|2|Update|1|1|1"));
    EXPECT_EQ(form->TPPCCategoryID(), 2);
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(DetailsDialog, APlotTurnWithoutACategoryOpensNoDialog)
{
    const qint64 t = AddTPPC(scene, 0, QStringLiteral("unsorted"));
    form->ShowTPPC();
    choosePlotTurn(t);
    ASSERT_FALSE(form->btnTPPCDetails()->isHidden());
    whenDialogsOpen({});
    form->btnTPPCDetails()->click();
    EXPECT_EQ(messages->texts(), QStringList{"Please choose a category before entering details."});
}

TEST_F(DetailsDialog, ASwitchOfTheCategoryHandsThePlotTurnToTheOtherDialogAfterTheTimer)
{
    const qint64 t = AddTPPC(scene, 1, QStringLiteral("rain"));
    AddTPPC(scene, 1, QStringLiteral("wind"));
    form->ShowTPPC();
    choosePlotTurn(t);
    QList<int> shownByForm; // the form's category when each next dialog opens
    whenDialogsOpen({
        [](dlgTPPC* d) { d->tppccategory()->setCurrentIndex(dlgTPPC::TurningPoint); },
        [&](dlgTPPC* d) {
            shownByForm << form->tppccategory()->currentIndex();
            d->tppccategory()->setCurrentIndex(dlgTPPC::ProgressiveComplication);
        },
        [&](dlgTPPC* d) {
            shownByForm << form->tppccategory()->currentIndex();
            // The placeholder keeps the dialog open; the mark then closes it.
            d->tppccategory()->setCurrentIndex(dlgTPPC::NoCategory);
            CloseWithMark(d);
        },
    });
    form->btnTPPCDetails()->click();
    Wait(3000, [&] { return opened.size() == 3 && !form->TPPCTimer()->isActive(); });
    WaitPastTheTimer();

    EXPECT_EQ(opened, (QStringList{"dlgPC:rain", "dlgTP:rain", "dlgPC:rain"}));
    EXPECT_EQ(shownByForm, (QList<int>{2, 1}));
    EXPECT_EQ(TPPCColumn(QStringLiteral("tppccategory"), t).toLongLong(), 1);
    EXPECT_EQ(listed(), (QStringList{"rain|PC", "wind|PC"}));
    EXPECT_EQ(group(), QStringLiteral("rain|1|Update|1|1|0"));
    EXPECT_FALSE(form->TPPCTimer()->isActive());
}

TEST_F(DetailsDialog, APlotTurnGoneWhileItsDialogWasOpenLeavesTheListWithoutASelection)
{
    const qint64 t = AddTPPC(scene, 1, QStringLiteral("rain"));
    form->ShowTPPC();
    choosePlotTurn(t);
    whenDialogsOpen({[t](dlgTPPC* d) {
        db.ExecuteSQL(QStringLiteral("DELETE FROM TPPC WHERE id=?"), {t});
        CloseWithMark(d);
    }});
    form->btnTPPCDetails()->click();
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_EQ(group(), QStringLiteral("rain|1|Update|1|1|-1"));
}

} // namespace
