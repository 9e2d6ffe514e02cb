#pragma once

// What the POP tests share: the databases built from the real SQL with the
// test's own content genres, ideas put in with their genre choices, the
// recorded boxes and previews, a POP form opened as its window opens it,
// POP windows as the start window opens them, and small helpers to drive
// the chooser and to read the Idea row.

#include "FormBuilder.h"
#include "GlobalRoutines.h"
#include "Globals.h"
#include "MyFunctions.h"
#include "PopupRows.h"
#include "QtPrinters.h"
#include "Quillnest.h"
#include "RecordingMessageService.h"
#include "RecordingPrintService.h"
#include "TableWriteLog.h"
#include "TestEnvironment.h"
#include "WidgetDriver.h"
#include "ctChooseIdea.h"
#include "ctHTML.h"
#include "ctPOP.h"
#include "qlnTextArea.h"
#include "wPOP.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QPointer>

#include <memory>

// The genres of the tests: two external, two internal, each with its own
// caption, need and value.
namespace Genre {
inline constexpr qint64 Quest = 101;
inline constexpr qint64 Heist = 102;
inline constexpr qint64 Change = 201;
inline constexpr qint64 Fall = 202;
} // namespace Genre

// The choice of the global genre as the Idea row stores it.
enum class Global : int { None = -1, External = 0, Internal = 1 };

struct POPRows {
    static void AddGenre(qint64 id, const QString& caption, const QString& category)
    {
        db.ExecuteSQL(QStringLiteral("INSERT INTO ContentGenre (id, caption, category, need, value) "
                                     "VALUES (?, ?, ?, ?, ?)"),
                      {id, caption, category, QStringLiteral("need of ") + caption,
                       QStringLiteral("value of ") + caption});
    }
    static void AddTestGenres()
    {
        AddGenre(Genre::Quest, QStringLiteral("Quest"), QStringLiteral("External"));
        AddGenre(Genre::Heist, QStringLiteral("Heist"), QStringLiteral("External"));
        AddGenre(Genre::Change, QStringLiteral("Change"), QStringLiteral("Internal"));
        AddGenre(Genre::Fall, QStringLiteral("Fall"), QStringLiteral("Internal"));
    }
    // The idea's two content genres (0: none) and which is the global one.
    static void SetGenres(qint64 idea, qint64 external, qint64 internal, Global global)
    {
        const auto idOrNull = [](qint64 id) { return id ? QVariant(id) : QVariant(); };
        db.ExecuteSQL(QStringLiteral("UPDATE Idea SET GenreIDExternal=?, GenreIDInternal=?, GenreGlobal=? "
                                     "WHERE id=?"),
                      {idOrNull(external), idOrNull(internal), int(global), idea});
    }
    static void Set(qint64 idea, const QString& column, const QVariant& value)
    {
        db.ExecuteSQL(QStringLiteral("UPDATE Idea SET %1=? WHERE id=?").arg(column), {value, idea});
    }
    static QVariant Column(qint64 idea, const QString& column) { return ColumnValue(QStringLiteral("Idea"), column, idea); }
};

struct POPDriver {
    // The writer picks the idea in the form's chooser.
    static void Choose(ctPOP* form, qint64 idea)
    {
        QComboBox* popup = form->ctChooseIdea1()->popIdea();
        const qint64 row = PopupIndexOfRowTag(popup, idea);
        ASSERT_GE(row, 0) << "idea " << idea << " is not listed";
        popup->setCurrentIndex(int(row));
    }
    // The writer puts the cursor at the end of the area and types.
    static void TypeAtEnd(QPlainTextEdit* area, const QString& text)
    {
        PressKey(area, Qt::Key_End, Qt::ControlModifier);
        TypeText(area, text);
    }
};

class POPTest : public ::testing::Test, public POPRows, public POPDriver {
protected:
    TestDatabases databases;
    ScopedMessageRecorder messages;
    ScopedPrintRecorder previews;
    std::unique_ptr<ctPOP> form;
    qint64 idea = 0;

    // The shipped dictionary entries are in db when asked for.
    explicit POPTest(bool withShippedDictionary = false)
        : databases(false, withShippedDictionary)
    {
        // Start-up makes the utility object before any window opens.
        if (!Funcs)
            Funcs = std::make_unique<MyFunctions>();
        AddTestGenres();
        idea = InsertIdea(QStringLiteral("The Lighthouse"), true);
        databases.refreshAppState();
    }

    // Builds the form and runs its opening, as the POP window does: the
    // chooser selects the current idea and the form fills its fields.
    ctPOP* open()
    {
        form = std::make_unique<ctPOP>();
        FormBuilder::RunOpening(form.get());
        return form.get();
    }
};

// POP windows of the test's own, as the POP tile opens them; they go with
// the test.
class POPWindowsTest : public POPTest {
protected:
    POPWindowsTest()
        : POPTest(true)
    {
        ctHTML::setVersionTextSource([] { return QStringLiteral("Debian GNU/Linux 12 linux"); });
    }
    ~POPWindowsTest() override
    {
        for (wPOP* w : windows)
            delete w;
        ctHTML::setVersionTextSource(nullptr);
    }
    wPOP* make()
    {
        windows << new wPOP();
        return windows.last();
    }

    QList<QPointer<wPOP>> windows;
};
