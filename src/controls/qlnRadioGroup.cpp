#include "qlnRadioGroup.h"

#include "DisplayDataGuard.h"

#include <QCoreApplication>

qlnRadioGroup::qlnRadioGroup(QWidget* parent)
    : RadioGroup(parent)
    , qlnBinding(this, QStringLiteral("Idea"))
{
}

bool qlnRadioGroup::CheckFld() { return checkKey(false); }

void qlnRadioGroup::Event_SelectionChanged(QRadioButton* selected)
{
    dbUpdate(SelectedIndex());
    RadioGroup::Event_SelectionChanged(selected);
}

void qlnRadioGroup::dbUpdate(qint64 value)
{
    if (!CheckFld())
        return;
    if (displayData())
        return;
    updateColumn(value);
}

void qlnRadioGroup::dbDisplayData()
{
    if (!CheckFld())
        return;
    {
        DisplayDataGuard guard(*this);
        if (const std::optional<qint64> value = readInteger()) {
            setSelectedIndex(int(*value));
            QCoreApplication::processEvents();
        }
    }
    if (SelectedIndex() == -1)
        emit NoData();
}

void qlnRadioGroup::ClearField()
{
    DisplayDataGuard guard(*this);
    setSelectedIndex(-1);
}
