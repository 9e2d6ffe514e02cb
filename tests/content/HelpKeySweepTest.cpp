// Every explanation a writer can call up in a tool window is shipped.
//
// Each tile of the start window is pressed as the writer presses it; every
// window that opens is swept: the mouse enters every control and the control
// gets the focus, every page of every tab panel is shown, and every choice a
// popup, a radio group or a list offers is made (and a list's selection
// cleared again), because some keys only come with a choice: the plot turn's
// category, the style with its medium, the synthesis formula, an archetype's
// characteristic. Every key that reaches the window's explanation panel, or
// that a form of the window raises, must have a page: a dictionary key its
// shipped entry with a caption and a content, a row key its row, a ready
// page its text up to the end.
//
// Each tile opens its own tool's window, one window a press; the logo opens
// none.

#include "Database.h"
#include "FormBuilder.h"
#include "Globals.h"
#include "ImageViewer.h"
#include "MyFunctions.h"
#include "RadioGroup.h"
#include "RecordingMessageService.h"
#include "RecordingPrintService.h"
#include "TestEnvironment.h"
#include "UrlOpener.h"
#include "WidgetDriver.h"
#include "ctHTML.h"
#include "wStart.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QItemSelectionModel>
#include <QMap>
#include <QMetaMethod>
#include <QPointer>
#include <QSet>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>
#include <iostream>

namespace {

// Keeps every key a help source raises.
class KeyCollector : public QObject {
    Q_OBJECT

public:
    QSet<QString> keys;

    // Listens to the GetHelp(QString) of every object of the window that
    // has one: forms, the canvas that carries a form, embedded pieces.
    void listenTo(QWidget* window)
    {
        const int slot = metaObject()->indexOfSlot("Key(QString)");
        QList<QObject*> objects = window->findChildren<QObject*>();
        objects.prepend(window);
        for (QObject* o : objects) {
            const int signal = o->metaObject()->indexOfSignal("GetHelp(QString)");
            if (signal >= 0)
                QObject::connect(o, o->metaObject()->method(signal), this, metaObject()->method(slot));
        }
    }

public slots:
    void Key(const QString& key) { keys.insert(key); }
};

// Whether the widget lies in the explanation panel (pointing at the panel
// asks for no key).
bool InPanel(const QWidget* w)
{
    for (; w; w = w->parentWidget())
        if (qobject_cast<const ctHTML*>(w))
            return true;
    return false;
}

// The tab panels among the widget's ancestors, innermost first.
QList<QTabWidget*> TabPanelsAround(QWidget* w)
{
    QList<QTabWidget*> out;
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (auto* t = qobject_cast<QTabWidget*>(p))
            out << t;
    return out;
}

class Sweep {
public:
    explicit Sweep(QWidget* window)
        : m_window(window)
        , m_panels(window->findChildren<ctHTML*>())
    {
        m_collector.listenTo(window);
        note();
    }

    QSet<QString> keys() const
    {
        QSet<QString> all = m_keys;
        all.unite(m_collector.keys);
        return all;
    }

    void run()
    {
        pointAtArea(m_window);
        makeChoices(m_window);
    }

private:
    void note()
    {
        for (ctHTML* p : m_panels)
            m_keys.insert(p->fld());
    }

    void point(QWidget* w)
    {
        MouseEnters(w);
        note();
        if (w->focusPolicy() != Qt::NoFocus && w->isEnabled()) {
            GiveFocus(w);
            note();
        }
        MouseLeaves(w);
    }

    // Every visible control of the area, and every page of each tab panel
    // in it with the controls and choices of that page.
    void pointAtArea(QWidget* area)
    {
        for (QObject* child : area->children()) {
            auto* w = qobject_cast<QWidget*>(child);
            if (!w || !w->isVisible() || InPanel(w))
                continue;
            if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
                showEveryPage(tabs);
                continue;
            }
            point(w);
            pointAtArea(w);
        }
    }

