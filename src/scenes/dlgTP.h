#pragma once

// The details dialog of a turning point: the frame of dlgTPPC with its own
// heading, and what only a turning point has: how it comes about, the two
// flag boxes "Active" and "Revelatory" (tphow), the protagonist's initial
// strategy and its change. Choosing "Progressive Complication" hands the
// row over.
//
// The boxes stand for TPPC.tphow, two characters "1" (ticked) or "0": the
// first for "Active", the second for "Revelatory". Only "10", "01" and
// "11" tick boxes when the dialog opens; any other stored value (NULL, "",
// "00", one character, a longer text, blanks) shows both unticked and stays
// stored as it is until a box changes. Each change of a box stores the
// flags of both at once, through the one reporter of per-change writes.

#include "dlgTPPC.h"

class qlnTextfield;
class tphowBox;

class dlgTP : public dlgTPPC {
    Q_OBJECT

public:
    // The dialog on the plot turn (its host's current one).
    explicit dlgTP(qint64 tppcId);

    // Member 0 "Active", member 1 "Revelatory".
    tphowBox* tphow(int index) const { return m_tphow[index == 0 ? 0 : 1]; }
    qlnTextfield* tpinitstrategy() const { return m_tpinitstrategy; }
    qlnTextfield* tpchange() const { return m_tpchange; }

    // The frame's fills, then the initial strategy and the change.
    void Event_Opening() override;

private:
    void tphow_Opening();
    void tphow_ValueChanged(tphowBox* member);

    tphowBox* m_tphow[2];
    qlnTextfield* m_tpinitstrategy;
    qlnTextfield* m_tpchange;
};
