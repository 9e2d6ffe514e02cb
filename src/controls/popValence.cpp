/*
 * Fills a popup from its item table and keeps sibling popups from showing the same valence item.
 * Opening registers the popup in a shared list, loads the rows and selects row 0, then reads the
 * description. A later selection change is stored first, then compared with the siblings found
 * through that list, and last announced to the form.
 */
#include "popValence.h"

#include "DisplayDataGuard.h"
#include "GlobalRoutines.h"
#include "Globals.h"

#include <QSignalBlocker>

namespace {
const QString kValenceItems = QStringLiteral("BeatsValenceItems");

QList<popValence*>& shared()
{
    static QList<popValence*> list;
    return list;
}
} // namespace

popValence::popValence(QWidget* parent)
    : qlnPopup(parent)
{
}

popValence::~popValence() { shared().removeAll(this); }

QList<popValence*> popValence::pop() { return shared(); }

void popValence::Event_Opening()
{
    TagLayoutRows();
    {
        DisplayDataGuard guard(*this);
        if (!shared().contains(this))
            shared().append(this);
        const bool byPoints = m_tableItemValues == kValenceItems;
        try {
            // The item table is a name of the program's layout.
            for (const DbRow& row : db.SelectSQL(QStringLiteral("SELECT * FROM ") + m_tableItemValues
                                                 + QStringLiteral(" ORDER BY id")))
                AddRow(row.text("caption"), byPoints ? row.int64("points") : row.int64("id"));
        } catch (const DbError& e) {
            reportReadError(e);
        }
        InsertRow(0, QStringLiteral("-- Select --"), 0);
        {
            // The selection of row 0 below is a change the form sees.
            const QSignalBlocker blocker(this);
            // Filling can leave row 0 current already, for example when the item table is empty;
            // starting from -1 makes the selection of row 0 a real change.
            setCurrentIndex(-1);
        }
        setCurrentIndex(0);
    }
    GetDescription();
    emit Opening();
}

void popValence::GetDescription()
{
    try {
        for (const DbRow& row : db.SelectSQL(QStringLiteral("SELECT * FROM BeatsItems WHERE fldName=?"), {qlnFldName()}))
            m_description = row.text("description");
    } catch (const DbError& e) {
        reportReadError(e);
    }
}

void popValence::Event_SelectionChanged(int index)
{
    dbUpdate();
    CheckValues();
    emit SelectionChanged(index);
}

bool popValence::isSiblingOf(const popValence* other) const
{
    // Two popups without an "index" property compare equal here, so they are not siblings even
    // when they share a name.
    return other != this && other->objectName() == objectName() && other->property("index") != property("index")
        && other->window() == window();
}

void popValence::CheckValues()
{
    if (m_tableItemValues != kValenceItems || displayData())
        return;
    const QString chosen = currentText();
    // A copy: the resets below run nested selection changes.
    const QList<popValence*> entries = shared();
    for (popValence* other : entries) {
        // Membership is tested before the pointer is used, because a popup in the copy may have
        // been destroyed since it was taken.
        if (!shared().contains(other) || !isSiblingOf(other))
            continue;
        // Row 0 is exempt, so several siblings can stay on "-- Select --" together.
        if (other->currentIndex() > 0 && other->currentText() == chosen) {
            MsgBox(QStringLiteral("This value is already in use. Please use another value."));
            setCurrentIndex(0);
            dbUpdate();
        }
    }
}
