// The writes made at every change, when the database refuses them: one box
// for the first failure of a run, none after it until a write stores again,
// and the writer's text stored whole by the first write that succeeds. The
// box goes over the window of the field whose write failed, and a run that
// reaches another window is told there too.

#include "ChangeWriteReporter.h"
#include "ControlsFixture.h"
#include "GlobalRoutines.h"
#include "WidgetDriver.h"
#include "WriteProtection.h"
#include "qlnRadioGroup.h"
#include "qlnTextArea.h"
#include "qlnTextfield.h"

#include <QRadioButton>

#include <functional>
#include <stdexcept>

namespace {

const ControlSpec kForm[] = {
    {.name = "premise", .make = Make<qlnTextArea>, .rect = {10, 10, 300, 80}},
    {.name = "title", .make = Make<qlnTextfield>, .rect = {10, 100, 300, 22}},
    {.name = "povPerson", .make = Make<qlnRadioGroup>, .rect = {10, 130, 200, 90}, .text = "First\nSecond\nThird"},
};

class ChangeWrites : public ControlsTest {
protected:
    qint64 id = Idea(QStringLiteral("t"));
    TestForm form{kForm};
    qlnTextArea* premise = form.get<qlnTextArea>("premise");
    qlnTextfield* title = form.get<qlnTextfield>("title");
    qlnRadioGroup* person = form.get<qlnRadioGroup>("povPerson");

    void SetUp() override
    {
        form.setCurrentProjectID(id);
        premise->dbDisplayData();
        title->dbDisplayData();
        person->dbDisplayData();
    }
    QString stored(const char* column) const { return Column("Idea", column, id).toString(); }
};

TEST_F(ChangeWrites, AFolderMadeReadOnlyWhileTypingShowsOneBoxAndTheNextStoredWriteKeepsTheWholeField)
{
    TypeText(premise, QStringLiteral("ab"));
    ASSERT_EQ(stored("premise"), QStringLiteral("ab"));

    {
        // The journal of the next write cannot be made in the folder.
        WriteProtection readOnly({databases.folder()});
        ASSERT_TRUE(WriteProtection::refusesWrites(databases.folder()));

        TypeText(premise, QStringLiteral("cd"));
        ASSERT_EQ(messages->texts().size(), 1);
        EXPECT_TRUE(messages->texts().first().startsWith(QStringLiteral("DB Error: ")));
        // Told while the writer types: the box takes none of his keys.
        EXPECT_FALSE(messages->messages().first().modal);
        // The run is the program's: other controls open no box either.
        TypeText(title, QStringLiteral("T"));
        person->button(2)->click();
        TypeText(premise, QStringLiteral("e"));
        EXPECT_EQ(messages->texts().size(), 1);

        EXPECT_EQ(premise->toPlainText(), QStringLiteral("abcde"));
        EXPECT_EQ(title->text(), QStringLiteral("tT"));
        EXPECT_EQ(person->SelectedIndex(), 2);
    }
    EXPECT_EQ(stored("premise"), QStringLiteral("ab"));
    EXPECT_EQ(stored("title"), QStringLiteral("t"));

    // The folder can be written again: the next key stores the whole field.
    TypeText(premise, QStringLiteral("f"));
    EXPECT_EQ(stored("premise"), QStringLiteral("abcdef"));
    TypeText(title, QStringLiteral("!"));
    EXPECT_EQ(stored("title"), QStringLiteral("tT!"));
    EXPECT_EQ(messages->texts().size(), 1);

    // A write stored, so the next failure is a new run and is told again.
    WriteProtection again({databases.folder()});
    TypeText(premise, QStringLiteral("g"));
    EXPECT_EQ(messages->texts().size(), 2);
}

TEST(ChangeWriteReporter, RunTellsTheStoreAndLetsOtherFailuresPass)
{
    ScopedMessageRecorder messages;
    ChangeWriteReporter::Succeeded();
    QWidget field;
    int runs = 0;
    auto fails = [&] {
        ++runs;
        throw DbError(QStringLiteral("database or disk is full"), 13);
    };

    EXPECT_FALSE(ChangeWriteReporter::Run(&field, fails));
    EXPECT_FALSE(ChangeWriteReporter::Run(&field, fails));
    EXPECT_TRUE(ChangeWriteReporter::Run(&field, [&] { ++runs; }));
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(messages->texts(), QStringList{QStringLiteral("DB Error: database or disk is full")});

    // A fault of the program is not a refused write: it reaches the caller
    // and tells nothing.
    EXPECT_THROW(ChangeWriteReporter::Run(&field, [] { throw std::logic_error("bug"); }), std::logic_error);
    EXPECT_EQ(messages->texts().size(), 1);
}

// Two windows on one idea, which a third window has deleted, and a window
// on another idea, whose writes store.
class RunInWindows : public ControlsTest {
protected:
    qint64 gone = Idea(QStringLiteral("gone"));
    qint64 kept = Idea(QStringLiteral("kept"));
    std::unique_ptr<TestForm> first = open(gone);
    std::unique_ptr<TestForm> second = open(gone);
    std::unique_ptr<TestForm> other = open(kept);

