#pragma once

// A global-genre box of the Foolscap form (a member of the control array
// cbGenreGlobal, its index in the property "index"). It raises Opening when
// its window opens, after the genre popup of the same index has opened.

#include "qlnOpening.h"

#include <QCheckBox>

class fcGlobalGenreBox : public QCheckBox, public qlnOpening {
    Q_OBJECT

public:
    explicit fcGlobalGenreBox(QWidget* parent = nullptr)
        : QCheckBox(parent)
    {
    }

    int index() const { return property("index").toInt(); }
    void Event_Opening() override { emit Opening(); }

signals:
    void Opening();
};
