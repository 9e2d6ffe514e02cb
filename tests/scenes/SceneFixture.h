#pragma once

// What the tests of the scene list, the scene editor, the scene-panel base
// and the plot-turn dialogs share: the databases built from the real SQL,
// the recorded boxes, rows put in and read back, and a small panel on the
// base as the two scene tools build theirs.

#include "FormBuilder.h"
#include "GlobalRoutines.h"
#include "InputHold.h"
#include "OpenWindows.h"
#include "Globals.h"
#include "QtPrinters.h"
#include "Quillnest.h"
#include "RecordingMessageService.h"
#include "TestEnvironment.h"
#include "ctChooseIdea.h"
#include "ctSceneData.h"
#include "ctScenePanel.h"
#include "ctScenes.h"
#include "qlnTextArea.h"
#include "qlnTextfield.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

#include <functional>
#include <memory>

// A scene tool's form reduced to what the base needs: the chooser, the
// list, the editor on a tab page, the print button, and two bound fields
// of the scene on another page. It records what the base hands it.
class TestScenePanel : public ctScenePanel {
public:
    TestScenePanel()
    {
        static const ControlSpec kControls[] = {
            {.name = "ctChooseIdea1", .make = Make<ctChooseIdea>, .rect = {0, 0, 400, 144}},
            {.name = "bntPrintSES", .make = Make<QPushButton>, .rect = {600, 0, 150, 20}, .text = "Print"},
            {.name = "ctScenes1", .make = Make<ctScenes>, .rect = {0, 241, 764, 151},
             .anchors = AnchorLeft | AnchorTop | AnchorBottom},
            {.name = "tpTest", .make = Make<QTabWidget>, .rect = {0, 400, 764, 240}},
            {.name = "tabSceneData", .make = Make<QWidget>, .parent = "tpTest", .text = "Scene data"},
            {.name = "ctSceneData1", .make = Make<ctSceneData>, .parent = "tabSceneData", .rect = {20, 440, 684, 166}},
            {.name = "tabFields", .make = Make<QWidget>, .parent = "tpTest", .text = "Fields"},
            {.name = "fcincitingincident", .make = Make<qlnTextfield>, .parent = "tabFields",
             .rect = {20, 440, 400, 22}, .table = "Scenes"},
            {.name = "fcresolution", .make = Make<qlnTextArea>, .parent = "tabFields", .rect = {20, 470, 400, 60},
             .table = "Scenes"},
        };
        FormBuilder::Build(this, {764, 680}, kControls);
        JoinScenePieces();
    }

    qlnTextfield* incident() const { return Control<qlnTextfield>(this, QStringLiteral("fcincitingincident")); }
    qlnTextArea* resolution() const { return Control<qlnTextArea>(this, QStringLiteral("fcresolution")); }

    QList<qint64> rowsLoaded;     // LoadSceneRow, the row's id
    QList<qint64> scenesLoaded;   // SceneLoaded, the form's scene then
    std::function<void()> duringLoad; // run in LoadSceneRow
    bool yieldBeforeFill = false; // SceneLoaded yields before the fill, as a tool's own steps may

protected:
    void LoadSceneRow(const DbRow& row) override
    {
        rowsLoaded << row.int64("id");
        if (duringLoad)
            duringLoad();
    }
    void SceneLoaded() override
    {
        scenesLoaded << id();
        if (yieldBeforeFill)
            InputHold::Yield();
        ctScenePanel::SceneLoaded();
    }
};