    void showEveryPage(QTabWidget* tabs)
    {
        point(tabs);
        const int shown = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            note();
            MouseEnters(tabs);
            note();
            pointAtArea(tabs->widget(i));
            // A choice can fill a popup that comes before it: twice.
            makeChoices(tabs->widget(i));
            makeChoices(tabs->widget(i));
        }
        tabs->setCurrentIndex(shown);
        note();
    }

    // After a choice, the tab panels around the control are asked again for
    // the key of the page they show, and the control itself is entered.
    void afterChoice(QWidget* control)
    {
        note();
        MouseEnters(control);
        note();
        for (QTabWidget* t : TabPanelsAround(control)) {
            MouseEnters(t);
            note();
        }
    }

    void makeChoices(QWidget* area)
    {
        for (QWidget* w : area->findChildren<QWidget*>()) {
            if (!w->isVisible() || !w->isEnabled() || InPanel(w))
                continue;
            if (auto* popup = qobject_cast<QComboBox*>(w)) {
                for (int i = 0; i < popup->count(); ++i) {
                    popup->setCurrentIndex(i);
                    afterChoice(popup);
                }
            } else if (auto* group = qobject_cast<RadioGroup*>(w)) {
                for (int i = 0; i < group->count(); ++i) {
                    group->setSelectedIndex(i);
                    afterChoice(group);
                }
            } else if (auto* list = qobject_cast<QAbstractItemView*>(w); list && list->model()
                                                                           && list->selectionModel()) {
                const int rows = list->model()->rowCount();
                for (int i = 0; i < rows; ++i) {
                    list->setCurrentIndex(list->model()->index(i, 0));
                    afterChoice(list);
                }
                if (rows > 0) {
                    list->clearSelection();
                    afterChoice(list);
                }
            }
        }
    }

    QWidget* m_window;
    QList<ctHTML*> m_panels;
    KeyCollector m_collector;
    QSet<QString> m_keys;
};

// What is wrong with the page of a key; empty when it has one.
QString PageFault(const QString& key)
{
    static const QString separator = QStringLiteral("||");
    if (key.startsWith(QStringLiteral("html") + separator)) {
        const QString page = key.mid(6);
        if (page.trimmed().isEmpty())
            return QStringLiteral("an empty page");
        // The panel shows a ready page only up to a further separator.
        if (page.contains(separator))
            return QStringLiteral("a page cut short at a \"||\" in its text");
        return QString();
    }
    if (key.contains(separator)) {
        const QStringList parts = key.split(separator);
        const QString table = parts.value(1);
        static const QStringList tables{QStringLiteral("CharacterGoal"), QStringLiteral("CharacterArchetype"),
                                        QStringLiteral("CharacterMethodology")};
        if (!tables.contains(table))
            return QStringLiteral("a table the panel has no pages for");
        bool isNumber = false;
        const qint64 id = parts.value(0).toLongLong(&isNumber);
        if (!isNumber)
            return QStringLiteral("no row id");
        // The header row of a popup stands for no row and shows the empty page.
        if (id != 0 && CountRows(table, QStringLiteral("id = ?"), {id}) != 1)
            return QStringLiteral("no shipped row");
        return QString();
    }
    const DbRowSet entry = db.SelectSQL(
        QStringLiteral("SELECT caption, content FROM Dictionary WHERE fldName = ?"), {key});
    if (entry.isEmpty())
        return QStringLiteral("no shipped dictionary entry");
    if (entry.rowCount() > 1)
        return QStringLiteral("more than one shipped dictionary entry");
    if (entry.first().text(0).trimmed().isEmpty())
        return QStringLiteral("an entry without a caption");
    if (entry.first().text(1).trimmed().isEmpty())
        return QStringLiteral("an entry without a content");
    return QString();
}

// The windows that a press on the tile opens, each held by a guard:
// closing one deletes the top-level pieces it owns (popups, menus), which
// the application lists among its windows too.
QList<QPointer<QWidget>> OpenedBy(QWidget* tile)
{
    const QList<QWidget*> before = QApplication::topLevelWidgets();
    MouseDownOn(tile);
    QApplication::processEvents();
    QList<QPointer<QWidget>> opened;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (!before.contains(window) && window->isVisible())
            opened << window;
    return opened;
}

