#pragma once

// The narrative-device form: on three pages of a tab panel, who the Author
// of the idea's story is, who its Single Audience Member (SAM) is, and
// SAM's problem. Every answer is a bound control of the idea the form
// shows, the one its chooser names (the form's record context); each edit
// is stored at once, into that idea, whatever another window makes
// current meanwhile.
//
// The two genre-implication areas offer a starting template when their
// column is empty: the genre caption and core need of the application
// state at the fill, shown and not stored until the writer changes it, so
// that one keystroke stores the whole text. Their "..." buttons edit them
// in the enlarged-text dialog.
//
// Help keys (fld, raising GetHelp): "NarrativeDevice" as the form opens and
// whenever the mouse enters the tab panel, "AuthorArchetypes" when it
// enters the "Archetype" group.

#include "qlnHelpForm.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class HeaderPicture;
class ctChooseIdea;
class qlnButtonEnlargeTA;
class qlnRadioGroup;
class qlnTextArea;
class qlnTextfield;

class ctNarrativeDevice : public qlnHelpForm {
    Q_OBJECT

public:
    explicit ctNarrativeDevice(QWidget* parent = nullptr);

    HeaderPicture* cnvIcon() const;
    QLabel* Label2() const;
    ctChooseIdea* ctChooseIdea1() const { return m_ctChooseIdea1; }
    QTabWidget* tpNarrativeDevice() const { return m_tpNarrativeDevice; }
    QGroupBox* GroupBox1() const { return m_GroupBox1; }
    qlnRadioGroup* ndAuthorRole() const { return m_ndAuthorRole; }
    qlnTextArea* ndAuthorAsIf() const { return m_ndAuthorAsIf; }
    qlnTextArea* ndAuthorAvatar() const { return m_ndAuthorAvatar; }
    qlnRadioGroup* ndSAMOrigin() const { return m_ndSAMOrigin; }
    qlnTextfield* ndSAMSpecific() const { return m_ndSAMSpecific; }
    qlnTextfield* ndSAMHow() const { return m_ndSAMHow; }
    qlnTextfield* ndSAMRole() const { return m_ndSAMRole; }
    qlnTextfield* popDFPQuestion() const { return m_popDFPQuestion; }
    qlnTextArea* ndDFPGlobalGenre() const { return m_ndDFPGlobalGenre; }
    qlnButtonEnlargeTA* Button1() const { return m_Button1; }
    qlnTextArea* ndDFPSupportiveGenre() const { return m_ndDFPSupportiveGenre; }
    qlnButtonEnlargeTA* Button2() const { return m_Button2; }
    QPushButton* btnPrintND() const { return m_btnPrintND; }

    // Sends "NarrativeDevice", then raises Opening.
    void Event_Opening() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Return that no control took presses "Print Narrative Device".
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ctChooseIdea1_SelectionChanged();
    void tpNarrativeDevice_MouseEnter();
    void GroupBox1_MouseEnter();
    void ndDFPGlobalGenre_NoData();
    void Button1_Pressed();
    void ndDFPSupportiveGenre_NoData();
    void Button2_Pressed();
    void btnPrintND_Pressed();

    ctChooseIdea* m_ctChooseIdea1;
    QTabWidget* m_tpNarrativeDevice;
    QGroupBox* m_GroupBox1;
    qlnRadioGroup* m_ndAuthorRole;
    qlnTextArea* m_ndAuthorAsIf;
    qlnTextArea* m_ndAuthorAvatar;
    qlnRadioGroup* m_ndSAMOrigin;
    qlnTextfield* m_ndSAMSpecific;
    qlnTextfield* m_ndSAMHow;
    qlnTextfield* m_ndSAMRole;
    qlnTextfield* m_popDFPQuestion;
    qlnTextArea* m_ndDFPGlobalGenre;
    qlnButtonEnlargeTA* m_Button1;
    qlnTextArea* m_ndDFPSupportiveGenre;
    qlnButtonEnlargeTA* m_Button2;
    QPushButton* m_btnPrintND;
};
