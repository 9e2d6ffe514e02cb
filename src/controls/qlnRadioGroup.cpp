/*
 * Keeps a radio group and one integer column in step. A selection change stores the index before
 * the base class handler runs. Fills and clears set the index under a DisplayDataGuard, so
 * dbUpdate writes nothing.
 */
#include "qlnRadioGroup.h"

#include "DisplayDataGuard.h"
#include "InputHold.h"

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
        // A click during the yield waits for the fill's end, and is stored.
        const InputHold hold(this);
        // Declared after the hold, so it is released first: a click let through when the hold ends
        // finds displayData() false.
        DisplayDataGuard guard(*this);
        // NULL stands for no choice, as -1 does.
        if (const std::optional<qint64> value = readInteger(-1)) {
            setSelectedIndex(*value);
            InputHold::Yield();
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
