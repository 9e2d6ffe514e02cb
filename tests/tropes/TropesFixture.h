#pragma once

// What the tropes tool's tests share: the databases built from the real
// SQL, the recorded boxes and browser, a panel opened as its window opens
// it, and helpers to put scenes and tropes in and to read them back.

#include "DragReorderList.h"
#include "FormBuilder.h"
#include "GlobalRoutines.h"
#include "Globals.h"
#include "MyFunctions.h"
#include "QtPrinters.h"
#include "RecordingMessageService.h"
#include "TestEnvironment.h"
#include "TestEnvironment.h"
#include "UrlOpener.h"
#include "ctTropes.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QLineEdit>
#include <QTreeWidget>
#include <QUrl>

#include <memory>

struct TropeRows {
    struct Scene {
        QString scene = QStringLiteral("A scene");
        QString source = QStringLiteral("A work");
        QString place = QStringLiteral("ch. 1");
        QVariant kind = qint64(1);
        QString goal;
        QString tactic;
        QString annotations;
        QVariant link = QString();
    };
    static qint64 AddScene(const Scene& s)
    {
        db.ExecuteSQL(QStringLiteral("INSERT INTO TropeScenes (scene, source, place, Sources_id, goal, tactic, "
                                     "annotations, link) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                      {s.scene, s.source, s.place, s.kind, s.goal, s.tactic, s.annotations, s.link});
        return db.LastRowID();
    }
    static qint64 AddScene(const QString& caption)
    {
        Scene s;
        s.scene = caption;
        return AddScene(s);
    }
    static qint64 AddTrope(qint64 scene, qint64 nr, const QString& trope, const QString& outcome = QStringLiteral("o"),
                           QVariant ybna = qint64(0))
    {
        db.ExecuteSQL(QStringLiteral("INSERT INTO TropeTropes (TropeScenes_id, nr, trope, outcome, outcomeybna) "
                                     "VALUES (?, ?, ?, ?, ?)"),
                      {scene, nr, trope, outcome, ybna});
        return db.LastRowID();
    }

    static qint64 Count(const QString& table, const QString& where = QStringLiteral("1"),
                        const QList<QVariant>& values = {})
    {
        return CountRows(table, where, values);
    }
    static qint64 ForeignKeysState() { return db.SelectSQL(QStringLiteral("PRAGMA foreign_keys")).first().int64(0); }
    // Every row of the two tables, column by column.
    static QStringList Snapshot()
    {
        return TablesSnapshot({QStringLiteral("TropeScenes"), QStringLiteral("TropeTropes")});
    }
    // A trigger that refuses every write of the kind to the table.
    static void Refuse(const char* kind, const char* table)
    {
        db.ExecuteSQL(QStringLiteral("CREATE TEMP TRIGGER refuse_%1_%2 BEFORE %1 ON main.%2 BEGIN SELECT "
                                     "RAISE(ABORT, 'refused by the test'); END")
                          .arg(QString::fromLatin1(kind), QString::fromLatin1(table)));
    }
    static void Allow(const char* kind, const char* table)
    {
        db.ExecuteSQL(QStringLiteral("DROP TRIGGER temp.refuse_%1_%2").arg(QString::fromLatin1(kind),
                                                                            QString::fromLatin1(table)));
    }

    // The cells of a list's rows, one text per row, joined by "|".
    static QStringList Rows(const QTreeWidget* list)
    {
        QStringList out;
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            QStringList cells;
            for (int c = 0; c < list->columnCount(); ++c)
                cells << list->topLevelItem(i)->text(c);
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }
    static qint64 SelectedTag(const QTreeWidget* list)
    {
        const QList<QTreeWidgetItem*> s = list->selectedItems();
        return s.isEmpty() ? -1 : s.first()->data(0, RowTagRole).toLongLong();
    }
};

class TropesTest : public ::testing::Test, public TropeRows {
protected:
    TestDatabases databases;
    ScopedMessageRecorder messages;
    std::unique_ptr<ctTropes> form;
    QStringList keys; // every GetHelp of the panel, in order
    QList<QUrl> opened;

    TropesTest()
    {
        if (!Funcs)
            Funcs = std::make_unique<MyFunctions>();
        m_previousOpener = setUrlOpener([this](const QUrl& url) { opened << url; });
    }
    ~TropesTest() override
    {
        form.reset();
        setUrlOpener(m_previousOpener);
    }

    // Builds the panel and runs its opening, as the tropes window does.
    void open()
    {
        form = std::make_unique<ctTropes>();
        QObject::connect(form.get(), &ctTropes::GetHelp, [this](const QString& key) { keys << key; });
        FormBuilder::RunOpening(form.get());
    }

    QTreeWidget* scenes() const { return form->lbScenes(); }

    // The writer clicks the scene's row.
    void choose(qint64 id)
    {
        const qint64 row = ListBoxIndexOfRowTag(scenes(), id);
        ASSERT_GE(row, 0) << "scene " << id << " is not listed";
        scenes()->setCurrentItem(scenes()->topLevelItem(int(row)));
    }
    // The writer types the scene's texts.
    void type(const QString& caption, const QString& source, const QString& place)
    {
        form->scene()->setText(caption);
        form->source()->setText(source);
        form->place()->setText(place);
    }
    // The captions of the listed scenes, in order.
    QStringList captions() const
    {
        QStringList out;
        for (int i = 0; i < scenes()->topLevelItemCount(); ++i)
            out << scenes()->topLevelItem(i)->text(0);
        return out;
    }

private:
    UrlOpenerFunction m_previousOpener;
};