    void SetUp() override
    {
        ChangeWriteReporter::Succeeded();
        db.ExecuteSQL(QStringLiteral("DELETE FROM Idea WHERE id=?"), {gone});
    }
    static std::unique_ptr<TestForm> open(qint64 idea)
    {
        auto form = std::make_unique<TestForm>(kForm);
        form->setCurrentProjectID(idea);
        form->get<qlnTextArea>("premise")->dbDisplayData();
        return form;
    }
    static void typeIn(TestForm* form) { TypeText(form->get<qlnTextArea>("premise"), QStringLiteral("a")); }

    // The window each box told while typing went over, in order; every box
    // was told while typing, over a window.
    QList<QWidget*> toldOver()
    {
        QList<QWidget*> windows;
        for (const RecordedMessage& m : messages->messages()) {
            EXPECT_FALSE(m.modal) << m.text.toStdString();
            EXPECT_NE(m.over, nullptr) << m.text.toStdString();
            windows << m.over;
        }
        return windows;
    }
};

TEST_F(RunInWindows, IsToldOnceInEachWindowWhileItsMessageStandsThereAndAgainWhereItGoesOn)
{
    typeIn(first.get());
    typeIn(first.get());
    EXPECT_EQ(toldOver(), QList<QWidget*>{first.get()});

    // The writer goes on in the other window: he hears it there.
    typeIn(second.get());
    typeIn(second.get());
    EXPECT_EQ(toldOver(), (QList<QWidget*>{first.get(), second.get()}));

    // Back in the first window, where the message no longer stands.
    typeIn(first.get());
    EXPECT_EQ(toldOver(), (QList<QWidget*>{first.get(), second.get(), first.get()}));
    EXPECT_EQ(first->get<qlnTextArea>("premise")->toPlainText(), QStringLiteral("aaa"));
    EXPECT_EQ(second->get<qlnTextArea>("premise")->toPlainText(), QStringLiteral("aa"));
    EXPECT_EQ(messages->texts().first(), QStringLiteral("Ooops - this idea no longer exists!"));
}

TEST_F(RunInWindows, AFieldInsideAWindowTellsOverThatWindow)
{
    // The form in a window of its own making, as a tool window holds it.
    QWidget window;
    first->setParent(&window);
    typeIn(first.get());
    EXPECT_EQ(toldOver(), QList<QWidget*>{&window});

    // A failed write reported by the field itself goes there too.
    ChangeWriteReporter::Succeeded();
    ChangeWriteReporter::Failed(first->get<qlnTextfield>("title"), DbError(QStringLiteral("disk I/O error"), 10));
    EXPECT_EQ(toldOver(), (QList<QWidget*>{&window, &window}));
    EXPECT_EQ(messages->texts().last(), QStringLiteral("DB Error: disk I/O error"));
    first->setParent(nullptr);
}

struct RunEnd {
    const char* name;
    // Ends the run that the first window has heard of; the first window
    // stays open.
    std::function<void(std::unique_ptr<TestForm>& second, TestForm* other)> end;
};

void PrintTo(const RunEnd& c, std::ostream* os) { *os << c.name; }

class RunEnds : public RunInWindows, public ::testing::WithParamInterface<RunEnd> {};

TEST_P(RunEnds, SoThatTheNextFailureIsToldAgain)
{
    typeIn(first.get());
    ASSERT_EQ(toldOver().size(), 1);

    GetParam().end(second, other.get());
    typeIn(first.get());
    typeIn(first.get());

    // A box told over a window that is gone now stands over none: left out.
    QList<QWidget*> told;
    for (const RecordedMessage& m : messages->messages())
        if (!m.modal && m.over)
            told << m.over;
    EXPECT_EQ(told, (QList<QWidget*>{first.get(), first.get()}));
}

INSTANTIATE_TEST_SUITE_P(
    , RunEnds,
    ::testing::Values(RunEnd{"AWriteThatStores",
                             [](std::unique_ptr<TestForm>&, TestForm* other) {
                                 TypeText(other->get<qlnTextArea>("premise"), QStringLiteral("stored"));
                             }},
                      // A box after a button press: the writer has answered
                      // it before he types on.
                      RunEnd{"AModalMessage",
                             [](std::unique_ptr<TestForm>&, TestForm*) {
                                 MsgBox(QStringLiteral("Please choose a category before entering details."));
                             }},
                      RunEnd{"AFileDialog",
                             [](std::unique_ptr<TestForm>&, TestForm*) {
                                 Messages().saveFile(FileDialogRequest{});
                             }},
                      // The run goes on in the second window, told there;
                      // the message goes with that window, and the first
                      // window, told before, is told again.
                      RunEnd{"TheWindowClosed",
                             [](std::unique_ptr<TestForm>& second, TestForm*) {
                                 TypeText(second->get<qlnTextArea>("premise"), QStringLiteral("a"));
                                 second.reset();
                             }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
