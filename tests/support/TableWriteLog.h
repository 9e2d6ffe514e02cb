#pragma once

// Records every row that an INSERT, UPDATE or DELETE touches in the tables
// that bound controls write (Idea, Scenes, TPPC, Avatar) of the test's db,
// through temporary triggers: an UPDATE gives one entry per row and per
// column named in its SET clause, with the value it set. The triggers and
// the log live in the connection's temp schema and go with the scope.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

struct LoggedWrite {
    QString table;
    QString op; // "INSERT", "UPDATE" or "DELETE"
    qint64 id = 0;
    QString column; // UPDATE only
    QVariant value; // UPDATE only: the value set
};

class TableWriteLog {
public:
    explicit TableWriteLog(const QStringList& tables = {QStringLiteral("Idea"), QStringLiteral("Scenes"),
                                                        QStringLiteral("TPPC"), QStringLiteral("Avatar")});
    ~TableWriteLog();
    TableWriteLog(const TableWriteLog&) = delete;
    TableWriteLog& operator=(const TableWriteLog&) = delete;

    QList<LoggedWrite> writes() const;
    // The values set into the column, in order.
    QList<QVariant> valuesSet(const QString& table, const QString& column) const;
    // The rows the UPDATEs of the column touched, in order.
    QList<qint64> rowsUpdated(const QString& table, const QString& column) const;
    void clear();

private:
    QStringList m_triggers;
};
