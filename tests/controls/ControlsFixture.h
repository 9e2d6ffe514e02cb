#pragma once

// What the tests of the bound controls share: the databases built from the
// real SQL, the recorded boxes, the write log, and a form built from a
// control table.

#include "FormBuilder.h"
#include "QtPrinters.h"
#include "Globals.h"
#include "RecordingMessageService.h"
#include "TableWriteLog.h"
#include "TestEnvironment.h"
#include "qlnContainer.h"

#include <gtest/gtest.h>

#include <QString>

#include <memory>
#include <span>

// A form whose controls come from a table.
class TestForm : public qlnContainer {
public:
    explicit TestForm(std::span<const ControlSpec> controls, QSize size = {600, 400}, QWidget* parent = nullptr)
        : qlnContainer(parent)
    {
        FormBuilder::Build(this, size, controls);
    }
    template <class T>
    T* get(const char* name, int index = -1)
    {
        return Control<T>(this, QString::fromUtf8(name), index);
    }
};

class ControlsTest : public ::testing::Test {
protected:
    TestDatabases databases;
    ScopedMessageRecorder messages;

    // An idea with the values of some columns.
    static qint64 Idea(const QString& title, const QString& column = {}, const QVariant& value = {})
    {
        const qint64 id = InsertIdea(title);
        if (!column.isEmpty())
            db.ExecuteSQL(QStringLiteral("UPDATE Idea SET %1=? WHERE id=?").arg(column), {value, id});
        return id;
    }
    static QVariant Column(const QString& table, const QString& column, qint64 id)
    {
        return ColumnValue(table, column, id);
    }
};
