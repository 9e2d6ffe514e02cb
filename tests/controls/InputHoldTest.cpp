// The writer's input while a form refills its fields for another record:
// it waits until the fill ends and then changes the new record's fields,
// so that no record gains another's text.

#include "ControlsFixture.h"
#include "InputHold.h"
#include "WidgetDriver.h"
#include "qlnRadioGroup.h"
#include "qlnTextArea.h"
#include "qlnTextfield.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTimer>

#include <functional>

namespace {

const ControlSpec kForm[] = {
    {.name = "storyTheme", .make = Make<qlnTextArea>, .rect = {0, 0, 300, 40}},
    {.name = "storyFlaw", .make = Make<qlnTextArea>, .rect = {0, 50, 300, 40}},
    {.name = "title", .make = Make<qlnTextfield>, .rect = {0, 100, 300, 22}},
    {.name = "povPerson", .make = Make<qlnRadioGroup>, .rect = {0, 130, 200, 80}, .text = "First\nSecond\nThird"},
};

// The writer clicks a radio button on its round mark.
void Click(QRadioButton* button)
{
    const QPointF mark(6, button->height() / 2.0);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, mark, button->mapToGlobal(mark), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(button, &event);
    }
}


class Refill : public ControlsTest {
protected:
    void SetUp() override
    {
        form.show();
        form.setCurrentProjectID(first);
        form.DisplayQLNData();
        // The form now moves to the second idea and refills its fields.
        form.setCurrentProjectID(second);
    }
    static qint64 Filled(const char* title, const char* theme, const char* flaw, int person)
    {
        const qint64 id = InsertIdea(QString::fromUtf8(title));
        db.ExecuteSQL(QStringLiteral("UPDATE Idea SET storyTheme=?, storyFlaw=?, povPerson=? WHERE id=?"),
                      {QString::fromUtf8(theme), QString::fromUtf8(flaw), person, id});
        return id;
    }
    // Runs the input at the first yield of the next fill, when only the
    // first field shows the new record yet.
    void DuringTheFill(std::function<void()> input)
    {
        QTimer::singleShot(0, &form, [this, input = std::move(input)] {
            flawAtInput = flaw->toPlainText();
            input();
        });
    }
    static QString Row(const char* column, qint64 id) { return Column("Idea", QString::fromUtf8(column), id).toString(); }

public:
    qint64 first = Filled("First idea", "theme one", "flaw one", 0);
    qint64 second = Filled("Second idea", "theme two", "flaw two", 1);
    TestForm form{kForm};
    qlnTextArea* flaw = form.get<qlnTextArea>("storyFlaw");
    qlnTextfield* title = form.get<qlnTextfield>("title");
    qlnRadioGroup* person = form.get<qlnRadioGroup>("povPerson");
    QString flawAtInput;
};

struct HeldInput {
    const char* how;
    std::function<void(Refill&)> input;
    const char* column;
    const char* secondAfter; // the second idea's column once the input has gone on
};

void PrintTo(const HeldInput& c, std::ostream* os) { *os << c.how; }

class HeldDuringTheFill : public Refill, public ::testing::WithParamInterface<HeldInput> {};

TEST_P(HeldDuringTheFill, WaitsForTheFillAndChangesOnlyTheNewRecord)
{
    const HeldInput& c = GetParam();
    const QString before = Row(c.column, second);
    DuringTheFill([this, &c] { c.input(*this); });

    form.DisplayQLNData();

    // The input came while the field still showed the first idea's text.
    EXPECT_EQ(flawAtInput, QStringLiteral("flaw one"));
    // It waits until the fill has ended ...
    EXPECT_EQ(Row(c.column, second), before);
    EXPECT_EQ(flaw->toPlainText(), QStringLiteral("flaw two"));
    QApplication::processEvents();

    // ... and then changes the refilled field of the second idea.
    EXPECT_EQ(Row(c.column, second), QString::fromUtf8(c.secondAfter));
    EXPECT_EQ(Row("storyFlaw", first), QStringLiteral("flaw one"));
    EXPECT_EQ(Row("title", first), QStringLiteral("First idea"));
    EXPECT_EQ(Row("povPerson", first), QStringLiteral("0"));
    EXPECT_EQ(Row("storyTheme", second), QStringLiteral("theme two"));
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, HeldDuringTheFill,
    ::testing::Values(
        HeldInput{"KeysInATextArea",
                  [](Refill& t) {
                      PressKey(t.flaw, Qt::Key_End, Qt::ControlModifier);
                      TypeText(t.flaw, QStringLiteral("!"));
                  },
                  "storyFlaw", "flaw two!"},
        HeldInput{"KeysInATextField", [](Refill& t) { TypeText(t.title, QStringLiteral("s")); }, "title",
                  "Second ideas"},
        HeldInput{"InputMethodText",
                  [](Refill& t) {
                      PressKey(t.flaw, Qt::Key_End, Qt::ControlModifier);
                      CommitText(t.flaw, QStringLiteral("\u00e9"));
                  },
                  "storyFlaw", "flaw two\u00e9"},
        HeldInput{"ADrop", [](Refill& t) { DropText(t.flaw->viewport(), QStringLiteral("new ")); }, "storyFlaw",
                  "new flaw two"},
        HeldInput{"AClickOnARadioButton", [](Refill& t) { Click(t.person->button(2)); }, "povPerson", "2"}),
    [](const auto& info) { return std::string(info.param.how); });

TEST_F(Refill, InputThatComesWhileHeldInputWaitsGoesOnAfterItInItsOrder)
{
    DuringTheFill([this] { TypeText(title, QStringLiteral("a")); });
    form.DisplayQLNData();
    // The writer goes on typing before the held key has been delivered.
    TypeText(title, QStringLiteral("b"));
    EXPECT_EQ(title->text(), QStringLiteral("Second idea"));
    QApplication::processEvents();
    EXPECT_EQ(title->text(), QStringLiteral("Second ideaab"));
    EXPECT_EQ(Row("title", second), QStringLiteral("Second ideaab"));
}

TEST_F(Refill, TheYieldStillRunsTimersAndLeavesOtherWindowsAlone)
{
    QLineEdit other;
    other.show();
    bool timerRan = false;
    DuringTheFill([&] {
        timerRan = true;
        TypeText(&other, QStringLiteral("o"));
        EXPECT_TRUE(InputHold::IsHeld(title));
        EXPECT_FALSE(InputHold::IsHeld(&other));
    });
    form.DisplayQLNData();
    EXPECT_TRUE(timerRan);
    EXPECT_EQ(other.text(), QStringLiteral("o"));
    EXPECT_FALSE(InputHold::IsHeld(title));
}

TEST_F(Refill, AClickDuringTheRadioGroupsOwnFillIsStoredAfterIt)
{
    // The group's fill yields after it selected the stored button.
    QTimer::singleShot(0, &form, [this] { Click(person->button(0)); });
    person->dbDisplayData();
    EXPECT_EQ(person->SelectedIndex(), 1);
    QApplication::processEvents();
    EXPECT_EQ(person->SelectedIndex(), 0);
    EXPECT_EQ(Row("povPerson", second), QStringLiteral("0"));
    EXPECT_EQ(Row("povPerson", first), QStringLiteral("0"));
}

TEST_F(Refill, AKeyAfterTheRecordMovedWithoutARefillIsStoredAtOnce)
{
    // Nothing refuses a write: a form may move its key and set its fields
    // itself, and expects the writer's next keystrokes stored.
    TypeText(title, QStringLiteral("x"));
    EXPECT_EQ(Row("title", second), QStringLiteral("First ideax"));
}

} // namespace
