#pragma once

// What the idea editor's tests share: the databases built from the real
// SQL, the recorded boxes, a form opened as its window opens it, and small
// helpers to put rows in and to read the list and the tables.

#include "Clock.h"
#include "QtPrinters.h"
#include "FormBuilder.h"
#include "GlobalRoutines.h"
#include "MyFunctions.h"
#include "Globals.h"
#include "Quillnest.h"
#include "RecordingMessageService.h"
#include "TestEnvironment.h"
#include "TableWriteLog.h"
#include "ctIdea.h"
#include "ctLBIdeas.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QStringList>
#include <QTreeWidget>

#include <memory>

// Rows put in and read back by the tests.
struct IdeaRows {
    static qint64 AddIdea(const QString& title, const QString& whatif = QStringLiteral("w"),
                          const QString& created = QStringLiteral("2023-03-05 14:22:00"), bool current = false)
    {
        db.ExecuteSQL(QStringLiteral("INSERT INTO Idea (title, whatif, incitingincident, protagonist, created, "
                                     "modified, currentproject) VALUES (?, ?, '', '', ?, ?, ?)"),
                      {title, whatif, created, created, current ? 1 : 0});
        return db.LastRowID();
    }
    static qint64 AddScene(qint64 idea, const QString& caption, QVariant idOrigin = QVariant(), qint64 quadrant = 1,
                           qint64 commandment = 1)
    {
        db.ExecuteSQL(QStringLiteral("INSERT INTO Scenes (Idea_id, caption, Quadrants_id, FiveCommandments_id, "
                                     "idOrigin) VALUES (?, ?, ?, ?, ?)"),
                      {idea, caption, quadrant, commandment, idOrigin});
        return db.LastRowID();
    }
    // A scene as the scene editor makes it: its idOrigin is its own key.
    static qint64 AddEditorScene(qint64 idea, const QString& caption, qint64 quadrant = 1, qint64 commandment = 1)
    {
        const qint64 id = AddScene(idea, caption, QVariant(), quadrant, commandment);
        db.ExecuteSQL(QStringLiteral("UPDATE Scenes SET idOrigin=? WHERE id=?"), {id, id});
        return id;
    }
    static qint64 AddTPPC(qint64 scene, const QString& event)
    {
        db.ExecuteSQL(QStringLiteral("INSERT INTO TPPC (Scenes_id, tppccategory, tppcevent) VALUES (?, 1, ?)"),
                      {scene, event});
        return db.LastRowID();
    }
    static qint64 AddAvatar(qint64 idea, const QString& name, QVariant idOrigin = QVariant())
    {
        db.ExecuteSQL(QStringLiteral("INSERT INTO Avatar (Idea_id, AvatarName, idOrigin) VALUES (?, ?, ?)"),
                      {idea, name, idOrigin});
        return db.LastRowID();
    }
    static qint64 AddArchetype(qint64 avatar, const QString& category)
    {
        db.ExecuteSQL(QStringLiteral("INSERT INTO AvatarArchetype (Avatar_id, CharacterArchetype_id, category) "
                                     "VALUES (?, 3, ?)"),
                      {avatar, category});
        return db.LastRowID();
    }

    static qint64 Count(const QString& table, const QString& where = QStringLiteral("1"),
                        const QList<QVariant>& values = {})
    {
        return CountRows(table, where, values);
    }
    static QVariant Column(const QString& table, const QString& column, qint64 id)
    {
        return ColumnValue(table, column, id);
    }
    // The ids of the marked ideas.
    static QList<qint64> Marked()
    {
        QList<qint64> ids;
        for (const DbRow& r : db.SelectSQL(QStringLiteral("SELECT id FROM Idea WHERE currentproject=1 ORDER BY id")))
            ids << r.int64(0);
        return ids;
    }
    // Every row of the writer's idea tables, column by column: a picture of
    // the database to compare before and after.
    static QStringList Snapshot()
    {
        return TablesSnapshot({"Idea", "Scenes", "TPPC", "Avatar", "AvatarArchetype", "sqlite_sequence"});
    }
};

class IdeaTest : public ::testing::Test, public IdeaRows {
protected:
    TestDatabases databases;
    ScopedMessageRecorder messages;
    std::unique_ptr<ctIdea> form;
    QStringList keys; // every GetHelp of the form, in order

    IdeaTest()
    {
        // Start-up makes the utility object before any window opens.
        if (!Funcs)
            Funcs = std::make_unique<MyFunctions>();
    }
    ~IdeaTest() override { Clock::setSource(nullptr); }

    // Builds the form and runs its opening, as the idea window does.
    void open()
    {
        form = std::make_unique<ctIdea>();
        QObject::connect(form.get(), &ctIdea::GetHelp, [this](const QString& key) { keys << key; });
        FormBuilder::RunOpening(form.get());
    }

    QTreeWidget* list() const { return form->ctLBIdeas1()->lbIdea(); }

    // The titles the list shows, in order.
    static QStringList Titles(const QTreeWidget* lb)
    {
        QStringList out;
        for (int i = 0; i < lb->topLevelItemCount(); ++i)
            out << lb->topLevelItem(i)->text(0);
        return out;
    }
    QStringList titles() const { return Titles(list()); }

    // The writer clicks the row of the idea.
    void choose(qint64 id)
    {
        const qint64 row = ListBoxIndexOfRowTag(list(), id);
        ASSERT_GE(row, 0) << "idea " << id << " is not listed";
        list()->setCurrentItem(list()->topLevelItem(int(row)));
    }

    static void SetTime(const QDateTime& at)
    {
        Clock::setSource([at] { return at; });
    }

};
