/*
 * Passes the check box's toggles and its opening on as signals naming the box.
 */
#include "tphowBox.h"

tphowBox::tphowBox(QWidget* parent)
    : qlnCheckbox(parent)
{
    connect(this, &QCheckBox::toggled, this, [this] { emit ValueChanged(this); });
}

int tphowBox::Index() const { return property("index").toInt(); }

void tphowBox::Event_Opening() { emit Opening(this); }
