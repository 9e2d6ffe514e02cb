// The column binding of the text controls: fill, write, the value-setting
// guard, the key check and its messages.

#include "ControlsFixture.h"
#include "DisplayDataGuard.h"
#include "Errors.h"
#include "WidgetDriver.h"
#include "qlnLabel.h"
#include "qlnTextArea.h"
#include "qlnTextfield.h"

#include "SignalCount.h"

namespace {

// Controls without a .table are bound to Idea and follow the form's project ID; the last two are
// bound to Scenes and follow CurrentSceneID instead. That lets one form cover both a row that
// exists and a scene that is not set.
const ControlSpec kForm[] = {
    {.name = "premise", .make = Make<qlnTextArea>, .rect = {10, 10, 300, 80}},
    {.name = "storyPassion", .make = Make<qlnTextArea>, .rect = {10, 100, 300, 80}, .hint = "Your passion"},
    {.name = "title", .make = Make<qlnTextfield>, .rect = {10, 190, 300, 22}},
    {.name = "whatif", .make = Make<qlnLabel>, .rect = {10, 220, 300, 22}},
    {.name = "fcresolution", .make = Make<qlnTextArea>, .rect = {320, 10, 250, 80}, .hint = "Resolve", .table = "Scenes"},
    {.name = "caption", .make = Make<qlnTextfield>, .rect = {320, 100, 250, 22}, .table = "Scenes"},
};

// Unlike a fixture with a ready row, this one leaves the form without a key: each test that needs
// a row creates it and calls setCurrentProjectID() itself. `form` must stay above the pointers,
// which are fetched from it during construction.
class TextControls : public ControlsTest {
protected:
    TestForm form{kForm};
    qlnTextArea* premise = form.get<qlnTextArea>("premise");
    qlnTextArea* passion = form.get<qlnTextArea>("storyPassion");
    qlnTextfield* title = form.get<qlnTextfield>("title");
    qlnLabel* whatif = form.get<qlnLabel>("whatif");
    qlnTextArea* resolution = form.get<qlnTextArea>("fcresolution");
    qlnTextfield* caption = form.get<qlnTextfield>("caption");
};

TEST_F(TextControls, FillShowsTheColumnOfTheFormsRowAndWritesNothing)
{
    // A second row with a different premise, created first, so a fill that ignored the form's key
    // could show "not this one".
    Idea(QStringLiteral("other"), QStringLiteral("premise"), QStringLiteral("not this one"));
    const qint64 id = Idea(QStringLiteral("Seven"), QStringLiteral("premise"), QStringLiteral("A premise"));
    form.setCurrentProjectID(id);
    TableWriteLog log;
    SignalCount changed(premise, &qlnTextArea::TextChanged);

    premise->dbDisplayData();
    title->dbDisplayData();

    EXPECT_EQ(premise->toPlainText(), QStringLiteral("A premise"));
    EXPECT_EQ(title->text(), QStringLiteral("Seven"));
    // A fill does raise TextChanged, once, although it writes nothing; handlers of that signal
    // therefore run for fills as well as for edits.
    EXPECT_EQ(changed.count(), 1);
    // The flag marks a fill in progress. If it stayed set afterwards, the writer's next edit would
    // be taken for part of the fill and not stored.
    EXPECT_FALSE(premise->displayData());
    EXPECT_FALSE(title->displayData());
    EXPECT_TRUE(log.writes().isEmpty());
}

TEST_F(TextControls, EveryKeystrokeWritesTheWholeTextWithOneUpdateOfTheRow)
{
    const qint64 id = Idea(QStringLiteral("t"));
    form.setCurrentProjectID(id);
    premise->dbDisplayData();
    TableWriteLog log;

    TypeText(premise, QStringLiteral("ab"));
    // The title was not filled, so its field starts empty although the row holds "t"; that is why
    // the writes are "x" and "xy" and not "tx" and "txy".
    TypeText(title, QStringLiteral("xy"));

    EXPECT_EQ(log.valuesSet("Idea", "premise"), (QList<QVariant>{"a", "ab"}));
    // The same id twice, once per keystroke: each write touches the form's row and no other.
    EXPECT_EQ(log.rowsUpdated("Idea", "premise"), (QList<qint64>{id, id}));
    EXPECT_EQ(log.valuesSet("Idea", "title"), (QList<QVariant>{"x", "xy"}));
    for (const LoggedWrite& w : log.writes())
        EXPECT_EQ(w.op, QStringLiteral("UPDATE"));
    // Two letters in each of two controls make four writes, so no keystroke causes a second
    // statement.
    EXPECT_EQ(log.writes().size(), 4);
}

TEST_F(TextControls, AOneLineFieldHoldsATextLongerThanQtsLimitAndAnEditAtItsEndKeepsItWhole)
{
    // 40003 characters, more than the 32767 a QLineEdit accepts by default. With that limit the
    // fill would cut the text, and the next keystroke would store the shortened title over the
    // full one.
    const QString longTitle = QString(40000, QLatin1Char('w')) + QStringLiteral("end");
    const qint64 id = Idea(longTitle);
    form.setCurrentProjectID(id);

    title->dbDisplayData();
    EXPECT_EQ(title->text(), longTitle);
    // Puts the cursor behind the last character, so that "!" is appended to the long text.
    PressKey(title, Qt::Key_End);
    TypeText(title, QStringLiteral("!"));

    EXPECT_EQ(Column("Idea", "title", id).toString(), longTitle + QStringLiteral("!"));
}

TEST_F(TextControls, DeletingTheLastCharacterWritesTheEmptyTextNotNull)
{
    const qint64 id = Idea(QStringLiteral("t"), QStringLiteral("premise"), QStringLiteral("x"));
    form.setCurrentProjectID(id);
    premise->dbDisplayData();
    premise->moveCursor(QTextCursor::End);

    PressKey(premise, Qt::Key_Backspace);

    const QVariant stored = Column("Idea", "premise", id);
    // An invalid QVariant also converts to an empty string, so the comparison below could not tell
    // a missing value from an empty text without this check.
    EXPECT_TRUE(stored.isValid());
    EXPECT_EQ(stored.toString(), QString());
}

TEST_F(TextControls, TheFormsChangeHandlerSeesTheStoredValue)
{
    const qint64 id = Idea(QStringLiteral("t"));
    form.setCurrentProjectID(id);
    QStringList seen;
    // The handler reads the column back while the signal is being delivered. Seeing "q" there
    // proves that the write comes before TextChanged, an order that handlers querying the database
    // depend on.
    QObject::connect(premise, &qlnTextArea::TextChanged, [&] { seen << Column("Idea", "premise", id).toString(); });

    TypeText(premise, QStringLiteral("q"));

    EXPECT_EQ(seen, QStringList{"q"});
}

TEST_F(TextControls, AFillThatChangesNothingLeavesTheWritersNextChangeToBeWritten)
{
    const qint64 id = Idea(QStringLiteral("same"));
    form.setCurrentProjectID(id);
    title->dbDisplayData();
    TableWriteLog log;

    // The second fill puts in the text already shown: QLineEdit raises no
    // change for it, and nothing may stay set to swallow the next edit.
    title->dbDisplayData();
    TypeText(title, QStringLiteral("!"));

    // If the second fill had left its flag set, the "!" would have been swallowed and this list
    // would be empty.
    EXPECT_EQ(log.valuesSet("Idea", "title"), QList<QVariant>{"same!"});
}

TEST_F(TextControls, EmptyOrNullColumnRaisesNoDataOnce)
{
    // Each round has its own row and its own counter, so the expected count of one applies to each
    // kind of value separately.
    for (const QVariant& value : {QVariant(QString()), QVariant()}) {
        const qint64 id = Idea(QStringLiteral("t"), QStringLiteral("premise"), value);
        form.setCurrentProjectID(id);
        premise->setPlainText(QString());
        SignalCount noData(premise, &qlnTextArea::NoData);
        premise->dbDisplayData();
        EXPECT_EQ(noData.count(), 1);
        EXPECT_FALSE(premise->displayData());
    }
}

TEST_F(TextControls, ATemplatePutInUnderTheGuardIsStoredOnlyWithTheWritersFirstKeystroke)
{
    const qint64 id = Idea(QStringLiteral("t"));
    form.setCurrentProjectID(id);
    QObject::connect(premise, &qlnTextArea::NoData, [this] {
        // Holding the guard around the assignment makes it count as display and not as an edit.
        // Without it the template would be stored as soon as an empty row was shown.
        DisplayDataGuard guard(*premise);
        premise->setPlainText(QStringLiteral("Template"));
    });
    TableWriteLog log;

    premise->dbDisplayData();
    EXPECT_EQ(premise->toPlainText(), QStringLiteral("Template"));
    EXPECT_TRUE(log.writes().isEmpty());

    // Makes the keystroke land behind the template, giving "Template!". The first edit stores the
    // whole text of the field, so the template enters the column along with it.
    premise->moveCursor(QTextCursor::End);
    TypeText(premise, QStringLiteral("!"));
    EXPECT_EQ(log.valuesSet("Idea", "premise"), QList<QVariant>{"Template!"});
}

TEST_F(TextControls, AssignmentsByCodeAreWritten)
{
    const qint64 id = Idea(QStringLiteral("t"));
    form.setCurrentProjectID(id);

    // The unguarded counterpart of the template test: the same call, made without a
    // DisplayDataGuard, is stored at once and needs no fill beforehand.
    premise->setPlainText(QStringLiteral("from a button"));

    EXPECT_EQ(Column("Idea", "premise", id).toString(), QStringLiteral("from a button"));
}

TEST_F(TextControls, ClearFieldEmptiesWithoutWriting)
{
    const qint64 id = Idea(QStringLiteral("t"), QStringLiteral("premise"), QStringLiteral("kept"));
    form.setCurrentProjectID(id);
    premise->dbDisplayData();
    title->dbDisplayData();
    // The row has no whatif text to fill in, so the label is given some by hand; otherwise
    // clearing it would prove nothing.
    whatif->setText(QStringLiteral("shown"));
    TableWriteLog log;

    premise->ClearField();
    title->ClearField();
    whatif->ClearField();

    EXPECT_TRUE(premise->toPlainText().isEmpty());
    EXPECT_TRUE(title->text().isEmpty());
    EXPECT_TRUE(whatif->text().isEmpty());
    // Clearing must also leave the flag down, or the first edit after a ClearField() would go
    // unstored.
    EXPECT_FALSE(premise->displayData());
    EXPECT_TRUE(log.writes().isEmpty());
}

TEST_F(TextControls, LabelShowsItsColumnAndRaisesNoDataWhenEmpty)
{
    const qint64 id = Idea(QStringLiteral("t"), QStringLiteral("whatif"), QStringLiteral("<b>What</b> if"));
    form.setCurrentProjectID(id);
    whatif->dbDisplayData();
    EXPECT_EQ(whatif->text(), QStringLiteral("<b>What</b> if"));
    // A QLabel left to detect the format would render the tags as bold type; plain text shows them
    // as the characters the writer entered.
    EXPECT_EQ(whatif->textFormat(), Qt::PlainText);

    form.setCurrentProjectID(Idea(QStringLiteral("empty")));
    SignalCount noData(whatif, &qlnLabel::NoData);
    whatif->dbDisplayData();
    EXPECT_EQ(noData.count(), 1);
}

TEST_F(TextControls, WithNoCurrentSceneFieldsKeepTheirTextAndTheTextAreaQueriesAndShowsItsHint)
{
    // Takes the key away from the two Scenes controls. They react differently: the one-line field
    // skips the fill, keeping its text and raising no NoData, while the area goes through with it,
    // finds nothing and shows its hint.
    form.recordContext().CurrentSceneID = 0;
    caption->setText(QStringLiteral("kept"));
    SignalCount fieldNoData(caption, &qlnTextfield::NoData);
    SignalCount areaNoData(resolution, &qlnTextArea::NoData);
    TableWriteLog log;

    caption->dbDisplayData();
    resolution->dbDisplayData();
    EXPECT_EQ(caption->text(), QStringLiteral("kept"));
    EXPECT_EQ(fieldNoData.count(), 0);
    EXPECT_EQ(areaNoData.count(), 1);
    EXPECT_TRUE(resolution->isEmptyField());
    EXPECT_EQ(resolution->toPlainText(), QStringLiteral("Resolve"));

    TypeText(caption, QStringLiteral("z"));
    // Focus takes the hint out first, so the typed "z" stands alone in the area.
    GiveFocus(resolution);
    TypeText(resolution, QStringLiteral("z"));
    EXPECT_EQ(resolution->toPlainText(), QStringLiteral("z"));
    EXPECT_TRUE(log.writes().isEmpty());
    // A key of zero is an ordinary state and not a broken binding, so it passes without a message,
    // unlike the cases of BrokenBinding.
    EXPECT_TRUE(messages->texts().isEmpty());
}

// A table and key column to force onto the controls, and the start of the message expected for
// them; the control's name is appended to that start.
struct BindingCase {
    const char* table;
    const char* idField;
    const char* message;
};

class BrokenBinding : public TextControls, public ::testing::WithParamInterface<BindingCase> {};

TEST_P(BrokenBinding, IsReportedAtEveryFillAndEveryKeystrokeAndNothingIsStored)
{
    const qint64 id = Idea(QStringLiteral("t"));
    form.setCurrentProjectID(id);
    // The list needs its type spelled out because the three pointers have different types. The
    // cast goes sideways from QWidget to qlnBinding, which works because these controls inherit
    // from both.
    for (QWidget* w : std::initializer_list<QWidget*>{premise, title, whatif}) {
        auto* b = dynamic_cast<qlnBinding*>(w);
        b->setQlnTable(QString::fromUtf8(GetParam().table));
        b->setQlnIDFldName(QString::fromUtf8(GetParam().idField));
    }
    TableWriteLog log;

    premise->dbDisplayData();
    title->dbDisplayData();
    whatif->dbDisplayData();
    TypeText(premise, QStringLiteral("a"));
    TypeText(title, QStringLiteral("a"));

    const QString message = QString::fromUtf8(GetParam().message);
    // Five messages in the order of the calls: three fills, then one keystroke in each of the two
    // editable controls. The label takes no typing and so appears once. Nothing is remembered
    // between attempts, so the same fault is reported again each time.
    EXPECT_EQ(messages->texts(), (QStringList{message + "premise", message + "title", message + "whatif",
                                              message + "premise", message + "title"}));
    EXPECT_TRUE(log.writes().isEmpty());
}

// The Genre case names both a table and a key column and still fails, because no id value is found
// for it; that is why its message differs from the other two.
INSTANTIATE_TEST_SUITE_P(Cases, BrokenBinding,
                         ::testing::Values(BindingCase{"Genre", "id", "Ooops - can't find the id-value: "},
                                           BindingCase{"Idea", "", "Ooops - there are db-informations missing: "},
                                           BindingCase{"", "id", "Ooops - there are db-informations missing: "}));

TEST_F(TextControls, DatabaseErrorsAreReportedAndTheTypedTextStays)
{
    const qint64 id = Idea(QStringLiteral("t"));
    // The control's name is the column it queries, so a name that Idea lacks makes both the fill
    // and the write fail in the database while the binding itself is complete.
    TestForm broken(std::vector<ControlSpec>{{.name = "nosuchcolumn", .make = Make<qlnTextArea>, .rect = {0, 0, 10, 10}}});
    broken.setCurrentProjectID(id);
    auto* area = broken.get<qlnTextArea>("nosuchcolumn");
    SignalCount noData(area, &qlnTextArea::NoData);

    area->dbDisplayData();
    // A query that fails still raises NoData, just as an empty column does, so a handler cannot
    // tell the two apart by the signal.
    EXPECT_EQ(noData.count(), 1);
    TypeText(area, QStringLiteral("k"));

    // One message from the fill and one from the keystroke, in that order. The first is compared
    // in full, the second only by its beginning.
    ASSERT_EQ(messages->texts().size(), 2);
    EXPECT_EQ(messages->texts().at(0), QStringLiteral("Error: no such column: nosuchcolumn"));
    EXPECT_TRUE(messages->texts().at(1).startsWith(QStringLiteral("DB Error: ")));
    EXPECT_EQ(area->toPlainText(), QStringLiteral("k"));
}

TEST_F(TextControls, TwoControlsOnOneColumnEachWriteTheirWholeTextTheLaterWins)
{
    const qint64 id = Idea(QStringLiteral("t"));
    // Both controls have the same name, so get() is told them apart by the requested type.
    TestForm twin(std::vector<ControlSpec>{{.name = "premise", .make = Make<qlnTextArea>, .rect = {0, 0, 10, 10}},
                                           {.name = "premise", .make = Make<qlnTextfield>, .rect = {0, 20, 10, 10}}});
    twin.setCurrentProjectID(id);
    TypeText(twin.get<qlnTextArea>("premise"), QStringLiteral("area"));
    // Neither control was filled and neither follows the other: the field does not know about
    // "area", so its own whole text, "f", replaces it in the column.
    TypeText(twin.get<qlnTextfield>("premise"), QStringLiteral("f"));
    EXPECT_EQ(Column("Idea", "premise", id).toString(), QStringLiteral("f"));
}

TEST(TextControlsOutsideAForm, AControlThatNoRecordContextHoldsRaisesMissingObject)
{
    TestDatabases databases;
    qlnTextfield orphan;
    // A name that is a real column elsewhere in these tests, so the exception comes from the
    // missing record context and not from an unknown field.
    orphan.setObjectName(QStringLiteral("title"));
    EXPECT_THROW(orphan.dbDisplayData(), MissingObject);
}

} // namespace
