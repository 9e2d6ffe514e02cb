#pragma once

// The valence popup of the avatar form: a bound popup that fills itself
// from an item table ("-- Select --" with the tag 0, then the items with
// their points, or their ids for the break-down tables), reads the
// description of its column from BeatsItems, and, for the valence items,
// refuses an item that another member of its control array on the same
// form already shows. Members of an array share the objectName and carry
// their index in the property "index"; the column is qlnFldName.

#include "qlnPopup.h"

#include <QList>

class popValence : public qlnPopup {
    Q_OBJECT

public:
    explicit popValence(QWidget* parent = nullptr);
    ~popValence() override;

    qint64 Factor() const { return m_factor; }
    void setFactor(qint64 factor) { m_factor = factor; }
    QString Description() const { return m_description; }
    QString TableItemValues() const { return m_tableItemValues; }
    void setTableItemValues(const QString& table) { m_tableItemValues = table; }

    // The valence popups that have opened and are still alive; a popup
    // leaves the list when it is destroyed, so no popup of a closed form
    // stays in it.
    static QList<popValence*> pop();

    void Event_Opening() override;

protected:
    void Event_SelectionChanged(int index) override;

private:
    void CheckValues();
    void GetDescription();
    // Another member of the same control array on the same form.
    bool isSiblingOf(const popValence* other) const;

    qint64 m_factor = 0;
    QString m_description;
    QString m_tableItemValues = QStringLiteral("BeatsValenceItems");
};
