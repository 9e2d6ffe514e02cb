#pragma once

// A member of the turning-point dialog's pair of flag boxes "Active" (0)
// and "Revelatory" (1), which together stand for the two characters of the
// column TPPC.tphow. Its index is the "index" property that the form
// builder gives a member of a control array. Its Opening and its value
// changes go to the dialog, which fills and stores both boxes.

#include "qlnCheckbox.h"
#include "qlnOpening.h"

class tphowBox : public qlnCheckbox, public qlnOpening {
    Q_OBJECT

public:
    explicit tphowBox(QWidget* parent = nullptr);

    int Index() const;

    void Event_Opening() override;

signals:
    void Opening(tphowBox* member);
    void ValueChanged(tphowBox* member);
};
