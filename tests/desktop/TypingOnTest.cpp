// A writer typing on into a field whose write fails, on a real desktop with
// the program's own message boxes: the record deleted in another window, or
// the database refusing the write. The keys go through the X server to the
// window that has the keyboard, at a writer's pace, so that a box that took
// the keyboard would take them. Every key stays in the field, in order; one
// message tells the failure over the field's window, where the window
// manager shows it above that window, and stays open to be read, none of
// its buttons pressed; nothing is stored. He may type on in another window,
// close one, or press a button whose message must wait for his answer.

#include "Desktop.h"
#include "Globals.h"
#include "OpenWindows.h"
#include "ProcessUntil.h"
#include "ctFoolscap.h"
#include "ctPOP.h"
#include "fcSceneField.h"
#include "qlnTextArea.h"
#include "qlnTextfield.h"
#include "ctSceneData.h"
#include "ctSceneEventSynthesis.h"
#include "ctScenes.h"
#include "wFoolscap.h"
#include "wPOP.h"
#include "wSceneEventSynthesis.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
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

// Whether the box stands over the window on the screen, as the window
// manager holds them: the box belongs to the window, lies above it in the
// stack and within its frame, and the window, not the box, is active.
bool StandsOver(const QMessageBox* box, const QWidget* window)
{
    const QList<quint64> stack = StackingOrder();
    const qsizetype below = stack.indexOf(quint64(window->winId()));
    const qsizetype above = stack.indexOf(quint64(box->winId()));
    const QRect frame = FrameOnScreen(box);
    return TransientFor(box) == window->winId() && below >= 0 && above > below && !frame.isNull()
        && FrameOnScreen(window).contains(frame) && ActiveWindowOnScreen() == window->winId();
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
    EXPECT_TRUE(ProcessUntil([&] { return StandsOver(box, window); }, 5000))
        << "the box does not stand over " << window->windowTitle().toStdString() << ": box "
        << Describe(FrameOnScreen(box)) << ", window " << Describe(FrameOnScreen(window));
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
        newIdea(field.before);
        window = field.make();
        QWidget* input = field.find(window);
        window->show();
        bringForward(window, input);
        return input;
    }

    // A new current idea with the text in its POP's Reality and
    // double-factor question.
    void newIdea(const QString& popText)
    {
        db.ExecuteSQL(QStringLiteral("UPDATE Idea SET currentproject=0"));
        idea = InsertIdea(QStringLiteral("The Lighthouse"), true);
        db.ExecuteSQL(QStringLiteral("UPDATE Idea SET popReality=?, popDFPQuestion=? WHERE id=?"),
                      {popText, popText, idea});
        databases.refreshAppState();
    }

    // The writer brings the window forward, with the field's tab, and
    // clicks into the field: it holds the keyboard, the cursor at its end.
    static void bringForward(QWidget* window, QWidget* input)
    {
        for (QWidget* page = input; page->parentWidget(); page = page->parentWidget())
            if (auto* tabs = qobject_cast<QTabWidget*>(page->parentWidget()->parentWidget());
                tabs && tabs->indexOf(page) >= 0)
                tabs->setCurrentWidget(page);
        window->raise();
        window->activateWindow();
        EXPECT_TRUE(ProcessUntil([&] { return QApplication::activeWindow() == window; }, 5000))
            << "openbox gave " << window->windowTitle().toStdString() << " no focus";
        input->setFocus();
        if (auto* area = qobject_cast<QPlainTextEdit*>(input))
            area->moveCursor(QTextCursor::End);
        else
            qobject_cast<QLineEdit*>(input)->end(false);
        EXPECT_TRUE(ProcessUntil([&] { return input->hasFocus(); }, 5000));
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

TEST_F(TypingOn, InTwoWindowsOnADeletedIdeaIsToldOverTheWindowHeTypesIn)
{
    const Field& reality = kFields[0];
    const Field& line = kFields[2];
    newIdea(reality.before);
    QPointer<QWidget> pop = reality.make();
    QPointer<QWidget> foolscap = line.make();
    QWidget* area = reality.find(pop);
    QWidget* scene = line.find(foolscap);
    pop->show();
    foolscap->show();
    DeleteIdea(idea);
    const QStringList stored = TablesSnapshot(kTables);

    bringForward(pop, area);
    typeInto(area, QStringLiteral(" and"), kPace, QStringLiteral("x  and"));
    ExpectOneMessageOver(pop, QMessageBox::Warning, kGone, reality.goneExplanation);

    // He brings the Foolscap forward, over the POP and its message, and
    // types on in a line of it: he hears it there, above the Foolscap.
    bringForward(foolscap, scene);
    typeInto(scene, QStringLiteral("The lamp lights itself.."), kPace, QStringLiteral("The lamp lights itself.."));
    ExpectOneMessageOver(foolscap, QMessageBox::Warning, kGone, line.goneExplanation);

    // He closes the Foolscap, and its message with it; typing on in the POP
    // he hears it again.
    foolscap->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(foolscap.isNull());
    EXPECT_TRUE(OpenWindows<QMessageBox>().isEmpty());
    bringForward(pop, area);
    typeInto(area, QStringLiteral(" so"), kPace, QStringLiteral("x  and so"));
    ExpectOneMessageOver(pop, QMessageBox::Warning, kGone, reality.goneExplanation);
    EXPECT_EQ(TablesSnapshot(kTables), stored);
}

TEST_F(TypingOn, AButtonsMessageTakesThePlaceOfTheOneToldWhileTyping)
{
    newIdea(QString());
    db.ExecuteSQL(QStringLiteral("INSERT INTO Scenes (Idea_id, caption, Quadrants_id, FiveCommandments_id) "
                                 "VALUES (?, 'The lamp lights itself', 1, 1)"),
                  {idea});
    const qint64 scene = db.LastRowID();
    window = new wSceneEventSynthesis();
    ctSceneEventSynthesis* form = static_cast<wSceneEventSynthesis*>(window.data())->ctSceneEventSynthesis1();
    window->show();
    QTreeWidget* list = form->ctScenes1()->lbScenes();
    ASSERT_EQ(list->topLevelItemCount(), 1);
    list->setCurrentItem(list->topLevelItem(0));
    ASSERT_EQ(form->recordContext().CurrentSceneID, scene);
    bringForward(window, form->otsaction());

    // The five-commandments window deletes the scene; he types on.
    {
        ForeignKeysOn cascade(db);
        db.ExecuteSQL(QStringLiteral("DELETE FROM Scenes WHERE id=?"), {scene});
    }
    typeInto(form->otsaction(), QStringLiteral("She climbs"), kPace, QStringLiteral("She climbs"));
    ExpectOneMessageOver(window, QMessageBox::Warning, QStringLiteral("Ooops - this scene no longer exists!"),
                         QStringLiteral("It may have been deleted in another window. What you typed was not stored."));

    // He presses Update! on the scene's data: the message it opens waits for
    // his answer, and is the one message on the screen.
    form->tpSES()->setCurrentIndex(0);
    // What the screen held while the message waited: the boxes shown, and
    // the message's text and modality.
    QList<QMessageBox*> shownWithIt;
    QString itsText;
    Qt::WindowModality itsModality = Qt::NonModal;
    QTimer watch;
    watch.setInterval(50);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* modal = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!modal || !ProcessUntil([&] { return !FrameOnScreen(modal).isNull() && modal->isActiveWindow(); }, 5000))
            return;
        watch.stop();
        shownWithIt = OpenWindows<QMessageBox>();
        itsText = modal->text();
        itsModality = modal->windowModality();
        ClickOn(modal->buttons().first());
    });
    watch.start();
    ClickOn(form->ctSceneData1()->btnAction());
    EXPECT_TRUE(ProcessUntil([] { return !QApplication::activeModalWidget(); }, 10000));
    watch.stop();

    EXPECT_EQ(shownWithIt.size(), 1);
    EXPECT_EQ(itsModality, Qt::ApplicationModal);
    EXPECT_EQ(itsText, QStringLiteral("Ooops - this scene no longer exists!"));
    // Answered, it leaves the window as the press left it, with no message
    // over it.
    EXPECT_TRUE(ProcessUntil([] { return OpenWindows<QMessageBox>().isEmpty(); }, 5000));
    EXPECT_TRUE(ProcessUntil([&] { return QApplication::activeWindow() == window; }, 5000));
}

} // namespace
