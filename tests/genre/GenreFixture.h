#pragma once

// What the genre tool's tests share: the databases built from the real SQL
// with the test's own genre reference rows in place of the shipped ones,
// ideas with stored genre choices, the recorded boxes and previews, and
// genre windows opened as the start window's tile opens them, with helpers
// that choose in the lists and the radio groups as the writer does.

#include "FormBuilder.h"
#include "GenreLists.h"
#include "GlobalRoutines.h"
#include "Globals.h"
#include "HtmlViewer.h"
#include "MyFunctions.h"
#include "OperatingSystem.h"
#include "PopupRows.h"
#include "QtPrinters.h"
#include "Quillnest.h"
#include "RadioGroup.h"
#include "RecordingMessageService.h"
#include "RecordingPrintService.h"
#include "TableWriteLog.h"
#include "TestEnvironment.h"
#include "WidgetDriver.h"
#include "ctChooseIdea.h"
#include "ctGenre.h"
#include "ctHTML.h"
#include "dlgGenreSub.h"
#include "qlnTextArea.h"
#include "qlnTextfield.h"
#include "wGenre.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>

#include <memory>

struct GenreRows {
    // Content genres: 11 Quest and 13 Siege share their value; 12 Heist
    // and 21 Change have values of their own. Each text of a genre names
    // it: "question of Quest", "need of Quest" and so on. Sub-genres: Quest has the
    // categories Hunt (101, 103) and Race (102), Heist the one category
    // Caper (201), Siege none.
    static void UseOwnReferenceRows()
    {
        Transaction tx(db);
        for (const char* table : {"ContentGenre", "ContentGenreSub", "FourCoreFramework", "TimeGenre",
                                  "StructureGenre", "StyleGenreCategory", "StyleGenreMedium", "RealityGenre"})
            db.ExecuteSQL(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(table)));
        AddGenre(11, QStringLiteral("Quest"), QStringLiteral("External"), QStringLiteral("Life / Death"));
        AddGenre(12, QStringLiteral("Heist"), QStringLiteral("External"), QStringLiteral("Gain / Loss"));
        AddGenre(13, QStringLiteral("Siege"), QStringLiteral("External"), QStringLiteral("Life / Death"));
        AddGenre(21, QStringLiteral("Change"), QStringLiteral("Internal"), QStringLiteral("Insight / Blindness"));
        AddSub(101, 11, QStringLiteral("Hunt"), QStringLiteral("Beast"), QString(), QStringLiteral("A creature."),
               QStringLiteral("Jaws"));
        AddSub(102, 11, QStringLiteral("Race"), QStringLiteral("Clock"), QStringLiteral("Countdown"),
               QStringLiteral("Time runs out."), QStringLiteral("Speed"));
        AddSub(103, 11, QStringLiteral("Hunt"), QStringLiteral("Manhunt"), QString(), QString(),
               QStringLiteral("The Fugitive"));
        AddSub(201, 12, QStringLiteral("Caper"), QStringLiteral("Crew"), QString(), QStringLiteral("A team."),
               QStringLiteral("Rififi"));
        // The four cores; a later row of one name counts.
        const char* cores[][2] = {{"Core Value", "value text\nin two lines"}, {"Core Need", "need text"},
                                  {"Core Emotion", "emotion text"}, {"Core Event", "first event text"},
                                  {"Core Event", "event text"}};
        for (const auto& [core, content] : cores)
            db.ExecuteSQL(QStringLiteral("INSERT INTO FourCoreFramework (core, content) VALUES (?, ?)"),
                          {QString::fromLatin1(core), QString::fromLatin1(content)});
        // Media by id, not in the order of their captions.
        for (const auto& [id, caption] : {std::pair{3, "Screen"}, std::pair{5, "Page"}, std::pair{7, "Stage"}})
            db.ExecuteSQL(QStringLiteral("INSERT INTO StyleGenreMedium (id, caption, content) VALUES (?, ?, ?)"),
                          {qint64(id), QString::fromLatin1(caption),
                           QStringLiteral("medium ") + QString::fromLatin1(caption)});
        for (int i = 1; i <= 6; ++i)
            AddKindRow(QStringLiteral("TimeGenre"), i, QStringLiteral("Time %1").arg(i));
        for (int i = 1; i <= 3; ++i)
            AddKindRow(QStringLiteral("StructureGenre"), i, QStringLiteral("Structure %1").arg(i));
        for (int i = 1; i <= 2; ++i)
            AddKindRow(QStringLiteral("StyleGenreCategory"), i, QStringLiteral("Category %1").arg(i));
        for (int i = 1; i <= 4; ++i)
            AddKindRow(QStringLiteral("RealityGenre"), i, QStringLiteral("Reality %1").arg(i));
        tx.commit();
    }

    static void AddGenre(qint64 id, const QString& caption, const QString& category, const QString& value)
    {
        db.ExecuteSQL(QStringLiteral("INSERT INTO ContentGenre (id, caption, category, value, question, need, "
                                     "emotion, event, conventions, obligatorymoments, controllingidea, subgenres, "
                                     "url) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                      {id, caption, category, value, QStringLiteral("question of ") + caption,
                       QStringLiteral("need of ") + caption, QStringLiteral("emotion of ") + caption,
                       QStringLiteral("event of ") + caption, QStringLiteral("conventions of ") + caption,
                       QStringLiteral("moments of ") + caption, QStringLiteral("idea of ") + caption,
                       QStringLiteral("subgenres of ") + caption,
                       QStringLiteral("https://example.org/") + caption.toLower()});
    }

    static void AddSub(qint64 id, qint64 genre, const QString& category, const QString& subgenre,
                       const QString& alias, const QString& explanation, const QString& example)
    {
        db.ExecuteSQL(QStringLiteral("INSERT INTO ContentGenreSub (id, ContentGenre_id, category, subgenre, alias, "
                                     "explanation, example) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                      {id, genre, category, subgenre, alias, explanation, example});
    }

    static void AddKindRow(const QString& table, qint64 id, const QString& caption)
    {
        const bool reality = table == QLatin1String("RealityGenre");
        db.ExecuteSQL(QStringLiteral("INSERT INTO %1 (id, caption, content, description%2) VALUES (?, ?, ?, ?%3)")
                          .arg(table, reality ? QStringLiteral(", spectrum") : QString(),
                               reality ? QStringLiteral(", ?") : QString()),
                      reality ? QList<QVariant>{id, caption, caption + QStringLiteral(" content"),
                                                caption + QStringLiteral(" description"),
                                                caption + QStringLiteral(" spectrum")}
                              : QList<QVariant>{id, caption, caption + QStringLiteral(" content"),
                                                caption + QStringLiteral(" description")});
    }

    // An idea with its stored genre choices.
    struct Idea {
        QString title{};
        qint64 external = 0;
        qint64 internal = 0;
        qint64 global = -1;
        qint64 sub = 0;
        QString subName{};
        qint64 time = 0;
        QString timeAvatar{};
        qint64 structure = 0;
        qint64 styleCategory = 0;
        qint64 styleMedium = 0;
        qint64 reality = 0;
        QString realityComment{};
    };

    static qint64 AddIdea(const Idea& idea, bool current = false)
    {
        db.ExecuteSQL(QStringLiteral("INSERT INTO Idea (title, whatif, incitingincident, protagonist, currentproject, "
                                     "GenreIDExternal, GenreIDInternal, GenreGlobal, ContentGenreSub_id, "
                                     "GenreGlobalSub, GenreTimeID, GenreTimeAvatar, GenreStructureID, "
                                     "GenreStyleCategoryID, GenreStyleMediumID, GenreRealityID, GenreRealityComment) "
                                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                      {idea.title, QStringLiteral("what if ") + idea.title, QStringLiteral("incident ") + idea.title,
                       QStringLiteral("hero ") + idea.title, current ? 1 : 0, idea.external, idea.internal,
                       idea.global, idea.sub, idea.subName, idea.time, idea.timeAvatar, idea.structure,
                       idea.styleCategory, idea.styleMedium, idea.reality, idea.realityComment});
        return db.LastRowID();
    }

    static QVariant Column(const QString& column, qint64 idea)
    {
        return ColumnValue(QStringLiteral("Idea"), column, idea);
    }
    // Every row of Idea, to compare before and after.
    static QStringList Ideas() { return TablesSnapshot({QStringLiteral("Idea")}); }

    // Makes the next UPDATE of Idea fail with the message "refused".
    static void RefuseIdeaUpdates()
    {
        db.ExecuteSQL(QStringLiteral("CREATE TEMP TRIGGER refuse_idea BEFORE UPDATE ON main.Idea BEGIN "
                                     "SELECT RAISE(ABORT, 'refused'); END"));
    }
};

// The writer chooses the idea in the form's idea chooser.
inline void ChooseIdea(ctGenre* form, qint64 idea)
{
    QComboBox* popup = form->ctChooseIdea1()->popIdea();
    const qint64 row = PopupIndexOfRowTag(popup, idea);
    ASSERT_GE(row, 0) << "idea " << idea << " is not offered";
    popup->setCurrentIndex(int(row));
}

// The writer clicks the row with the text in a list.
inline void ChooseValue(ctGenre* form, const QString& value)
{
    const QList<QListWidgetItem*> found = form->lbCoreValue()->findItems(value, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << value.toStdString() << " is not listed";
    SelectListRow(form->lbCoreValue(), form->lbCoreValue()->row(found.first()));
}
inline void ChooseGenre(ctGenre* form, const QString& caption)
{
    const QList<QTreeWidgetItem*> found = form->lbContentGenre()->findItems(caption, Qt::MatchExactly, 0);
    ASSERT_EQ(found.size(), 1) << caption.toStdString() << " is not listed";
    SelectListRow(form->lbContentGenre(), form->lbContentGenre()->indexOfTopLevelItem(found.first()));
}
inline void ChooseMedium(ctGenre* form, const QString& caption)
{
    const QList<QListWidgetItem*> found = form->lbStyleMedium()->findItems(caption, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << caption.toStdString() << " is not listed";
    SelectListRow(form->lbStyleMedium(), form->lbStyleMedium()->row(found.first()));
}

// The texts of a list's rows (a genre list's first column) and of its
// selected row ("" for none).
inline QStringList Rows(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}
inline QStringList Rows(const QTreeWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        out << list->topLevelItem(i)->text(0);
    return out;
}
inline QString Selected(const QListWidget* list)
{
    const int row = SelectedRow(list);
    return row < 0 ? QString() : list->item(row)->text();
}
inline QString Selected(const QTreeWidget* list)
{
    const int row = SelectedRow(list);
    return row < 0 ? QString() : list->topLevelItem(row)->text(0);
}

// A choice of the writer on the Time, Structure, Style or Reality tab:
// "time:<index>", "structure:", "category:", "reality:" select an item (-1
// none), "avatar:<text>" puts the avatars' time text, "medium:<caption>"
// chooses a medium, "-medium" takes it away.
inline void ChooseKind(ctGenre* form, const QString& step)
{
    const QString kind = step.section(QLatin1Char(':'), 0, 0);
    const QString arg = step.section(QLatin1Char(':'), 1);
    if (kind == QLatin1String("time"))
        form->rgTime()->setSelectedIndex(arg.toInt());
    else if (kind == QLatin1String("structure"))
        form->rgStructure()->setSelectedIndex(arg.toInt());
    else if (kind == QLatin1String("category"))
        form->rgStyleCategory()->setSelectedIndex(arg.toInt());
    else if (kind == QLatin1String("reality"))
        form->rgReality()->setSelectedIndex(arg.toInt());
    else if (kind == QLatin1String("avatar"))
        form->taTimeAvatar()->setPlainText(arg);
    else if (kind == QLatin1String("medium"))
        ChooseMedium(form, arg);
    else if (kind == QLatin1String("-medium"))
        ClearListSelection(form->lbStyleMedium());
}

// The placeholders left in a page ("@" and a name), in order.
inline QStringList Placeholders(const QString& page)
{
    QStringList out;
    static const QRegularExpression name(QStringLiteral("@[a-z]+"));
    for (const QRegularExpressionMatch& m : name.globalMatch(page))
        out << m.captured();
    return out;
}

class GenreTest : public ::testing::Test, public GenreRows {
protected:
    TestDatabases databases;
    ScopedMessageRecorder messages;
    ScopedPrintRecorder prints;

    GenreTest()
    {
        if (!Funcs)
            Funcs = std::make_unique<MyFunctions>();
        m_previousVersionText = SetVersionTextSource([] { return QStringLiteral("Debian GNU/Linux 12 linux"); });
        UseOwnReferenceRows();
    }
    ~GenreTest() override
    {
        for (const QPointer<wGenre>& w : m_windows)
            delete w.data();
        SetVersionTextSource(m_previousVersionText);
    }

    // A new genre window, as the start window's tile makes it.
    wGenre* open()
    {
        m_windows << new wGenre();
        return m_windows.last();
    }
    // The form of a new window, with the help keys it raises from now on.
    ctGenre* openForm()
    {
        ctGenre* form = open()->ctGenre1();
        keys.clear();
        QObject::connect(form, &ctGenre::GetHelp, [this](const QString& key) { keys << key; });
        return form;
    }

    // The texts of the plain boxes shown, in order.
    QStringList boxes() { return messages->texts(); }

    QStringList keys;

private:
    QList<QPointer<wGenre>> m_windows;
    VersionTextSource m_previousVersionText;
};
