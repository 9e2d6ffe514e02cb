#pragma once

// The print preview window of macOS: wPrint's design with the macOS
// preview container ctPrintMac.

#include "wPrint.h"

class wPrintMac : public wPrint {
    Q_OBJECT

public:
    explicit wPrintMac(QWidget* parent = nullptr);
};
