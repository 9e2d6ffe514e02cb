#pragma once

// The point-of-view form: the narrator's person, tense and mode of the
// idea the form shows, in three bound radio groups, beneath a read-only
// summary of the idea's Author and Single Audience Member (SAM) as the
// narrative-device tool recorded them.
//
// The idea is the one its chooser names (the form's record context). The
// chooser selects the current project as the form opens, and every
// selection refills the three groups and builds the summary anew, so that
// the summary never shows another idea's Author beside these choices. A
// form whose chooser selects nothing shows "[No data]" and no choice.
//
// Help keys: entering the "Person", "Tense" or "Mode" group raises
// GetHelp with "POVPerson", "POVTense" or "POVMode"; the key the form holds
// (fld) stays as it is. The window answers the form's Opening with "POV".

#include "qlnHelpForm.h"

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class HeaderPicture;
class ctChooseIdea;
class qlnRadioGroup;

class ctPointOfView : public qlnHelpForm {
    Q_OBJECT

public:
    explicit ctPointOfView(QWidget* parent = nullptr);

    HeaderPicture* cnvIcon() const;
    QLabel* Label1() const;
    QLabel* Label2() const;
    QGroupBox* GroupBox1() const;
    QGroupBox* gbPerson() const { return m_gbPerson; }
    qlnRadioGroup* povPerson() const { return m_povPerson; }
    QGroupBox* gbTime() const { return m_gbTime; }
    qlnRadioGroup* povTense() const { return m_povTense; }
    QGroupBox* GroupBox2() const { return m_GroupBox2; }
    qlnRadioGroup* povMode() const { return m_povMode; }
    QPlainTextEdit* taAuthorSam() const { return m_taAuthorSam; }
    QLabel* Label3() const;
    QLabel* Label4() const;
    ctChooseIdea* ctChooseIdea1() const { return m_ctChooseIdea1; }
    QPushButton* Button1() const { return m_Button1; }

    // The summary of the Author and SAM of the form's idea, twelve lines
    // each ended by "\n"; "[No data]" when the form names no idea or the
    // idea has no row. A failed read shows "Error: " with the message.
    QString GetAuthorSam();
    // The text of the lookup row that describes a stored choice index
    // (row id = index + 1): Archetype of NDAuthorArchetype or Origin of
    // NDSAMOrigin, the only two pairs it takes. Empty for -1 (no query) and
    // for an index without a row; a failed read shows "Error: " and gives
    // what was read. Any other table or column raises ProgramError.
    QString ndItem(qint64 index, const QString& table, const QString& column);
    // Archetype of the NDAuthorArchetype row whose id is the argument
    // itself; empty when there is none.
    QString NDAuthorArchetype(qint64 id);

    // Builds the summary, then raises Opening.
    void Event_Opening() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Return that no control took presses "Print Point Of View".
    void keyPressEvent(QKeyEvent* event) override;

private:
    void gbPerson_MouseEnter();
    void gbTime_MouseEnter();
    void GroupBox2_MouseEnter();
    void taAuthorSam_Opening();
    void ctChooseIdea1_SelectionChanged();
    void Button1_Pressed();

    QString lookup(const QString& table, const QString& column, qint64 id);

    QGroupBox* m_gbPerson;
    qlnRadioGroup* m_povPerson;
    QGroupBox* m_gbTime;
    qlnRadioGroup* m_povTense;
    QGroupBox* m_GroupBox2;
    qlnRadioGroup* m_povMode;
    QPlainTextEdit* m_taAuthorSam;
    ctChooseIdea* m_ctChooseIdea1;
    QPushButton* m_Button1;
};