class HelpKeySweep : public ::testing::Test {
protected:
    HelpKeySweep()
    {
        if (!Funcs)
            Funcs = std::make_unique<MyFunctions>();
        m_previousOpener = setUrlOpener([](const QUrl&) {});
        addWritersRows();
        databases.refreshAppState();
        // A dialog that a choice opens is closed again, so the sweep goes
        // on; the test names it.
        QObject::connect(&m_modalGuard, &QTimer::timeout, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                dialogs << QString::fromLatin1(modal->metaObject()->className());
                if (auto* dialog = qobject_cast<QDialog*>(modal))
                    dialog->done(QDialog::Rejected);
                else
                    modal->close();
            }
        });
        m_modalGuard.start(20);
    }

    ~HelpKeySweep() override
    {
        m_modalGuard.stop();
        for (QWidget* w : QApplication::topLevelWidgets())
            w->deleteLater();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        setUrlOpener(m_previousOpener);
    }

    // A scene with a plot turn, an avatar and a trope scene with a trope,
    // so that every list has a row to choose and to let go.
    static void addWritersRows()
    {
        const qint64 idea = db.SelectSQL(QStringLiteral("SELECT id FROM Idea WHERE currentproject = 1")).first().int64(0);
        db.ExecuteSQL(QStringLiteral("INSERT INTO Scenes (Idea_id, caption, Quadrants_id, FiveCommandments_id, "
                                     "isFoolscap) VALUES (?, 'The lamp lights itself', 1, 1, 0)"),
                      {idea});
        const qint64 scene = db.LastRowID();
        db.ExecuteSQL(QStringLiteral("UPDATE Scenes SET idOrigin = id WHERE id = ?"), {scene});
        db.ExecuteSQL(QStringLiteral("INSERT INTO TPPC (Scenes_id, tppccategory, tppcevent) "
                                     "VALUES (?, 2, 'A ship answers')"),
                      {scene});
        db.ExecuteSQL(QStringLiteral("INSERT INTO Avatar (Idea_id, AvatarName, AvatarAge, AvatarWant, "
                                     "AvatarRole_id, AvatarSex_id) VALUES (?, 'Mara Venn', '34', 'To leave', "
                                     "(SELECT min(id) FROM AvatarRole), (SELECT min(id) FROM AvatarSex))"),
                      {idea});
        const qint64 avatar = db.LastRowID();
        db.ExecuteSQL(QStringLiteral("UPDATE Avatar SET idOrigin = id WHERE id = ?"), {avatar});
        db.ExecuteSQL(QStringLiteral("INSERT INTO AvatarArchetype (Avatar_id, CharacterArchetype_id, category) "
                                     "SELECT ?, id, NULL FROM CharacterArchetype ORDER BY id LIMIT 1"),
                      {avatar});
        db.ExecuteSQL(QStringLiteral("INSERT INTO TropeScenes (scene, source, place, Sources_id) "
                                     "VALUES ('The locked-room confession', 'A novel', 'Chapter 3', 1)"));
        db.ExecuteSQL(QStringLiteral("INSERT INTO TropeTropes (TropeScenes_id, nr, trope) VALUES (?, 1, 'A lie')"),
                      {db.LastRowID()});
    }

    TestDatabases databases{true, true};
    ScopedMessageRecorder messages;
    ScopedPrintRecorder prints;
    QStringList dialogs;

private:
    UrlOpenerFunction m_previousOpener;
    QTimer m_modalGuard;
};

