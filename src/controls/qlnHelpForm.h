#pragma once

// The help key of a tool form: the dictionary key of the explanation the
// form asks its window to show. Setting fld stores the key and raises
// GetHelp with it every time, also for the key already stored and for the
// empty key; the window hands it on to its explanation panel
// (qlnHelpWindow). Without a subscriber the key is only stored. GetHelp is
// delivered at once: setFld returns after the window has handled it.
//
// The idea, POP, narrative-device, point-of-view and avatar forms derive
// from it and set fld from their mouse and tab handlers.

#include "qlnContainer.h"

#include <QString>

class qlnHelpForm : public qlnContainer {
    Q_OBJECT
    Q_PROPERTY(QString fld READ fld WRITE setFld)

public:
    explicit qlnHelpForm(QWidget* parent = nullptr);

    QString fld() const { return mfld; }
    void setFld(const QString& key);

signals:
    void GetHelp(const QString& key);

private:
    QString mfld;
};
