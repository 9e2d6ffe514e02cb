/*
 * Ties a combo box to one integer column through row tags. A selection change, by the writer or by
 * code, runs Event_SelectionChanged, which calls dbUpdate and then raises the signal. Fills and
 * clears take the same path under a DisplayDataGuard, so dbUpdate returns before writing.
 */
#include "qlnPopup.h"

#include "DisplayDataGuard.h"
#include "GlobalRoutines.h"
#include "PopupRows.h"

qlnPopup::qlnPopup(QWidget* parent)
    : QComboBox(parent)
    , qlnBinding(this, QString())
{
    connect(this, &QComboBox::currentIndexChanged, this, &qlnPopup::Event_SelectionChanged);
}

QString qlnPopup::boundColumn() const { return m_fldName.isEmpty() ? controlName() : m_fldName; }

void qlnPopup::AddRow(const QString& text, qint64 tag) { AddPopupRow(this, text, tag); }

void qlnPopup::InsertRow(int position, const QString& text, qint64 tag) { InsertPopupRow(this, position, text, tag); }

qint64 qlnPopup::SelectedTag() const { return PopupRowTag(this, currentIndex()); }

bool qlnPopup::CheckFld() { return checkKey(false); }

void qlnPopup::TagLayoutRows()
{
    if (count() == 0)
        return;
    // With a header, rows 0, 1, 2 get tags 0, 1, 2; without one they get 1, 2, 3.
    m_offset = itemText(0).contains(QLatin1String("-- ")) ? 0 : 1;
    for (int i = 0; i < count(); ++i)
        setItemData(i, QVariant::fromValue<qint64>(i + m_offset), RowTagRole);
}

void qlnPopup::Event_Opening()
{
    TagLayoutRows();
    emit Opening();
}

void qlnPopup::Event_SelectionChanged(int index)
{
    dbUpdate();
    emit SelectionChanged(index);
}

void qlnPopup::dbUpdate()
{
    if (!CheckFld())
        return;
    // With no row selected SelectedTag() gives 0, which must not overwrite the column.
    if (currentIndex() < 0 || displayData())
        return;
    updateColumn(SelectedTag());
}

void qlnPopup::dbDisplayData()
{
    if (!CheckFld())
        return;
    {
        // The guard must outlive select(), whose selection change would otherwise write to the
        // column being read.
        DisplayDataGuard guard(*this);
        // A missing row, a NULL and a failed read all read as 0.
        const qint64 value = readInteger().value_or(0);
        select(int(PopupIndexOfRowTag(this, value)));
    }
    if (m_offset == 0)
        emit NoData();
}

void qlnPopup::ClearField(qint64 index)
{
    DisplayDataGuard guard(*this);
    select(int(index));
}

void qlnPopup::select(int index)
{
    // The form hears of the selection also when it lands on the row
    // already selected, where QComboBox raises nothing.
    if (index < -1 || index >= count())
        index = -1;
    if (index == currentIndex())
        Event_SelectionChanged(index);
    else
        setCurrentIndex(index);
}
