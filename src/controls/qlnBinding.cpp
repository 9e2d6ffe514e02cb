#include "qlnBinding.h"

#include "ChangeWriteReporter.h"
#include "Errors.h"
#include "GlobalRoutines.h"
#include "Globals.h"
#include "RecordContext.h"

#include <QWidget>

namespace {
quint64 nextOrder()
{
    static quint64 counter = 0;
    return ++counter;
}
} // namespace

qlnBinding::qlnBinding(QWidget* self, const QString& defaultTable)
    : m_self(self)
    , m_table(defaultTable)
    , m_order(nextOrder())
{
}

QString qlnBinding::controlName() const { return m_self->objectName(); }

QString qlnBinding::boundColumn() const { return controlName(); }

bool qlnBinding::checkKey(bool acceptZero)
{
    if (m_table.isEmpty() || m_idField.isEmpty()) {
        MsgBox(QStringLiteral("Ooops - there are db-informations missing: ") + controlName());
        return false;
    }
    const RecordContext* context = RecordContext::Of(m_self);
    if (!context)
        throw MissingObject(QStringLiteral("record context of ") + controlName());
    const std::optional<qint64> key = context->keyFor(m_table);
    if (!key) {
        MsgBox(QStringLiteral("Ooops - can't find the id-value: ") + controlName());
        return false;
    }
    m_id = *key;
    return acceptZero || m_id != 0;
}

DbRowSet qlnBinding::selectRow() const
{
    // Table and key column come from the form's layout, never from input.
    return db.SelectSQL(QStringLiteral("SELECT * FROM ") + m_table + QStringLiteral(" WHERE ") + m_idField
                            + QStringLiteral("=?"),
                        {m_id});
}

void qlnBinding::updateColumn(const QVariant& value)
{
    ChangeWriteReporter::Run([&] {
        db.ExecuteSQL(QStringLiteral("UPDATE ") + m_table + QStringLiteral(" SET ") + boundColumn()
                          + QStringLiteral("=? WHERE ") + m_idField + QStringLiteral("=?"),
                      {value, m_id});
    });
}

template <class T, class Read>
std::optional<T> qlnBinding::readColumn(Read read) const
{
    std::optional<T> value;
    try {
        // The key is the table's key: one row at most.
        for (const DbRow& row : selectRow())
            value = read(row, boundColumn());
    } catch (const DbError& e) {
        reportReadError(e);
    }
    return value;
}

std::optional<QString> qlnBinding::readText() const
{
    return readColumn<QString>([](const DbRow& row, const QString& column) { return row.text(column); });
}

std::optional<qint64> qlnBinding::readInteger(qint64 nullValue) const
{
    return readColumn<qint64>([nullValue](const DbRow& row, const QString& column) {
        return row.isNull(column) ? nullValue : row.int64(column);
    });
}

void qlnBinding::reportReadError(const DbError& error) { MsgBox(QStringLiteral("Error: ") + error.message()); }
