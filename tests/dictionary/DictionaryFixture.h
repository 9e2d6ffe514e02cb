#pragma once

// What the tests of the explanation panel, the entry editor and the search
// share: the three dictionaries on temporary files, the recorded boxes and
// prints, and rows put into the dictionaries and reference tables.

#include "Globals.h"
#include "QtPrinters.h"
#include "RecordingMessageService.h"
#include "RecordingPrintService.h"
#include "ReportTemplate.h"
#include "TestEnvironment.h"
#include "ctHTML.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QString>
#include <QVariant>

class DictionaryTest : public ::testing::Test {
protected:
    TestDatabases databases;
    ScopedMessageRecorder messages;
    ScopedPrintRecorder printer;

    // Not Windows, unless a test says so: the empty page comes at once.
    DictionaryTest() { ctHTML::setVersionTextSource([] { return QStringLiteral("Debian GNU/Linux 12 linux"); }); }
    ~DictionaryTest() override
    {
        ctHTML::setVersionTextSource(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A shipped entry of db.
    static qint64 Shipped(const QString& name, const QVariant& caption, const QVariant& content,
                          const QVariant& source = {}, const QVariant& defContent = {})
    {
        db.ExecuteSQL(QStringLiteral("INSERT INTO Dictionary (fldName, caption, content, source, defContent) "
                                     "VALUES (?, ?, ?, ?, ?)"),
                      {name, caption, content, source, defContent});
        return db.LastRowID();
    }
    // The writer's version of a shipped entry, in dbs.
    static qint64 System(const QString& name, const QVariant& caption, const QVariant& content)
    {
        dbs.ExecuteSQL(QStringLiteral("INSERT INTO Dictionary (fldName, caption, content) VALUES (?, ?, ?)"),
                       {name, caption, content});
        return dbs.LastRowID();
    }
    // An entry of the writer's own, in dbu.
    static qint64 User(const QString& name, const QVariant& caption, const QVariant& content,
                       const QVariant& defCaption = {}, const QVariant& defContent = {})
    {
        dbu.ExecuteSQL(QStringLiteral("INSERT INTO Dictionary (fldName, caption, content, defCaption, defContent) "
                                      "VALUES (?, ?, ?, ?, ?)"),
                       {name, caption, content, defCaption, defContent});
        return dbu.LastRowID();
    }
    static int Rows(Database& d, const QString& where = QStringLiteral("1"), const QList<QVariant>& values = {})
    {
        return int(d.SelectSQL(QStringLiteral("SELECT COUNT(*) FROM Dictionary WHERE ") + where, values)
                       .first()
                       .int64(0));
    }
    // The explanation page as it must read for the heading and body.
    static QString Page(const QString& caption, const QString& content)
    {
        return QStringLiteral("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n")
            + ReportStyleSheet() + QStringLiteral("\n</head>\n<body>\n<h1>") + caption
            + QStringLiteral("</h1>\n") + content + QStringLiteral("\n</body>\n</html>");
    }
};
