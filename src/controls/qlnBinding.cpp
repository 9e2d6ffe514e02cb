#include "qlnBinding.h"

#include "ChangeWriteReporter.h"
#include "Errors.h"
#include "GlobalRoutines.h"
#include "Globals.h"
#include "RecordContext.h"
#include "RecordGone.h"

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
    , m_tableKind(RecordContext::TableOf(defaultTable))
    , m_order(nextOrder())
{
    // The column is the control's name: a new name is a new UPDATE.
    QObject::connect(self, &QObject::objectNameChanged, self, [this] { bindingChanged(); });
}

void qlnBinding::setQlnTable(const QString& table)
{
    m_table = table;
    m_tableKind = RecordContext::TableOf(table);
    bindingChanged();
}

void qlnBinding::setQlnIDFldName(const QString& name)
{
    m_idField = name;
    bindingChanged();
}

void qlnBinding::bindingChanged() { m_update = DbStatement(); }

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
    if (!m_tableKind) {
        MsgBox(QStringLiteral("Ooops - can't find the id-value: ") + controlName());
        return false;
    }
    m_id = context->keyOf(*m_tableKind);
    return acceptZero || m_id != 0;
}

DbRowSet qlnBinding::selectRow() const
{
    // Table and key column come from the form's layout, never from input.
    return db.SelectSQL(QStringLiteral("SELECT * FROM ") + m_table + QStringLiteral(" WHERE ") + m_idField
                            + QStringLiteral("=?"),
                        {m_id});
}

DbStatement& qlnBinding::preparedUpdate()
{
    // Table, key column and column come from the form's layout, never from
    // input.
    if (!m_update.isPreparedOn(db))
        m_update = db.Prepare(QStringLiteral("UPDATE ") + m_table + QStringLiteral(" SET ") + boundColumn()
                              + QStringLiteral("=? WHERE ") + m_idField + QStringLiteral("=?"));
    return m_update;
}

QString qlnBinding::notStoredText() const
{
    // A popup or a radio group stores a choice, the text controls a text.
    if (m_self->inherits("QComboBox") || m_self->inherits("RadioGroup"))
        return QStringLiteral("Your choice was not stored.");
    return QStringLiteral("What you typed was not stored.");
}

void qlnBinding::updateColumn(const QVariant& value)
{
    const auto write = [&] { return preparedUpdate().execute({value, m_id}); };
    // With no record (a text area's key 0) no row is meant: nothing to tell.
    if (m_id == 0 || !m_tableKind) {
        ChangeWriteReporter::Run(m_self, [&] { write(); });
        return;
    }
    // There is no insert: a record deleted in another window keeps the
    // field's text on screen, and the writer hears once that it is not
    // stored.
    ChangeWriteReporter::RunOnRecord(m_self, write, RecordGone::Message(*m_tableKind),
                                     RecordGone::Explanation(notStoredText()));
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