TEST_F(HelpKeySweep, EveryKeyThatAToolWindowRaisesHasItsShippedPage)
{
    // Not shown: a start window that is not shown asks no web site.
    auto* start = new wStart();
    QList<ImageViewer*> tiles = start->findChildren<ImageViewer*>();
    std::sort(tiles.begin(), tiles.end(), [](const QWidget* a, const QWidget* b) {
        return a->objectName().mid(11).toInt() < b->objectName().mid(11).toInt();
    });

    // The tool window each tile opens; the logo (ImageViewer10) opens none.
    const QMap<QString, QString> opens = {
        {"ImageViewer1", "wIdea"},
        {"ImageViewer2", "wGenre"},
        {"ImageViewer3", "wFoolscap"},
        {"ImageViewer4", "wPOP"},
        {"ImageViewer5", "wNarrativeDevice"},
        {"ImageViewer6", "wPointOfView"},
        {"ImageViewer7", "wSceneEventSynthesis"},
        {"ImageViewer8", "wFiveCommandments"},
        {"ImageViewer9", "wAvatarDevelopment"},
        {"ImageViewer10", ""},
        {"ImageViewer11", "wTropes"},
    };
    // Every tile is pressed, and only these.
    QStringList names;
    for (const ImageViewer* tile : tiles)
        names << tile->objectName();
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()), QSet<QString>(opens.keyBegin(), opens.keyEnd()));

    QMap<QString, QStringList> faults; // fault -> keys, with the window
    QStringList swept;
    for (ImageViewer* tile : tiles) {
        SCOPED_TRACE(tile->objectName().toStdString());
        const QList<QPointer<QWidget>> windows = OpenedBy(tile);
        QStringList opened;
        for (const QWidget* window : windows)
            opened << QString::fromLatin1(window->metaObject()->className());
        const QString expected = opens.value(tile->objectName());
        EXPECT_EQ(opened, expected.isEmpty() ? QStringList() : QStringList{expected});
        for (const QPointer<QWidget>& window : windows) {
            if (!window || !window->isVisible())
                continue;
            const QString name = QString::fromLatin1(window->metaObject()->className());
            SCOPED_TRACE(name.toStdString());
            swept << name;
            Sweep sweep(window);
            sweep.run();
            const QSet<QString> keys = sweep.keys();
            int raised = 0;
            for (const QString& key : keys) {
                if (key.isEmpty())
                    continue;
                ++raised;
                const QString fault = PageFault(key);
                if (!fault.isEmpty())
                    faults[fault] << name + QStringLiteral(": ") + key.left(80);
            }
            // A window that raised no key at all was not reached.
            EXPECT_GT(raised, 0) << name.toStdString() << " raised no help key";
            QPointer<QWidget> gone = window;
            window->close();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            delete gone.data();
        }
    }
    delete start;

    EXPECT_FALSE(swept.isEmpty());
    for (auto it = faults.cbegin(); it != faults.cend(); ++it) {
        QStringList keys = it.value();
        keys.sort();
        keys.removeDuplicates();
        ADD_FAILURE() << it.key().toStdString() << ":\n  " << keys.join(QStringLiteral("\n  ")).toStdString();
    }
    // Reading and storing met no failure on the shipped rows.
    QStringList failures;
    for (const QString& text : messages->texts())
        if (text.startsWith(QStringLiteral("Error: ")) || text.startsWith(QStringLiteral("DB Error: "))
            || text.startsWith(QStringLiteral("Ooops - I don't know this")))
            failures << text;
    failures.removeDuplicates();
    EXPECT_TRUE(failures.isEmpty()) << failures.join(QStringLiteral("\n")).toStdString();
    EXPECT_TRUE(dialogs.isEmpty()) << dialogs.join(QStringLiteral(", ")).toStdString();
    std::cout << "[ swept    ] " << swept.join(QStringLiteral(", ")).toStdString() << std::endl;
}

TEST_F(HelpKeySweep, TheWheelOverEveryPopupOfEveryToolWindowChangesNoChoiceAndStoresNothing)
{
    // Another idea for the choosers to move to.
    InsertIdea(QStringLiteral("The second idea"));
    QStringList tables;
    for (const DbRow& r : db.SelectSQL(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name "
                                                      "NOT LIKE 'sqlite_%' ORDER BY name")))
        tables << r.text(0);

    auto* start = new wStart();
    int turned = 0;
    for (ImageViewer* tile : start->findChildren<ImageViewer*>()) {
        for (const QPointer<QWidget>& window : OpenedBy(tile)) {
            if (!window || !window->isVisible())
                continue;
            const QString name = QString::fromLatin1(window->metaObject()->className());
            SCOPED_TRACE(name.toStdString());
            // A row of every list is chosen, so that the popups of a scene,
            // a plot turn, an avatar or a trope have a record to store into.
            for (auto* list : window->findChildren<QAbstractItemView*>())
                if (list->model() && list->selectionModel() && list->model()->rowCount() > 0
                    && !qobject_cast<QComboBox*>(list->parentWidget()) && list->isEnabled())
                    list->setCurrentIndex(list->model()->index(0, 0));
            QApplication::processEvents();
            messages->clear();
            const QStringList stored = TablesSnapshot(tables);
            QList<QComboBox*> popups = window->findChildren<QComboBox*>();
            QList<int> shown;
            for (QComboBox* popup : popups)
                shown << popup->currentIndex();
            for (QComboBox* popup : popups) {
                for (int notches : {-1, -3, 1, 3}) {
                    TurnWheel(popup, notches);
                    ++turned;
                }
            }
            for (int i = 0; i < popups.size(); ++i)
                EXPECT_EQ(popups.at(i)->currentIndex(), shown.at(i)) << popups.at(i)->objectName().toStdString();
            EXPECT_EQ(TablesSnapshot(tables), stored);
            EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join(QStringLiteral("\n")).toStdString();
            QPointer<QWidget> gone = window;
            window->close();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            delete gone.data();
        }
    }
    delete start;
    EXPECT_GT(turned, 0);
    EXPECT_TRUE(dialogs.isEmpty()) << dialogs.join(QStringLiteral(", ")).toStdString();
}

} // namespace

#include "HelpKeySweepTest.moc"
