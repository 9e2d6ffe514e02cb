#include "qlnTextfield.h"

#include "DisplayDataGuard.h"

#include <limits>

qlnTextfield::qlnTextfield(QWidget* parent)
    : QLineEdit(parent)
    , qlnBinding(this, QStringLiteral("Idea"))
{
    // QLineEdit cuts a text at 32,767 characters; a column holds any length,
    // and an edit of a cut text would store the cut.
    setMaxLength(std::numeric_limits<int>::max());
    connect(this, &QLineEdit::textChanged, this, &qlnTextfield::Event_TextChanged);
}

bool qlnTextfield::CheckFld() { return checkKey(false); }

void qlnTextfield::Event_TextChanged()
{
    dbUpdate();
    emit TextChanged();
}

void qlnTextfield::dbUpdate()
{
    if (!CheckFld() || displayData())
        return;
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
