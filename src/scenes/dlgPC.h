#pragma once

// The details dialog of a progressive complication: the frame of dlgTPPC
// with its own heading; choosing "Turning Point" hands the row over.

#include "dlgTPPC.h"

class dlgPC : public dlgTPPC {
    Q_OBJECT

public:
    // The dialog on the plot turn (its host's current one).
    explicit dlgPC(qint64 tppcId);
};
