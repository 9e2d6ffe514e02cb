// The writes made at every change, when the database refuses them: one box
// for the first failure of a run, none after it until a write stores again,
// and the writer's text stored whole by the first write that succeeds.

#include "ChangeWriteReporter.h"
#include "ControlsFixture.h"
#include "WidgetDriver.h"
#include "WriteProtection.h"
#include "qlnRadioGroup.h"
#include "qlnTextArea.h"
#include "qlnTextfield.h"

#include <QRadioButton>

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
    int runs = 0;
    auto fails = [&] {
        ++runs;
        throw DbError(QStringLiteral("database or disk is full"), 13);
    };

    EXPECT_FALSE(ChangeWriteReporter::Run(fails));
    EXPECT_FALSE(ChangeWriteReporter::Run(fails));
    EXPECT_TRUE(ChangeWriteReporter::Run([&] { ++runs; }));
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(messages->texts(), QStringList{QStringLiteral("DB Error: database or disk is full")});

    // A fault of the program is not a refused write: it reaches the caller
    // and tells nothing.
    EXPECT_THROW(ChangeWriteReporter::Run([] { throw std::logic_error("bug"); }), std::logic_error);
    EXPECT_EQ(messages->texts().size(), 1);
}

} // namespace
