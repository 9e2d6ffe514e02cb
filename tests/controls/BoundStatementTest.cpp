// The write of a bound control is one prepared statement of its own: each
// keystroke is committed before the next one is typed, and the statement
// follows the control's table, key column and column when they change, and
// a new connection when db is opened anew.

#include "ControlsFixture.h"
#include "WidgetDriver.h"
#include "qlnPopup.h"
#include "qlnTextArea.h"
#include "qlnTextfield.h"

#include "DisplayDataGuard.h"
#include "TableWriteLog.h"

#include <functional>
#include <memory>

namespace {

// A case's label as the name of its test.
template <class Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& info)
{
    std::string name = info.param.label;
    for (char& ch : name)
        if (ch == ' ')
            ch = '_';
    return name;
}

const ControlSpec kPremise[] = {{.name = "premise", .make = Make<qlnTextArea>, .rect = {0, 0, 200, 80}}};

class BoundStatement : public ControlsTest {
protected:
    // A form of one bound text area, on the premise of the idea.
    static std::unique_ptr<TestForm> PremiseForm(qint64 idea)
    {
        auto form = std::make_unique<TestForm>(kPremise);
        form->setCurrentProjectID(idea);
        return form;
    }

    qint64 Scene(const QString& caption, const QVariant& ideaId = {})
    {
        db.ExecuteSQL(QStringLiteral("INSERT INTO Scenes (caption, Idea_id) VALUES (?, ?)"), {caption, ideaId});
        return db.LastRowID();
    }
};

TEST_F(BoundStatement, EachKeystrokeIsCommittedBeforeTheNextOne)
{
    const qint64 id = Idea(QStringLiteral("t"));
    const std::unique_ptr<TestForm> form = PremiseForm(id);
    auto* area = form->get<qlnTextArea>("premise");

    // Another connection to the file sees only what is committed.
    Database reader;
    reader.setDatabaseFile(db.databaseFile());
    ASSERT_TRUE(reader.Connect());
    const auto stored = [&] {
        return reader.SelectSQL(QStringLiteral("SELECT premise FROM Idea WHERE id=?"), {id}).first().text(0);
    };
    QString typed;
    for (const QChar c : QStringLiteral("Once")) {
        TypeText(area, QString(c));
        typed += c;
        EXPECT_EQ(stored(), typed);
    }
    PressKey(area, Qt::Key_Backspace);
    EXPECT_EQ(stored(), QStringLiteral("Onc"));
}

// A typed key's write is begun as the text changes and runs while the text
// is laid out: what the area's signals start meanwhile may use the
// database, and TextChanged comes once the key is stored.
TEST_F(BoundStatement, WhatAKeysSignalsStartFindsTheDatabaseAsTheKeyLeavesIt)
{
    const qint64 id = Idea(QStringLiteral("t"));
    const std::unique_ptr<TestForm> form = PremiseForm(id);
    auto* area = form->get<qlnTextArea>("premise");
    QStringList storedAtTextChanged;
    QObject::connect(area, &qlnTextArea::TextChanged, [&] {
        storedAtTextChanged << Column(QStringLiteral("Idea"), QStringLiteral("premise"), id).toString();
    });
    int readsWhileLaidOut = 0;
    QObject::connect(area, &QPlainTextEdit::cursorPositionChanged, [&] {
        readsWhileLaidOut += int(db.SelectSQL(QStringLiteral("SELECT count(*) FROM Idea WHERE id=?"), {id})
                                     .first()
                                     .int64(0));
    });

    TypeText(area, QStringLiteral("ab"));
    PressKey(area, Qt::Key_Backspace);
    PressKey(area, Qt::Key_Return);
    EXPECT_EQ(storedAtTextChanged, (QStringList{QStringLiteral("a"), QStringLiteral("ab"), QStringLiteral("a"),
                                                QStringLiteral("a\n")}));
    EXPECT_GE(readsWhileLaidOut, 4);
    EXPECT_TRUE(messages->texts().isEmpty());
}

// Where the area's own change would write nothing, a key writes nothing.
struct SilentKeyCase {
    const char* label;
    std::function<std::function<void()>(qlnTextArea*)> hold; // returns the release
};

void PrintTo(const SilentKeyCase& c, std::ostream* os) { *os << c.label; }

class SilentKey : public BoundStatement, public ::testing::WithParamInterface<SilentKeyCase> {};

