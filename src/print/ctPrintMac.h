#pragma once

// The preview container of the macOS print window: the same members and
// behaviour as ctPrint.

#include "ctPrint.h"

class ctPrintMac : public ctPrint {
    Q_OBJECT

public:
    explicit ctPrintMac(QWidget* parent = nullptr);
};
