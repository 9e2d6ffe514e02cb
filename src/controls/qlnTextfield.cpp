#include "qlnTextfield.h"

#include "DisplayDataGuard.h"
#include "TextChangeWatch.h"

#include <QScopedValueRollback>

#include <limits>

qlnTextfield::qlnTextfield(QWidget* parent)
    : QLineEdit(parent)
    , qlnBinding(this, QStringLiteral("Idea"))
{
    // QLineEdit cuts a text at 32,767 characters; a column holds any length,
    // and an edit of a cut text would store the cut.
    setMaxLength(std::numeric_limits<int>::max());
    setValidator(new TextChangeWatch(this, [this](const QString& text) { typedChange(text); }));
    connect(this, &QLineEdit::textChanged, this, &qlnTextfield::Event_TextChanged);
}

bool qlnTextfield::CheckFld() { return checkKey(false); }

void qlnTextfield::typedChange(const QString& text)
{
    if (m_writeAhead && text != m_textBefore && !signalsBlocked() && !displayData())
        beginUpdateAhead(text, false);
}

void qlnTextfield::keyPressEvent(QKeyEvent* event)
{
    {
        const QScopedValueRollback<bool> ahead(m_writeAhead, !isReadOnly() && DbStatementRun::Expect());
        m_textBefore = text();
        QLineEdit::keyPressEvent(event);
    }
    // A write begun for a change that raised no textChanged (none is
    // known) is told as a write of its own.
    settleUpdateAhead();
    DbStatementRun::KeyHandled();
}

void qlnTextfield::Event_TextChanged()
{
    dbUpdate();
    emit TextChanged();
}

void qlnTextfield::dbUpdate()
{
    if (!CheckFld() || displayData()) {
        settleUpdateAhead();
        return;
    }
    updateColumn(text());
}

void qlnTextfield::dbDisplayData()
{
    if (!CheckFld())
        return;
    {
        DisplayDataGuard guard(*this);
        if (const std::optional<QString> value = readText())
            setText(*value);
    }
    if (text().isEmpty())
        emit NoData();
}

void qlnTextfield::ClearField()
{
    DisplayDataGuard guard(*this);
    setText(QString());
}