TEST_P(SilentKey, StoresNothing)
{
    const qint64 id = Idea(QStringLiteral("t"), QStringLiteral("premise"), QStringLiteral("kept"));
    const std::unique_ptr<TestForm> form = PremiseForm(id);
    auto* area = form->get<qlnTextArea>("premise");
    area->dbDisplayData();
    area->moveCursor(QTextCursor::End);
    TableWriteLog log;
    const std::function<void()> release = GetParam().hold(area);
    TypeText(area, QStringLiteral("x"));
    release();
    EXPECT_EQ(area->toPlainText(), QStringLiteral("keptx"));
    EXPECT_TRUE(log.writes().isEmpty());
    EXPECT_EQ(Column(QStringLiteral("Idea"), QStringLiteral("premise"), id).toString(), QStringLiteral("kept"));
    // The next key is stored as ever, with all of the text.
    TypeText(area, QStringLiteral("y"));
    EXPECT_EQ(Column(QStringLiteral("Idea"), QStringLiteral("premise"), id).toString(), QStringLiteral("keptxy"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SilentKey,
    ::testing::Values(SilentKeyCase{"signals blocked",
                                    [](qlnTextArea* a) -> std::function<void()> {
                                        a->blockSignals(true);
                                        return [a] { a->blockSignals(false); };
                                    }},
                      SilentKeyCase{"value put in by the program", [](qlnTextArea* a) -> std::function<void()> {
                                        auto guard = std::make_shared<DisplayDataGuard>(*a);
                                        return [guard]() mutable { guard.reset(); };
                                    }}),
    CaseName<SilentKeyCase>);


// A change to a control after its first write, and where its next write
// must land.
struct RebindCase {
    const char* label;
    std::function<void(qlnTextfield*)> change;
    const char* table;
    const char* column;
    bool onSecondRow; // the second row of the case, not the first
};

void PrintTo(const RebindCase& c, std::ostream* os) { *os << c.label; }

class Rebinding : public BoundStatement, public ::testing::WithParamInterface<RebindCase> {};

TEST_P(Rebinding, TheNextKeystrokeWritesWhereTheControlNowPoints)
{
    const RebindCase c = GetParam();
    // The scene the form works on, a scene whose Idea_id holds that
    // scene's key, and an avatar.
    const qint64 scene = Scene(QStringLiteral("first"));
    const qint64 other = Scene(QStringLiteral("second"), scene);
    db.ExecuteSQL(QStringLiteral("INSERT INTO Avatar (Idea_id) VALUES (NULL)"));
    const qint64 avatar = db.LastRowID();

    const ControlSpec spec[] = {
        {.name = "caption", .make = Make<qlnTextfield>, .rect = {0, 0, 200, 22}, .table = "Scenes"}};
    TestForm form(spec);
    form.setCurrentSceneID(scene);
    form.setCurrentAvatarID(avatar);
    auto* field = form.get<qlnTextfield>("caption");
    if (QLatin1String(c.column) == QLatin1String("idOrigin"))
        field->setObjectName(QStringLiteral("idOrigin"));
    TypeText(field, QStringLiteral("1"));

    c.change(field);
    TableWriteLog log;
    TypeText(field, QStringLiteral("2"));

    const QList<LoggedWrite> writes = log.writes();
    ASSERT_EQ(writes.size(), 1) << c.label;
    EXPECT_EQ(writes.first().table, QLatin1String(c.table)) << c.label;
    EXPECT_EQ(writes.first().column, QLatin1String(c.column)) << c.label;
    const qint64 row = QLatin1String(c.table) == QLatin1String("Avatar") ? avatar : (c.onSecondRow ? other : scene);
    EXPECT_EQ(writes.first().id, row) << c.label;
    EXPECT_EQ(writes.first().value.toString(), QStringLiteral("12")) << c.label;
    EXPECT_TRUE(messages->texts().isEmpty()) << c.label;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Rebinding,
    ::testing::Values(
        RebindCase{"nothing changes", [](qlnTextfield*) {}, "Scenes", "caption", false},
        RebindCase{"another column", [](qlnTextfield* f) { f->setObjectName(QStringLiteral("fcresolution")); },
                   "Scenes", "fcresolution", false},
        RebindCase{"another key column", [](qlnTextfield* f) { f->setQlnIDFldName(QStringLiteral("Idea_id")); },
                   "Scenes", "caption", true},
        RebindCase{"another table", [](qlnTextfield* f) { f->setQlnTable(QStringLiteral("Avatar")); }, "Avatar",
                   "idOrigin", false},
        RebindCase{"db opened anew",
                   [](qlnTextfield*) {
                       const QString file = db.databaseFile();
                       db = Database();
                       db.setDatabaseFile(file);
                       ASSERT_TRUE(db.Connect());
                   },
                   "Scenes", "caption", false}),
    CaseName<RebindCase>);

TEST_F(BoundStatement, APopupWritesTheColumnItIsNowBoundTo)
{
    const qint64 id = Idea(QStringLiteral("t"));
    const ControlSpec spec[] = {{.name = "popPerson", .make = Make<qlnPopup>, .rect = {0, 0, 200, 22},
                                 .text = "-- Please select --\nFirst\nSecond", .table = "Idea",
                                 .field = "povIDPerson"}};
    TestForm form(spec);
    FormBuilder::RunOpening(&form);
    form.setCurrentProjectID(id);
    auto* popup = form.get<qlnPopup>("popPerson");
    popup->setCurrentIndex(1);
    popup->setQlnFldName(QStringLiteral("povIDTense"));
    TableWriteLog log;
    popup->setCurrentIndex(2);
    EXPECT_EQ(log.valuesSet(QStringLiteral("Idea"), QStringLiteral("povIDTense")), (QList<QVariant>{2}));
    EXPECT_TRUE(log.valuesSet(QStringLiteral("Idea"), QStringLiteral("povIDPerson")).isEmpty());
    EXPECT_EQ(Column(QStringLiteral("Idea"), QStringLiteral("povIDPerson"), id).toLongLong(), 1);
}

} // namespace
