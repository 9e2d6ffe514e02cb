#pragma once

// A genre popup of the Foolscap form (a member of the control array
// popGenre: index 0 the external, 1 the internal genre, in its property
// "index"). It raises Opening when its window opens, so that the form fills
// it before the global-genre box of the same index opens.

#include "qlnOpening.h"

#include <QComboBox>

class fcGenrePopup : public QComboBox, public qlnOpening {
    Q_OBJECT

public:
    explicit fcGenrePopup(QWidget* parent = nullptr)
        : QComboBox(parent)
    {
    }

    int index() const { return property("index").toInt(); }
    void Event_Opening() override { emit Opening(); }

signals:
    void Opening();
};
