// A writer typing on into a field whose write fails, on a real desktop with
// the program's own message boxes: the record deleted in another window, or
// the database refusing the write. The keys go through the X server to the
// window that has the keyboard, at a writer's pace, so that a box that took
// the keyboard would take them. Every key stays in the field, in order; one
// message tells the failure over the window and stays open to be read,
// none of its buttons pressed; nothing is stored.

#include "Desktop.h"
#include "Globals.h"
#include "OpenWindows.h"
#include "ProcessUntil.h"
#include "ctFoolscap.h"
#include "ctPOP.h"
#include "fcSceneField.h"
#include "qlnTextArea.h"
#include "qlnTextfield.h"
#include "wFoolscap.h"
#include "wPOP.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabWidget>
#include <QWindow>

#include <functional>

namespace {

// A writer's pace: keys 150 ms apart, time enough for a box to open and
// take the keyboard between two of them.
constexpr int kPace = 150;

const QString kGone = QStringLiteral("Ooops - this idea no longer exists!");
const QStringList kTables = {QStringLiteral("Idea"), QStringLiteral("Scenes")};

// A field of a tool window on the current idea.
struct Field {
    const char* what;
    // The idea's stored text before the window opens.
    QString before;
    // Makes the window; finds the field in it.
    std::function<QWidget*()> make;
    std::function<QWidget*(QWidget* window)> find;
    // The stored text of the field; invalid when the row is gone.
    std::function<QVariant(qint64 idea)> stored;
    // The message's explanation when the idea is gone.
    QString goneExplanation;
};

QVariant IdeaText(const char* column, qint64 idea) { return ColumnValue(QStringLiteral("Idea"), column, idea); }

const Field kFields[] = {
    {"a bound text area, the POP's Reality", QStringLiteral("x "),
     [] { return new wPOP(); },
     [](QWidget* w) -> QWidget* { return static_cast<wPOP*>(w)->ctPOP1()->popReality(); },
     [](qint64 idea) { return IdeaText("popReality", idea); },
     QStringLiteral("It may have been deleted in another window. What you typed was not stored.")},
    {"a bound one-line field, the POP's double-factor question", QStringLiteral("x "),
     [] { return new wPOP(); },
     [](QWidget* w) -> QWidget* { return static_cast<wPOP*>(w)->ctPOP1()->popDFPQuestion(); },
     [](qint64 idea) { return IdeaText("popDFPQuestion", idea); },
     QStringLiteral("It may have been deleted in another window. What you typed was not stored.")},
    {"a Foolscap line", QString(),
     [] { return new wFoolscap(); },
     [](QWidget* w) -> QWidget* { return static_cast<wFoolscap*>(w)->fc()->FCFC(0); },
     [](qint64 idea) {
         const DbRowSet rows = db.SelectSQL(QStringLiteral("SELECT caption FROM Scenes WHERE Idea_id=?"), {idea});
         return rows.isEmpty() ? QVariant() : rows.first().value(0);
     },
     QStringLiteral("It may have been deleted in another window. Your scene was not stored.")},
};

QString TextOf(const QWidget* field)
{
    if (const auto* area = qobject_cast<const QPlainTextEdit*>(field))
        return area->toPlainText();
    return qobject_cast<const QLineEdit*>(field)->text();
}

// The one message box shown, over the window, open and untouched, and the
// window still holding the keyboard.
void ExpectOneMessageOver(QWidget* window, QMessageBox::Icon icon, const QString& text, const QString& explanation)
{
    const QList<QMessageBox*> shown = OpenWindows<QMessageBox>();
    ASSERT_EQ(shown.size(), 1);
    QMessageBox* box = shown.first();
    EXPECT_EQ(box->icon(), icon);
    EXPECT_EQ(box->text(), text);
    EXPECT_EQ(box->informativeText(), explanation);
    ASSERT_EQ(box->buttons().size(), 1);
    EXPECT_EQ(box->buttons().first()->text(), QStringLiteral("OK"));
    EXPECT_EQ(box->clickedButton(), nullptr);
    EXPECT_EQ(box->windowModality(), Qt::NonModal);
    EXPECT_EQ(box->parentWidget(), window);
    EXPECT_EQ(QGuiApplication::focusWindow(), window->windowHandle());
}

void DeleteIdea(qint64 idea)
{
    ForeignKeysOn cascade(db);
    db.ExecuteSQL(QStringLiteral("DELETE FROM Idea WHERE id=?"), {idea});
}

// Every write into an idea or a scene raises "refused".
void RefuseWrites(bool refuse)
{
    const char* triggers[][2] = {{"refuse_idea", "UPDATE ON Idea"},
                                 {"refuse_scene", "UPDATE ON Scenes"},
                                 {"refuse_new_scene", "INSERT ON Scenes"}};
    for (const auto& [name, on] : triggers)
        db.ExecuteSQL(refuse ? QStringLiteral("CREATE TRIGGER %1 BEFORE %2 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                                   .arg(QLatin1String(name), QLatin1String(on))
                             : QStringLiteral("DROP TRIGGER %1").arg(QLatin1String(name)));
}

class TypingOn : public DesktopTest {
protected:
    // A new current idea with the field's text, the field's window open on
    // it, and the field holding the keyboard with the cursor at its end.
    QWidget* openOnNewIdea(const Field& field)
    {
        db.ExecuteSQL(QStringLiteral("UPDATE Idea SET currentproject=0"));
        idea = InsertIdea(QStringLiteral("The Lighthouse"), true);
        db.ExecuteSQL(QStringLiteral("UPDATE Idea SET popReality=?, popDFPQuestion=? WHERE id=?"),
                      {field.before, field.before, idea});
        databases.refreshAppState();
        window = field.make();
        QWidget* input = field.find(window);
        // The writer brings the field's tab forward.
        for (QWidget* page = input; page->parentWidget(); page = page->parentWidget())
            if (auto* tabs = qobject_cast<QTabWidget*>(page->parentWidget()->parentWidget());
                tabs && tabs->indexOf(page) >= 0)
                tabs->setCurrentWidget(page);
        window->show();
        window->activateWindow();
        EXPECT_TRUE(ProcessUntil([&] { return QApplication::activeWindow() == window; }, 5000))
            << "openbox gave the new window no focus";
        input->setFocus();
        if (auto* area = qobject_cast<QPlainTextEdit*>(input))
            area->moveCursor(QTextCursor::End);
        else
            qobject_cast<QLineEdit*>(input)->end(false);
        EXPECT_TRUE(ProcessUntil([&] { return input->hasFocus(); }, 5000));
        return input;
    }

    // Types the keys and waits until the field shows them.
    static void typeInto(const QWidget* input, const QString& keys, int pace, const QString& shown)
    {
        TypeKeys(keys, pace);
        EXPECT_TRUE(ProcessUntil([&] { return TextOf(input) == shown; }, 5000))
            << "the field shows \"" << TextOf(input).toStdString() << "\"";
    }

    // The writer types "S", which is stored; the failure comes; he types on
    // "he and" at his pace. Every key is in the field, nothing of the keys
    // after the failure is stored.
    QWidget* typeOnAfterTheFirstKey(const Field& field, const std::function<void()>& failure)
    {
        QWidget* input = openOnNewIdea(field);
        typeInto(input, QStringLiteral("S"), 0, field.before + QStringLiteral("S"));
        EXPECT_TRUE(ProcessUntil([&] { return field.stored(idea) == field.before + QStringLiteral("S"); }, 5000));

        failure();
        const QStringList beforeKeys = TablesSnapshot(kTables);
        typeInto(input, QStringLiteral("he and"), kPace, field.before + QStringLiteral("She and"));
        EXPECT_EQ(TablesSnapshot(kTables), beforeKeys);
        return input;
    }

    QPointer<QWidget> window;
    qint64 idea = 0;
};

TEST_F(TypingOn, IntoARecordDeletedElsewhereKeepsEveryKeyAndLeavesTheMessageOpen)
{
    for (const Field& field : kFields) {
        SCOPED_TRACE(field.what);
        typeOnAfterTheFirstKey(field, [this] { DeleteIdea(idea); });
        EXPECT_FALSE(field.stored(idea).isValid());
        ExpectOneMessageOver(window, QMessageBox::Warning, kGone, field.goneExplanation);
        delete window;
    }
}

TEST_F(TypingOn, AfterARefusedWriteKeepsEveryKeyAndTellsItOnce)
{
    for (const Field& field : kFields) {
        SCOPED_TRACE(field.what);
        typeOnAfterTheFirstKey(field, [] { RefuseWrites(true); });
        EXPECT_EQ(field.stored(idea), field.before + QStringLiteral("S"));
        ExpectOneMessageOver(window, QMessageBox::NoIcon, QStringLiteral("DB Error: refused"), QString());
        RefuseWrites(false);
        delete window;
    }
}

TEST_F(TypingOn, ANewFailureAfterAStoredKeyTakesTheOneMessageWhichTheMouseCloses)
{
    const Field& area = kFields[0];
    QWidget* input = typeOnAfterTheFirstKey(area, [] { RefuseWrites(true); });

    // The write stores again: the next key stores the whole text.
    RefuseWrites(false);
    typeInto(input, QStringLiteral("!"), 0, QStringLiteral("x She and!"));
    EXPECT_EQ(area.stored(idea), QStringLiteral("x She and!"));

    // A new run of failures is told again, in the one box.
    DeleteIdea(idea);
    typeInto(input, QStringLiteral("?"), 0, QStringLiteral("x She and!?"));
    ExpectOneMessageOver(window, QMessageBox::Warning, kGone, area.goneExplanation);

    // The writer clicks OK; the keyboard comes back to his field.
    const QList<QMessageBox*> shown = OpenWindows<QMessageBox>();
    ASSERT_EQ(shown.size(), 1);
    ClickOn(shown.first()->buttons().first());
    EXPECT_TRUE(ProcessUntil([] { return OpenWindows<QMessageBox>().isEmpty(); }, 5000));
    EXPECT_TRUE(ProcessUntil([&] { return QApplication::activeWindow() == window; }, 5000));
    typeInto(input, QStringLiteral("."), 0, QStringLiteral("x She and!?."));
}

} // namespace
