#pragma once

// What the POP tests share, on the tool-form fixtures of the support: the
// test's own content genres, a current idea with its genre choices, and
// the writer's moves in a POP form.

#include "GlobalRoutines.h"
#include "ToolFormTest.h"
#include "WidgetDriver.h"
#include "ctPOP.h"
#include "qlnTextArea.h"
#include "wPOP.h"

#include <QPlainTextEdit>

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
        SetIdeaColumns(idea, {{QStringLiteral("GenreIDExternal"), idOrNull(external)},
                              {QStringLiteral("GenreIDInternal"), idOrNull(internal)},
                              {QStringLiteral("GenreGlobal"), int(global)}});
    }
};

struct POPDriver {
    // The writer picks the idea in the chooser of a POP form.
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

// A POP form on the test's genres and its current idea "The Lighthouse",
// which has no answer and no genre yet.
class POPTest : public ToolFormTest<ctPOP>, public POPRows, public POPDriver {
protected:
    qint64 idea = 0;

    POPTest()
    {
        AddTestGenres();
        idea = AddIdea(QStringLiteral("The Lighthouse"), {}, true);
    }
    // Sets one column of the idea.
    void set(const QString& column, const QVariant& value) { SetColumns(idea, {{column, value}}); }
};

class POPWindowsTest : public ToolWindowTest<wPOP>, public POPDriver {};
