#pragma once

// What the tests of a tool form with an idea chooser share: the databases
// built from the real SQL, the recorded boxes and previews, ideas with the
// values of some columns, the form opened as its window opens it, and what
// a test reads of an explanation panel.
//
//     class PointOfViewTest : public ToolFormTest<ctPointOfView> {};
//
// The form class needs a signal GetHelp(QString) and ctChooseIdea1().
// ToolWindowTest below does the same for the tool's window.

#include "FormBuilder.h"
#include "Globals.h"
#include "HtmlViewer.h"
#include "MyFunctions.h"
#include "QtPrinters.h"
#include "Quillnest.h"
#include "RecordingMessageService.h"
#include "RecordingPrintService.h"
#include "TableWriteLog.h"
#include "TestEnvironment.h"
#include "ctChooseIdea.h"
#include "ctHTML.h"
#include "qlnMouseLabel.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

using ColumnValues = QList<QPair<QString, QVariant>>;

// Sets columns of an Idea row.
inline void SetIdeaColumns(qint64 id, const ColumnValues& values)
{
    for (const auto& [column, value] : values)
        db.ExecuteSQL(QStringLiteral("UPDATE Idea SET %1=? WHERE id=?").arg(column), {value, id});
}

// A column of an Idea row; NULL (an invalid value) when there is no row.
inline QVariant IdeaColumn(const QString& column, qint64 id)
{
    const DbRowSet rs = db.SelectSQL(QStringLiteral("SELECT %1 FROM Idea WHERE id=?").arg(column), {id});
    return rs.isEmpty() ? QVariant() : rs.first().value(0);
}

// The page an explanation panel shows, as text.
inline QString PanelText(const ctHTML* panel) { return panel->html()->toPlainText(); }
// Whether "Edit ...", "Print!" and the close mark of a panel are shown.
inline QList<bool> PanelButtons(const ctHTML* panel)
{
    return {!panel->btnDictEdit()->isHidden(), !panel->btnPrint()->isHidden(), !panel->lblClose()->isHidden()};
}
// The caption of the project dictionary's entry.
inline QString DictionaryCaption(const QString& key)
{
    return db.SelectSQL(QStringLiteral("SELECT caption FROM Dictionary WHERE fldName=?"), {key}).first().text(0);
}

template <class Form>
class ToolFormTest : public ::testing::Test {
protected:
    TestDatabases databases;
    ScopedMessageRecorder messages;
    ScopedPrintRecorder prints;
    std::unique_ptr<Form> form;
    QStringList keys; // every GetHelp of the form, in order

    ToolFormTest()
    {
        // Start-up makes the utility object before any window opens.
        if (!Funcs)
            Funcs = std::make_unique<MyFunctions>();
    }

    // An idea with the values of some of its columns; the current project
    // (and the state) when asked.
    qint64 AddIdea(const QString& title, const ColumnValues& values = {}, bool current = false)
    {
        const qint64 id = InsertIdea(title, current);
        SetIdeaColumns(id, values);
        if (current)
            databases.refreshAppState();
        return id;
    }
    static void SetColumns(qint64 id, const ColumnValues& values) { SetIdeaColumns(id, values); }
    static QVariant Column(const QString& column, qint64 id) { return IdeaColumn(column, id); }

    // Builds the form and runs its opening, as its window does;
    // beforeOpening runs on the form built, before its opening.
    void open(const std::function<void()>& beforeOpening = {})
    {
        form = std::make_unique<Form>();
        QObject::connect(form.get(), &Form::GetHelp, [this](const QString& key) { keys << key; });
        if (beforeOpening)
            beforeOpening();
        FormBuilder::RunOpening(form.get());
    }
    // The writer picks the idea in the form's chooser.
    void choose(const QString& title)
    {
        QComboBox* popup = form->ctChooseIdea1()->popIdea();
        const int row = popup->findText(title);
        ASSERT_GE(row, 0) << title.toStdString() << " is not listed";
        popup->setCurrentIndex(row);
    }
    // Presses the print button; the one page previewed under the title.
    QString press(QAbstractButton* button, const QString& title)
    {
        prints->clear();
        button->click();
        EXPECT_EQ(prints->previews().size(), 1);
        if (prints->previews().isEmpty())
            return {};
        EXPECT_EQ(prints->previews().first().title, title);
        return prints->previews().first().page;
    }
};

