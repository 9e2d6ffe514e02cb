#include "qlnTextfield.h"

#include "DisplayDataGuard.h"

qlnTextfield::qlnTextfield(QWidget* parent)
    : QLineEdit(parent)
    , qlnBinding(this, QStringLiteral("Idea"))
{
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
    if (!CheckFld())
        return;
    if (displayData())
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
