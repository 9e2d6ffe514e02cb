#pragma once

// The bound read-only label: shows one text column of its row and never
// writes. It reads only while its table has a current record.

#include "qlnBinding.h"

#include <QLabel>

class qlnLabel : public QLabel, public qlnBinding {
    Q_OBJECT

public:
    explicit qlnLabel(QWidget* parent = nullptr);

    virtual void dbDisplayData();
    virtual void ClearField();

signals:
    void NoData();

protected:
    virtual bool CheckFld();
};
