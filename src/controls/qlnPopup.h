#pragma once

// The bound popup: stands for one integer column of its row. Every row
// carries a tag (RowTagRole); the popup shows the row whose tag the column
// holds and writes the tag of the row chosen. The rows of its layout are
// tagged when it opens: row i gets i + offset, where offset is 0 when row 0
// is a header (its text contains "-- ") and 1 otherwise. Rows added later
// carry their adder's tags (add them with AddRow / AddPopupRow so that the
// filling raises no selection change).

#include "DisplayDataFlag.h"
#include "qlnBinding.h"
#include "qlnOpening.h"

#include <QComboBox>

class qlnPopup : public QComboBox, public qlnBinding, public DisplayDataFlag, public qlnOpening {
    Q_OBJECT

public:
    explicit qlnPopup(QWidget* parent = nullptr);

    // The bound column; the control's objectName when empty.
    QString qlnFldName() const { return m_fldName; }
    void setQlnFldName(const QString& name)
    {
        m_fldName = name;
        bindingChanged();
    }
    QString boundColumn() const override;
    qint64 offset() const { return m_offset; }

    // Rows by code, without a selection change.
    void AddRow(const QString& text, qint64 tag);
    void InsertRow(int position, const QString& text, qint64 tag);
    // The tag of the selected row (0 when none is selected).
    qint64 SelectedTag() const;

    // The fill: selects the first row whose tag equals the column (none
    // when no row does), without writing; raises NoData when offset is 0.
    virtual void dbDisplayData();
    // Selects the row (0: the header, -1: none) without writing.
    virtual void ClearField(qint64 index);
    // Writes the tag of the selected row.
    virtual void dbUpdate();

    void Event_Opening() override;

signals:
    // After every selection change, whoever made it; displayData() is true
    // during it when the program made the change.
    void SelectionChanged(int index);
    void Opening();
    void NoData();

protected:
    virtual bool CheckFld();
    virtual void Event_SelectionChanged(int index);
    // Tags the layout rows by the offset rule.
    void TagLayoutRows();

private:
    // Selects the row by code (-1 or a row outside the popup: none); the
    // selection change runs also when the row is selected already.
    void select(int index);

    QString m_fldName;
    qint64 m_offset = 0;
};
