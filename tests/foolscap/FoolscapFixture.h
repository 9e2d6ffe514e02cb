/*
 * Fills the databases with a small known set of rows and works Foolscap windows through their
 * popups, as a writer would. The row helpers are static and use the global db, so they need open
 * databases but no window. The fixture opens the databases first and then swaps the reference rows
 * in its constructor, so that a window opened by a test finds the test's rows. A test then adds
 * ideas and scenes, opens a window, chooses in it, and compares the tables, the grid or the
 * recorded messages. The windows live until the fixture's destructor, which removes them while the
 * databases still exist.
 */
#pragma once

// What the Foolscap tests share: the databases built from the real SQL with
// the test's own genres and point-of-view items in place of the shipped
// ones, ideas and scenes put in, the recorded boxes, and Foolscap windows
// opened as the start window opens them.

#include "FormBuilder.h"
#include "GlobalRoutines.h"
#include "Globals.h"
#include "MyFunctions.h"
#include "PopupRows.h"
#include "QtPrinters.h"
#include "Quillnest.h"
#include "RecordingMessageService.h"
#include "TableWriteLog.h"
#include "TestEnvironment.h"
#include "WidgetDriver.h"
#include "ctChooseIdea.h"
#include "ctFoolscap.h"
#include "ctHTML.h"
#include "fcGenrePopup.h"
#include "fcGlobalGenreBox.h"
#include "fcSceneField.h"
#include "qlnButton.h"
#include "qlnCanvas.h"
#include "qlnMouseLabel.h"
#include "qlnPopup.h"
#include "qlnTextArea.h"
#include "wFoolscap.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

#include <memory>

// The texts of a test genre, made from its name.
inline QString GenreText(const QString& genre, const char* column)
{
    // The need of "Quest" is "need Quest", so a text shown for the wrong genre or in the wrong
    // field gives itself away in a failed comparison.
    return QString::fromLatin1(column) + QLatin1Char(' ') + genre;
}

struct FoolscapRows {
    // Genres 11 and 12 are external, 21 and 22 internal.
    static void UseOwnReferenceRows()
    {
        // The shipped rows go first, so the popups offer nothing but the rows added below and
        // tests can name them by id.
        db.ExecuteSQL(QStringLiteral("DELETE FROM ContentGenre"));
        db.ExecuteSQL(QStringLiteral("DELETE FROM POV"));
        AddGenre(11, QStringLiteral("Quest"), QStringLiteral("External"), QStringLiteral("Life / Death"));
        AddGenre(12, QStringLiteral("Heist"), QStringLiteral("External"), QStringLiteral("Gain / Loss"));
        AddGenre(21, QStringLiteral("Change"), QStringLiteral("Internal"), QStringLiteral("Insight / Blindness"));
        AddGenre(22, QStringLiteral("Fall"), QStringLiteral("Internal"), QStringLiteral("Pride / Humility"));
        // Put in out of their order: the popups list them by nr.
        const char* pov[][4] = {{"102", "Person", "2", "Third"}, {"101", "Person", "1", "First"},
                                {"201", "Tense", "1", "Past"},   {"202", "Tense", "2", "Present"},
                                {"301", "Mode", "1", "Showing"}, {"401", "Viewpoint", "1", "One"},
                                {"402", "Viewpoint", "2", "Many"}};
        // Each row is id, Item, nr and Content, all held as text; the id and nr are turned into
        // numbers so that they are stored and sorted as such. Third (102, nr 2) goes in before
        // First (101, nr 1).
        for (const auto& r : pov)
            db.ExecuteSQL(QStringLiteral("INSERT INTO POV (id, Item, nr, Content) VALUES (?, ?, ?, ?)"),
                          {QString::fromLatin1(r[0]).toLongLong(), QString::fromLatin1(r[1]),
                           QString::fromLatin1(r[2]).toLongLong(), QString::fromLatin1(r[3])});
    }

    // The conventions get a second line, to have a text of more than one line. The prefixes for
    // the moments and the idea are shorter than their column names: "moments Quest" and "idea
    // Quest". Columns not named in the insert keep their defaults.
    static void AddGenre(qint64 id, const QString& caption, const QString& category, const QString& value)
    {
        db.ExecuteSQL(QStringLiteral("INSERT INTO ContentGenre (id, caption, category, value, need, conventions, "
                                     "obligatorymoments, controllingidea) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                      {id, caption, category, value, GenreText(caption, "need"),
                       GenreText(caption, "conventions") + QStringLiteral("\nsecond convention"),
                       GenreText(caption, "moments"), GenreText(caption, "idea")});
    }

    // What a test may set of an idea; the rest keeps values that choose nothing. No test genre and
    // no point-of-view row has the id 0.
    struct Idea {
        QString title;
        qint64 external = 0;
        qint64 internal = 0;
        // Unlike the two genre ids, this starts at -1 and not at 0.
        qint64 global = -1;
        // Ids of POV rows in the order Person, Tense, Mode, Viewpoint: {102, 201, 0, 0} is Third
        // and Past with the other two open.
        qint64 pov[4] = {0, 0, 0, 0};
        QString popCoreNeeds = {};
    };

    // The "what if" text is made from the title, "what if Plan" for "Plan". The flag only marks
    // the new row as current: it neither unmarks another idea nor refreshes the application state.
    static qint64 AddIdea(const Idea& idea, bool current = false)
    {
        db.ExecuteSQL(QStringLiteral("INSERT INTO Idea (title, whatif, currentproject, GenreIDExternal, "
                                     "GenreIDInternal, GenreGlobal, povIDPerson, povIDTense, povIDMode, "
                                     "povIDViewpoint, popCoreNeedsDetermined) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                      {idea.title, QStringLiteral("what if ") + idea.title, current ? 1 : 0, idea.external,
                       idea.internal, idea.global, idea.pov[0], idea.pov[1], idea.pov[2], idea.pov[3],
                       idea.popCoreNeeds});
        return db.LastRowID();
    }

