#pragma once

// One hit of the dictionary search: the caption of the entry found and its
// entry tag ("db", "dbs" or "dbu", "@", the row's id; see EntryTag.h).
// Both start unset, which reads as the empty text.

#include <QVariant>

class ItemID {
public:
    QVariant item;
    QVariant id;
};
