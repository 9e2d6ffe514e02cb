#pragma once

// The dictionary search: the entries of db and then of dbu whose caption
// or content holds the term (letter case ignored), scored by how much of
// the caption (ten times) and of the content the term's non-overlapping
// occurrences cover. The system dictionary dbs is not searched. The hits
// of both come back in ascending order of score: the best hit last. A
// database that fails is reported with "Error: " and the search goes on
// with the other.

#include "ItemID.h"

#include <QList>
#include <QString>

QList<ItemID> SearchDictionary(const QString& term);

// The rows a search list shows for the hits: best first, and a hit whose
// caption equals (letter case ignored) that of the hit just before it in
// that order left out. The first hit is compared with the empty caption.
QList<ItemID> ListedHits(const QList<ItemID>& hits);