    static qint64 AddScene(qint64 idea, const QString& caption, qint64 quadrant, qint64 commandment,
                           bool foolscap = true)
    {
        db.ExecuteSQL(QStringLiteral("INSERT INTO Scenes (Idea_id, caption, Quadrants_id, FiveCommandments_id, "
                                     "isFoolscap) VALUES (?, ?, ?, ?, ?)"),
                      {idea, caption, quadrant, commandment, foolscap ? 1 : 0});
        return db.LastRowID();
    }

    // The table and column names are put into the SQL text because only values can be bound. A
    // missing row gives an invalid QVariant, so a test can ask for a row that has been deleted.
    static QVariant Column(const QString& table, const QString& column, qint64 id)
    {
        const DbRowSet rs = db.SelectSQL(QStringLiteral("SELECT %1 FROM %2 WHERE id=?").arg(column, table), {id});
        return rs.isEmpty() ? QVariant() : rs.first().value(0);
    }

    // The idea's Foolscap scenes as "quadrant/commandment:caption", by id.
    static QStringList FoolscapScenes(qint64 idea)
    {
        // A scene "Gate" in quadrant 2 and commandment 3 reads "2/3:Gate". The order is that of
        // entry, not that of the grid.
        QStringList out;
        for (const DbRow& r : db.SelectSQL(QStringLiteral("SELECT * FROM Scenes WHERE Idea_id=? AND isFoolscap=1 "
                                                          "ORDER BY id"),
                                           {idea}))
            out << QStringLiteral("%1/%2:%3").arg(r.text("Quadrants_id"), r.text("FiveCommandments_id"),
                                                  r.text("caption"));
        return out;
    }

    static qint64 Count(const QString& table, const QString& where, const QList<QVariant>& values = {})
    {
        // COUNT(*) gives one row even when nothing matches, so first() has a row to read. The
        // condition may hold question marks, filled in order from the values.
        return db.SelectSQL(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table, where), values)
            .first()
            .int64(0);
    }
};

class FoolscapTest : public ::testing::Test, public FoolscapRows {
protected:
    TestDatabases databases;
    ScopedMessageRecorder messages;

    FoolscapTest()
    {
        // The object is global and outlives a single test, so it is made only when there is none
        // yet.
        if (!Funcs)
            Funcs = std::make_unique<MyFunctions>();
        ctHTML::setVersionTextSource([] { return QStringLiteral("Debian GNU/Linux 12 linux"); });
        UseOwnReferenceRows();
    }
    ~FoolscapTest() override
    {
        // A window that was already deleted leaves a null pointer here, and deleting null does
        // nothing.
        for (const QPointer<wFoolscap>& w : m_windows)
            delete w.data();
        ctHTML::setVersionTextSource(nullptr);
    }

    // A new Foolscap window, as the start window's tile makes it.
    wFoolscap* open()
    {
        m_windows << new wFoolscap();
        return m_windows.last();
    }

    // The writer chooses the idea in the form's idea chooser.
    static void choose(wFoolscap* w, qint64 idea)
    {
        QComboBox* popup = w->fc()->ctChooseIdea1()->popIdea();
        const qint64 row = PopupIndexOfRowTag(popup, idea);
        // A failed ASSERT leaves only this helper and not the test that called it. It keeps a
        // negative row from being set, which would clear the popup instead of choosing an idea.
        ASSERT_GE(row, 0) << "idea " << idea << " is not offered";
        popup->setCurrentIndex(int(row));
    }

    // The writer chooses the genre in the popup (-1: none).
    static void chooseGenre(wFoolscap* w, int popup, qint64 genre)
    {
        fcGenrePopup* p = w->fc()->popGenre(popup);
        // For -1 the index is set directly and no row is looked up, since -1 is also Qt's index
        // for no selection.
        p->setCurrentIndex(genre == -1 ? -1 : int(PopupIndexOfRowTag(p, genre)));
    }

    static QString selectedText(const QComboBox* popup)
    {
        // No selection gives an empty text, so tests can compare it like any other choice.
        return popup->currentIndex() < 0 ? QString() : popup->currentText();
    }

    static QStringList rows(const QComboBox* popup)
    {
        QStringList out;
        for (int i = 0; i < popup->count(); ++i)
            out << popup->itemText(i);
        return out;
    }

    // The twenty grid lines.
    static QStringList grid(const wFoolscap* w)
    {
        QStringList out;
        // Twenty is four quadrants by five commandments, one line for each cell.
        for (int e = 0; e < 20; ++e)
            out << w->fc()->FCFC(e)->text();
        return out;
    }

    // The reminder the genre choice gives when the POP has its answer.
    QStringList reminders()
    {
        QStringList out;
        // Only the exact text counts and other messages are passed over, so the size of the result
        // tells how often the reminder was given since the recorder was last cleared.
        for (const QString& t : messages->texts())
            if (t == QLatin1String("Please check [Inciting Incident] at the POP."))
                out << t;
        return out;
    }

private:
    // The guarded pointers turn null when a window is deleted, by a test or by its own closing, so
    // the list can keep entries for windows that are gone.
    QList<QPointer<wFoolscap>> m_windows;
};