// What the tests of a tool window (a tool form beside the explanation
// panel, W::ctHTML1()) share: the databases with the shipped dictionary,
// the recorded boxes, the windows made, and two checks every such window
// passes.
template <class W>
class ToolWindowTest : public ::testing::Test {
protected:
    TestDatabases databases{false, true};
    ScopedMessageRecorder messages;
    QList<W*> windows;

    ToolWindowTest()
    {
        if (!Funcs)
            Funcs = std::make_unique<MyFunctions>();
        ctHTML::setVersionTextSource([] { return QStringLiteral("Debian GNU/Linux 12 linux"); });
    }
    ~ToolWindowTest() override
    {
        for (W* w : windows)
            delete w;
        ctHTML::setVersionTextSource(nullptr);
    }
    W* make()
    {
        windows << new W();
        return windows.last();
    }
    static QString Shown(const W* w) { return PanelText(w->ctHTML1()); }
    static QList<bool> Buttons(const W* w) { return PanelButtons(w->ctHTML1()); }

    // The settings of a tool's document window and where its form (the
    // child of that name) and its panel stand.
    void expectSettings(const QString& name, const QString& title, const QString& formName, QRect formAt,
                        QRect panelAt)
    {
        W* w = make();
        EXPECT_EQ(w->objectName(), name);
        EXPECT_EQ(w->windowTitle(), title);
        EXPECT_EQ(w->size(), QSize(1280, 720));
        EXPECT_EQ(w->minimumSize(), QSize(1280, 720));
        EXPECT_EQ(w->maximumSize(), QSize(32000, 32000));
        const Qt::WindowFlags flags = w->windowFlags();
        EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
        EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
        EXPECT_TRUE(flags & Qt::WindowMaximizeButtonHint);
        EXPECT_FALSE(flags & Qt::WindowFullscreenButtonHint);
        EXPECT_TRUE(w->testAttribute(Qt::WA_DeleteOnClose));
        EXPECT_EQ(w->parentWidget(), nullptr);
        const QWidget* form = w->template findChild<QWidget*>(formName, Qt::FindDirectChildrenOnly);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->geometry(), formAt);
        EXPECT_EQ(w->ctHTML1()->objectName(), QStringLiteral("ctHTML1"));
        EXPECT_EQ(w->ctHTML1()->geometry(), panelAt);
        EXPECT_TRUE(w->ctHTML1()->bShowCloseButton());
    }

    // Enlarged by 320 x 180 the form keeps its width and the panel takes
    // the rest; the window never gets smaller than 1280 x 720.
    void expectEnlarging(QWidget* (*form)(const W*), QRect formAt, QRect panelAt)
    {
        W* w = make();
        w->show();
        w->resize(1600, 900);
        QApplication::processEvents();
        EXPECT_EQ(form(w)->geometry(), formAt);
        EXPECT_EQ(w->ctHTML1()->geometry(), panelAt);
        w->resize(1000, 600);
        QApplication::processEvents();
        EXPECT_EQ(w->size(), QSize(1280, 720));
    }
    // Closing it on a current idea asks nothing, writes nothing and
    // deletes it.
    void expectClosingWritesNothing()
    {
        InsertIdea(QStringLiteral("Story"), true);
        databases.refreshAppState();
        W* w = new W();
        QPointer<W> alive(w);
        TableWriteLog log;
        w->show();
        w->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(alive.isNull());
        EXPECT_TRUE(log.writes().isEmpty());
        EXPECT_TRUE(messages->texts().isEmpty());
    }
};
