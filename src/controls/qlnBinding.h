#pragma once

// The column binding that every bound control shares: the table and key
// column of its row, the key taken from the record context of the
// control's window before every read and every write, the one SELECT of the
// row and the one UPDATE of the column. The column is the control's
// objectName (a popup's qlnFldName when set).

#include "Database.h"
#include "RecordContext.h"

#include <QString>
#include <QVariant>

#include <optional>

class QWidget;

class qlnBinding {
public:
    virtual ~qlnBinding() = default;

    QString qlnTable() const { return m_table; }
    void setQlnTable(const QString& table);
    QString qlnIDFldName() const { return m_idField; }
    void setQlnIDFldName(const QString& name);

    // The column the control shows and stores.
    virtual QString boundColumn() const;

    // The order in which the controls were made: the form's order of
    // controls, which the form's fill and clear walk.
    quint64 creationOrder() const { return m_order; }

protected:
    qlnBinding(QWidget* self, const QString& defaultTable);

    // The key check: shows "Ooops - there are db-informations missing: "
    // or "Ooops - can't find the id-value: " with the control's name and
    // returns false; otherwise takes the key from the record context and
    // returns true (with a key of 0 only when acceptZero). A control that
    // no record context holds raises MissingObject.
    bool checkKey(bool acceptZero);
    qint64 boundId() const { return m_id; }
    QString controlName() const;

    // "SELECT * FROM <table> WHERE <key>=?" with the key, and the bound
    // column of the row as text or as an integer (NULL reads as "" or as
    // nullValue). No value when no row has the key, or when the read
    // failed: then "Error: " with the database's message has been shown.
    std::optional<QString> readText() const;
    std::optional<qint64> readInteger(qint64 nullValue = 0) const;
    // Shows "Error: " with the message of a failed read.
    static void reportReadError(const DbError& error);
    // "UPDATE <table> SET <column>=? WHERE <key>=?" with the value and the
    // key; a database failure goes to the ChangeWriteReporter, which shows
    // "DB Error: " with its message for the first failure of a run. So does
    // a write whose key (not 0) no row has, counted where the UPDATE ran:
    // "Ooops - this idea no longer exists!" (scene, plot turn, avatar) and
    // "It may have been deleted in another window. What you typed was not
    // stored." (a popup's or radio group's: "Your choice was not stored.").
    void updateColumn(const QVariant& value);
    // The bound column is another from now on (a popup's qlnFldName).
    void bindingChanged();

private:
    DbRowSet selectRow() const;
    // The control's own prepared UPDATE: made on the first write and made
    // again only when the table, the key column or the bound column has
    // changed, or db is another connection. A keystroke binds its value and
    // key to it and runs it; no SQL text is made or looked up.
    DbStatement& preparedUpdate();
    template <class T, class Read>
    std::optional<T> readColumn(Read read) const;
    // What the writer hears was not stored when the record is gone: "What
    // you typed was not stored.", or "Your choice was not stored." from a
    // popup or a radio group.
    QString notStoredText() const;

    QWidget* m_self;
    QString m_table;
    std::optional<RecordContext::Table> m_tableKind;
    QString m_idField = QStringLiteral("id");
    DbStatement m_update;
    qint64 m_id = 0;
    quint64 m_order;
};