struct SceneRows {
    static qint64 AddIdea(const QString& title, bool current = false) { return InsertIdea(title, current); }
    // A scene as any writer may leave it; idOrigin its own id unless given.
    static qint64 AddScene(qint64 idea, const QString& caption, qint64 quadrant, qint64 commandment,
                           bool foolscap = false, QVariant id = QVariant())
    {
        db.ExecuteSQL(QStringLiteral("INSERT INTO Scenes (id, Idea_id, caption, Quadrants_id, FiveCommandments_id, "
                                     "isFoolscap) VALUES (?, ?, ?, ?, ?, ?)"),
                      {id, idea, caption, quadrant, commandment, foolscap ? 1 : 0});
        const qint64 made = db.LastRowID();
        db.ExecuteSQL(QStringLiteral("UPDATE Scenes SET idOrigin=? WHERE id=?"), {made, made});
        return made;
    }
    static qint64 AddTPPC(qint64 scene, qint64 category, const QString& event = QString(),
                          const QVariant& tphow = QVariant())
    {
        db.ExecuteSQL(
            QStringLiteral("INSERT INTO TPPC (Scenes_id, tppccategory, tppcevent, tphow) VALUES (?, ?, ?, ?)"),
            {scene, category, event, tphow});
        return db.LastRowID();
    }
    // Every scene as "caption:quadrant-commandment:isFoolscap:origin:idea" by
    // id: origin "own" when idOrigin is the row's id, idea "mine" for the
    // given idea.
    static QStringList ScenesTable(qint64 mine)
    {
        QStringList out;
        for (const DbRow& r : db.SelectSQL(QStringLiteral(
                 "SELECT caption, Quadrants_id, FiveCommandments_id, isFoolscap, idOrigin = id AS own, Idea_id "
                 "FROM Scenes ORDER BY id")))
            out << QStringLiteral("%1:%2-%3:%4:%5:%6")
                       .arg(r.text(0), r.text(1), r.text(2), r.text(3), r.int64(4) ? QStringLiteral("own")
                                                                                  : QStringLiteral("other"),
                            r.int64(5) == mine ? QStringLiteral("mine") : QStringLiteral("other"));
        return out;
    }
    static bool ForeignKeysEnforced()
    {
        return db.SelectSQL(QStringLiteral("PRAGMA foreign_keys")).first().int64(0) == 1;
    }
    // The captions of a list's rows with their marks: "1-3 caption ✓".
    static QStringList Rows(const QTreeWidget* list) { return TreeRows(list); }
};

class SceneTest : public ::testing::Test, public SceneRows {
protected:
    TestDatabases databases;
    ScopedMessageRecorder messages;
};

// A panel opened on a current idea, as its window opens it.
class PanelTest : public SceneTest {
protected:
    qint64 idea = 0;
    std::unique_ptr<TestScenePanel> panel;
    QStringList keys; // every GetHelp of the panel

    void SetUp() override
    {
        idea = AddIdea(QStringLiteral("The idea"), true);
        databases.refreshAppState();
    }

    void open() { panel = open(keys); }
    static std::unique_ptr<TestScenePanel> open(QStringList& keys)
    {
        auto made = std::make_unique<TestScenePanel>();
        QObject::connect(made.get(), &ctScenePanel::GetHelp, [&keys](const QString& key) { keys << key; });
        FormBuilder::RunOpening(made.get());
        return made;
    }

    ctSceneData* editor() const { return panel->ctSceneData1(); }
    QTreeWidget* list() const { return panel->ctScenes1()->lbScenes(); }

    // The writer clicks the scene's row in the panel's list.
    static void Choose(TestScenePanel* p, qint64 scene)
    {
        QTreeWidget* lb = p->ctScenes1()->lbScenes();
        const qint64 row = ListBoxIndexOfRowTag(lb, scene);
        ASSERT_GE(row, 0) << "scene " << scene << " is not listed";
        lb->setCurrentItem(lb->topLevelItem(int(row)));
    }
    void choose(qint64 scene) { Choose(panel.get(), scene); }

    // The writer fills in the editor (popup rows by index: 0 the placeholder).
    static void Enter(ctSceneData* e, const QString& caption, int quadrant, int commandment, bool foolscap)
    {
        e->caption()->setText(caption);
        e->popQuadrant()->setCurrentIndex(quadrant);
        e->popCommandment()->setCurrentIndex(commandment);
        e->cbFoolscapScene()->setChecked(foolscap);
    }
    void enter(const QString& caption, int quadrant, int commandment, bool foolscap = false)
    {
        Enter(editor(), caption, quadrant, commandment, foolscap);
    }
    void press() { editor()->btnAction()->click(); }

    // What the editor shows: "caption|quadrant row|commandment row|ticked|button".
    QString shown() const
    {
        return QStringLiteral("%1|%2|%3|%4|%5")
            .arg(editor()->caption()->text())
            .arg(editor()->popQuadrant()->currentIndex())
            .arg(editor()->popCommandment()->currentIndex())
            .arg(editor()->cbFoolscapScene()->isChecked() ? 1 : 0)
            .arg(editor()->btnAction()->text());
    }
};
