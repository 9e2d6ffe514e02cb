#pragma once

// A check box with the value-setting flag only: the code that places it
// reads and writes its value itself, and skips its write while
// displayData() is set (put values in under a DisplayDataGuard).

#include "DisplayDataFlag.h"

#include <QCheckBox>

class qlnCheckbox : public QCheckBox, public DisplayDataFlag {
    Q_OBJECT

public:
    explicit qlnCheckbox(QWidget* parent = nullptr)
        : QCheckBox(parent)
    {
    }
};
