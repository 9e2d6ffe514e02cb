// The mouse wheel over a popup: it changes no choice and stores nothing,
// takes no focus, and goes on to the popup's parent.

#include "ControlsFixture.h"
#include "WidgetDriver.h"
#include "ctChooseIdea.h"
#include "popValence.h"
#include "qlnPopup.h"

#include <QApplication>
#include <QComboBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

// Turns the wheel over the popups of a form and checks that index, focus and tables stay as they
// were while the event travels up to the parent. SetUp stores the records before it builds and
// fills the form, so the popups start on known rows. WheelCount then listens on the form for the
// turns that were passed on, and a scroll area shows their use. The last test turns the same wheel
// over a combo box outside any form, which does step, so the unchanged indexes elsewhere mean
// something.
const ControlSpec kForm[] = {
    {.name = "fcclimax", .make = Make<qlnPopup>, .rect = {10, 10, 200, 22},
     .text = "-- Please select --\nCausal\nCoincidental", .table = "Scenes"},
    {.name = "popPlain", .make = Make<QComboBox>, .rect = {10, 40, 200, 22}, .text = "One\nTwo\nThree"},
    {.name = "ExternalSource", .make = Make<popValence>, .rect = {10, 70, 200, 22}, .table = "Avatar",
     .field = "ExternalSourceEnabling", .index = 0},
    {.name = "ctChooseIdea1", .make = Make<ctChooseIdea>, .rect = {10, 100, 400, 60}},
};

// Counts the wheel events that reach the watched widget.
class WheelCount : public QObject {
public:
    explicit WheelCount(QWidget* watched) { watched->installEventFilter(this); }
    int count = 0;

protected:
    // Returning false lets the event go on to the watched widget, so counting does not alter its
    // delivery.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Wheel)
            ++count;
        return false;
    }
};

class WheelOverPopups : public ControlsTest {
protected:
    qint64 idea = Idea(QStringLiteral("First"));
    qint64 other = Idea(QStringLiteral("Second"));
    qint64 scene = 0;
    qint64 avatar = 0;
    std::unique_ptr<TestForm> form;

    void SetUp() override
    {
        db.ExecuteSQL(QStringLiteral("UPDATE Idea SET currentproject=1 WHERE id=?"), {idea});
        db.ExecuteSQL(QStringLiteral("INSERT INTO Scenes (Idea_id, caption, fcclimax) VALUES (?, 's', 1)"), {idea});
        scene = db.LastRowID();
        db.ExecuteSQL(QStringLiteral("INSERT INTO Avatar (Idea_id, AvatarName) VALUES (?, 'Mara')"), {idea});
        avatar = db.LastRowID();
        // The rows above were written by plain SQL, so the application state is refreshed before
        // the form is built on it.
        databases.refreshAppState();
        form = std::make_unique<TestForm>(kForm);
        form->setCurrentSceneID(scene);
        form->setCurrentAvatarID(avatar);
        FormBuilder::RunOpening(form.get());
        form->DisplayQLNData();
        // Set after the fill, so that the fill cannot replace it. Row 1 of three leaves a row on
        // either side, so a step in either direction would show.
        form->get<QComboBox>("popPlain")->setCurrentIndex(1);
        form->get<popValence>("ExternalSource", 0)->setCurrentIndex(1);
    }
};

TEST_F(WheelOverPopups, TurningItOverAnyPopupChangesNoChoiceStoresNothingAndReachesTheParent)
{
    // The chooser is not a combo box itself; popIdea() gives the one inside it.
    QComboBox* popups[] = {form->get<qlnPopup>("fcclimax"), form->get<QComboBox>("popPlain"),
                           form->get<popValence>("ExternalSource", 0),
                           form->get<ctChooseIdea>("ctChooseIdea1")->popIdea()};
    QList<int> before;
    for (QComboBox* p : popups)
        before << p->currentIndex();
    // Taken after SetUp made its selections, so anything those stored is part of the state to be
    // kept.
    const QStringList stored = TablesSnapshot({QStringLiteral("Idea"), QStringLiteral("Scenes"),
                                               QStringLiteral("Avatar")});
    WheelCount atForm(form.get());
    // The focus stays where it is: the wheel gives it to no popup.
    GiveFocus(popups[1]);
    ASSERT_EQ(QApplication::focusWidget(), popups[1]);

    int turns = 0;
    for (QComboBox* p : popups) {
        SCOPED_TRACE(p->objectName().toStdString());
        // The turns do not cancel out: a plain three-row box starting at row 1 would go to 2, stay
        // there, then return to 1 and end at 0.
        for (int notches : {-1, -2, 1, 2}) {
            TurnWheel(p, notches);
            ++turns;
        }
        EXPECT_EQ(QApplication::focusWidget(), popups[1]);
        // StrongFocus takes focus by Tab and click but not by wheel, whereas a QComboBox has
        // WheelFocus by default.
        EXPECT_EQ(p->focusPolicy(), Qt::StrongFocus);
    }
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(popups[i]->currentIndex(), before.at(i)) << popups[i]->objectName().toStdString();
    EXPECT_EQ(TablesSnapshot({QStringLiteral("Idea"), QStringLiteral("Scenes"), QStringLiteral("Avatar")}), stored);
    EXPECT_TRUE(messages->messages().isEmpty());
    // Every turn went on to the form (through the chooser for its popup).
    EXPECT_EQ(atForm.count, turns);
}

TEST_F(WheelOverPopups, AScrollAreaHoldingAPopupScrollsUnderTheWheelInsteadOfThePopup)
{
    QScrollArea area;
    area.resize(300, 120);
    // The content is 1200 high in an area of 120, so there is something to scroll. setWidget hands
    // it to the area, which deletes it.
    auto* content = new TestForm(kForm, {600, 1200});
    area.setWidget(content);
    content->setCurrentSceneID(scene);
    FormBuilder::RunOpening(content);
    content->DisplayQLNData();
    auto* climax = content->get<qlnPopup>("fcclimax");
    ASSERT_EQ(climax->currentIndex(), 1);
    area.show();

    TurnWheel(climax, -1);
    EXPECT_EQ(climax->currentIndex(), 1);
    EXPECT_GT(area.verticalScrollBar()->value(), 0);
    EXPECT_EQ(ColumnValue("Scenes", "fcclimax", scene).toLongLong(), 1);

    // Keys still choose, and store.
    GiveFocus(climax);
    // Only the wheel is held back: Down moves from row 1 to 2, and the header makes its tag 2 as
    // well.
    PressKey(climax, Qt::Key_Down);
    EXPECT_EQ(climax->currentIndex(), 2);
    EXPECT_EQ(ColumnValue("Scenes", "fcclimax", scene).toLongLong(), 2);
}

// popPlain is a QComboBox too, yet keeps its row, so the guard comes with the form and not with
// the class. Here one notch of -1 moves row 1 to 2.
TEST_F(WheelOverPopups, APopupMadeOutsideTheFormsWouldStepUnderTheSameWheel)
{
    // The driver's wheel is the one that changes an unguarded popup.
    QWidget holder;
    auto* plain = new QComboBox(&holder);
    plain->addItems({QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three")});
    plain->setCurrentIndex(1);
    holder.show();
    TurnWheel(plain, -1);
    EXPECT_EQ(plain->currentIndex(), 2);
}

} // namespace
