#pragma once

// What the opening tests of the two scene tools share: scenes of the idea
// put in against the order of the scene list, one of another idea, and the
// check that the form's list shows the idea's scenes in their order, given
// once each, with none selected.

#include "Globals.h"
#include "OpenWindows.h"
#include "SignalCount.h"

#include <gtest/gtest.h>

#include <QTreeWidget>

// Scenes 2-1 "B", 1-3 "A" (the Foolscap scene of its cell) and 1-1 "C" of
// the idea and one of the other idea; the id of "A".
inline qint64 AddScenesAgainstTheListOrder(qint64 idea, qint64 otherIdea)
{
    const QString insert = QStringLiteral("INSERT INTO Scenes (Idea_id, caption, Quadrants_id, FiveCommandments_id, "
                                          "isFoolscap) VALUES (?, ?, ?, ?, ?)");
    db.ExecuteSQL(insert, {idea, QStringLiteral("B"), 2, 1, 0});
    db.ExecuteSQL(insert, {idea, QStringLiteral("A"), 1, 3, 1});
    const qint64 a = db.LastRowID();
    db.ExecuteSQL(insert, {idea, QStringLiteral("C"), 1, 1, 0});
    db.ExecuteSQL(insert, {otherIdea, QStringLiteral("not this idea's"), 1, 1, 0});
    return a;
}

inline void ExpectTheScenesListedOnce(const QTreeWidget* list, const RowsAdded& added)
{
    EXPECT_EQ(TreeRows(list), (QStringList{"1-1 C", "1-3 A \u2713", "2-1 B"}));
    EXPECT_EQ(added.count(), 3);
    EXPECT_TRUE(list->selectedItems().isEmpty());
    EXPECT_EQ(list->currentItem(), nullptr);
}
