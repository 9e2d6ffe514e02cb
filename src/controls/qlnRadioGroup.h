#pragma once

// The bound radio group: a radio group standing for one integer column of
// its row, the 0-based index of the selected button; -1 stands for none.

#include "DisplayDataFlag.h"
#include "RadioGroup.h"
#include "qlnBinding.h"

class qlnRadioGroup : public RadioGroup, public qlnBinding, public DisplayDataFlag {
    Q_OBJECT

public:
    explicit qlnRadioGroup(QWidget* parent = nullptr);

    // The fill: selects the stored index without writing; raises NoData
    // when no button is selected afterwards.
    virtual void dbDisplayData();
    // Selects no button without writing.
    virtual void ClearField();

signals:
    void NoData();

protected:
    virtual bool CheckFld();
    // Stores the new index, then raises SelectionChanged.
    void Event_SelectionChanged(QRadioButton* button) override;

private:
    void dbUpdate(qint64 value);
};
