#pragma once

// The frame of the two plot-turn details dialogs, dlgPC (a progressive
// complication) and dlgTP (a turning point): a modal dialog "TPPC: Details"
// on one TPPC row with its event line, its category and its description,
// each a bound control that stores every change at once; so the dialog has
// no OK and no Cancel, and closing it stores nothing of its own.
//
// The row is the plot turn its host gives it when it makes it: the dialog
// reads and writes that row only, whatever another window makes current
// meanwhile, and never changes it.
//
// Its host makes a new dialog for every opening, connects Closing, shows it
// with exec() (it fills its fields as it opens) and deletes it after exec()
// has returned. Closing is raised once, while the dialog closes and its
// controls can still be read: its result is the selected row of
// tppccategory then (1 progressive complication, 2 turning point; 0 or -1
// only for a row loaded with no or an unknown category).
//
// The category switch: choosing the other category stores it and closes
// the dialog (its host then opens the other dialog on the same row);
// choosing "-- Please select --" stores 0 and then puts the dialog's own
// category back, which is stored again, and the dialog stays open.

#include "FormBuilder.h"
#include "RecordContextCarrier.h"
#include "qlnOpening.h"

#include <QDialog>

#include <vector>

class QLabel;
class qlnMouseLabel;
class qlnPopup;
class qlnTextArea;
class qlnTextfield;

class dlgTPPC : public QDialog, public RecordContextCarrier, public qlnOpening {
    Q_OBJECT

public:
    // The category codes: the rows (and row tags) of tppccategory.
    enum Category : int { NoCategory = 0, ProgressiveComplication = 1, TurningPoint = 2 };

    // Where the frame's controls stand in a dialog, and its heading.
    struct FramePlaces {
        QRect Label18, Label19, tppccategory, tppcevent, Label1, Label20, tppccontent;
        const char* heading;
    };

    QLabel* Label1() const { return m_Label1; }
    qlnPopup* tppccategory() const { return m_tppccategory; }
    qlnTextfield* tppcevent() const { return m_tppcevent; }
    qlnTextArea* tppccontent() const { return m_tppccontent; }
    qlnMouseLabel* lblClose() const { return m_lblClose; }

    // The dialog's own category, which the placeholder returns to.
    int ownCategory() const { return m_ownCategory; }

    // The window's opening: the bound fills, storing nothing.
    void Event_Opening() override;

    void done(int result) override;

signals:
    void Closing(dlgTPPC* dialog);

protected:
    // Builds the frame's eight controls at the places, then the dialog's
    // own controls (after them in the tab order), on the plot turn.
    dlgTPPC(qint64 tppcId, Category own, int height, const FramePlaces& places,
            std::span<const ControlSpec> ownControls);

    void showEvent(QShowEvent* event) override;

private:
    void tppccategory_Opening();
    void tppccategory_SelectionChanged();
    void closeDialog();

    Category m_ownCategory;
    QLabel* m_Label1;
    qlnPopup* m_tppccategory;
    qlnTextfield* m_tppcevent;
    qlnTextArea* m_tppccontent;
    qlnMouseLabel* m_lblClose;
    bool m_closingRaised = false;
};
