/*
 * Lets SQLite itself keep the record: the constructor puts temporary triggers on the tables, each
 * trigger adds rows to one temp table, and the readers query that table anew at each call. All of
 * it runs on the global db, which must be open before the log is made and while it is read. The
 * destructor removes the triggers and the table.
 */
#include "TableWriteLog.h"

#include "Globals.h"

TableWriteLog::TableWriteLog(const QStringList& tables)
{
    db.ExecuteSQL(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS qn_write_log (seq INTEGER PRIMARY KEY "
                                 "AUTOINCREMENT, tbl TEXT, op TEXT, rid INTEGER, col TEXT, val)"));
    // The statement above keeps a table that exists already, so old rows are emptied here.
    db.ExecuteSQL(QStringLiteral("DELETE FROM temp.qn_write_log"));
    for (const QString& table : tables) {
        for (const DbColumnInfo& c : db.TableColumns(table)) {
            const QString name = QStringLiteral("qn_log_%1_%2").arg(table, c.name);
            // Setting title to 'A' on Idea row 7 logs ('Idea', 'UPDATE', 7, 'title', 'A'). The
            // body names the log without "temp.", as SQLite refuses a qualified INSERT target
            // inside a trigger. A trigger of the same name must not exist, so two live logs cannot
            // cover one table.
            db.ExecuteSQL(QStringLiteral("CREATE TEMP TRIGGER \"%1\" AFTER UPDATE OF \"%3\" ON main.\"%2\" BEGIN "
                                         "INSERT INTO qn_write_log (tbl, op, rid, col, val) VALUES "
                                         "('%2', 'UPDATE', NEW.id, '%3', NEW.\"%3\"); END")
                              .arg(name, table, c.name));
            m_triggers << name;
        }
        for (const char* op : {"INSERT", "DELETE"}) {
            const QString name = QStringLiteral("qn_log_%1_%2").arg(table, QLatin1String(op));
            // SQLite offers only OLD to a DELETE trigger and only NEW to an INSERT trigger.
            const QString row = QLatin1String(op) == QLatin1String("DELETE") ? QStringLiteral("OLD.id")
                                                                              : QStringLiteral("NEW.id");
            db.ExecuteSQL(QStringLiteral("CREATE TEMP TRIGGER \"%1\" AFTER %3 ON main.\"%2\" BEGIN "
                                         "INSERT INTO qn_write_log (tbl, op, rid) VALUES ('%2', '%3', %4); END")
                              .arg(name, table, QLatin1String(op), row));
            m_triggers << name;
        }
    }
}

TableWriteLog::~TableWriteLog()
{
    try {
        // Triggers go first: one left without its log table would make writes to the watched table
        // fail.
        for (const QString& name : m_triggers)
            db.ExecuteSQL(QStringLiteral("DROP TRIGGER IF EXISTS temp.\"%1\"").arg(name));
        db.ExecuteSQL(QStringLiteral("DROP TABLE IF EXISTS temp.qn_write_log"));
    } catch (const DbError&) {
        // The connection is closed already; its temp schema went with it.
    }
}

QList<LoggedWrite> TableWriteLog::writes() const
{
    QList<LoggedWrite> out;
    for (const DbRow& r : db.SelectSQL(QStringLiteral("SELECT * FROM temp.qn_write_log ORDER BY seq")))
        out.append({r.text("tbl"), r.text("op"), r.int64("rid"), r.text("col"), r.value("val")});
    return out;
}

QList<QVariant> TableWriteLog::valuesSet(const QString& table, const QString& column) const
{
    QList<QVariant> out;
    for (const LoggedWrite& w : writes())
        if (w.op == QLatin1String("UPDATE") && w.table == table && w.column == column)
            out.append(w.value);
    return out;
}

// An UPDATE of two rows gives two ids, and a row updated twice appears twice.
QList<qint64> TableWriteLog::rowsUpdated(const QString& table, const QString& column) const
{
    QList<qint64> out;
    for (const LoggedWrite& w : writes())
        if (w.op == QLatin1String("UPDATE") && w.table == table && w.column == column)
            out.append(w.id);
    return out;
}

void TableWriteLog::clear() { db.ExecuteSQL(QStringLiteral("DELETE FROM temp.qn_write_log")); }
