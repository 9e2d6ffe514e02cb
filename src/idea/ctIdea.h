#pragma once

// The idea form, the content of the idea window: the header with the tool's
// picture and the search field, the ideas list, and the group box of the
// idea being entered or changed, with the tabs Plot, Story and Premise.
//
// It works in two modes. In the new-idea mode (idIdea 0, "Add!", "Import
// Idea") the Plot fields take a new idea; in the chosen-idea mode (idIdea
// the id of the idea chosen in the list, "Update!", "Export Idea") they show
// that idea for changing, deleting or exporting. The Plot fields and the
// "current project" box are plain: only the form's methods fill and store
// them. The Story and Premise fields are bound text areas of table Idea:
// their row is the form's record context, which names the chosen idea
// (idIdea) and no row in the new-idea mode, so they show and store the
// chosen idea and, with no idea chosen, store nothing.
//
// Help keys: the tab in view gives the key ("IdeaPlot", "IdeaStory",
// "IdeaPremise") when the tab panel opens, when the tab changes and when
// the mouse enters the tab panel (qlnHelpForm raises GetHelp).

#include "OrderedJson.h"
#include "qlnHelpForm.h"

#include <QJsonObject>

#include <optional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class HeaderPicture;
class ctLBIdeas;
class qlnTextArea;

class ctIdea : public qlnHelpForm {
    Q_OBJECT

public:
    explicit ctIdea(QWidget* parent = nullptr);

    // The row loaded into the form; 0 while a new idea is entered.
    qint64 idIdea() const { return m_idIdea; }

    QLabel* Label2() const;
    QGroupBox* gbIdea() const { return m_gbIdea; }
    QPushButton* btnAction() const { return m_btnAction; }
    QPushButton* btnDelete() const { return m_btnDelete; }
    QPushButton* btnCancel() const { return m_btnCancel; }
    QPushButton* btnImportExport() const { return m_btnImportExport; }
    QLabel* lblLastModified() const { return m_lblLastModified; }
    QTabWidget* tpIdea() const { return m_tpIdea; }
    QPlainTextEdit* IdeaWhatIf() const { return m_IdeaWhatIf; }
    QPlainTextEdit* IdeaIncitingIncident() const { return m_IdeaIncitingIncident; }
    QPlainTextEdit* IdeaProtagonist() const { return m_IdeaProtagonist; }
    QLineEdit* IdeaWorkingTitle() const { return m_IdeaWorkingTitle; }
    QCheckBox* IdeaCurrentProject() const { return m_IdeaCurrentProject; }
    qlnTextArea* storyPassion() const;
    qlnTextArea* storyTheme() const;
    qlnTextArea* storyFlaw() const;
    qlnTextArea* premise() const;
    QLineEdit* sfSuche() const { return m_sfSuche; }
    ctLBIdeas* ctLBIdeas1() const { return m_ctLBIdeas1; }
    HeaderPicture* cnvIcon() const { return m_cnvIcon; }

    // --- Records ------------------------------------------------------------

    // The working title and the what-if are both not the empty text
    // (blanks count as content).
    bool CheckMandantory() const;
    // Inserts the typed idea; with the box ticked it becomes the one marked
    // current project. False when the insert failed ("DB Error: " shown).
    bool dbAdd();
    // Saves the four texts into the row idIdea and sets the mark by the
    // box (unticked: no idea is marked). False when the save failed or the
    // idea no longer exists; each is reported.
    bool dbUpdate();
    // Deletes the row idIdea with its scenes, plot turns, avatars and
    // archetypes; then the new-idea mode and a refilled list. A refused
    // delete is reported and leaves the form on the idea.
    void dbDelete();
    // The new-idea mode: empty fields, "New idea", "Add!", "Import Idea",
    // Delete hidden, idIdea 0. Writes nothing; Cancel, the tab, the search
    // field and the list stay as they are.
    void ClearFields();

    // --- Export and import --------------------------------------------------

    // The five members of the export of the idea idIdea; nothing when the
    // idea cannot be read completely (reported).
    std::optional<JsonStringMembers> CreateExport();
    // Checks the title, asks for the file and writes the idea export file.
    void ExportIdea();
    // Asks for an idea export file and adds its idea as a new one.
    void ImportIdea();
    // The parsed file has the members "Idea", "Scenes" and "TPPC" (tested
    // in this order); nothing else is checked. The import asks it.
    static bool ImportIsCorrect(const QJsonObject& file);

    // The help key of the tab in view.
    void SelectHelptext();

    // The tab panel's opening gives the Plot explanation.
    void Event_Opening() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void btnAction_Pressed();
    void btnDelete_Pressed();
    void btnCancel_Pressed();
    void btnImportExport_Pressed();
    void tpIdea_Opening();
    void tpIdea_PanelChanged(int index);
    void tpIdea_MouseEnter();
    void sfSuche_Pressed();
    void ctLBIdeas1_SelChanged(qint64 id);

    // The new-idea mode; the four plain texts and the box stay when asked.
    void enterNewIdeaMode(bool keepTexts);
    // Points the bound fields at the row.
    void setIdeaRow(qint64 id);

    qint64 m_idIdea = 0;
    HeaderPicture* m_cnvIcon;
    QGroupBox* m_gbIdea;
    QPushButton* m_btnAction;
    QLabel* m_lblLastModified;
    QPushButton* m_btnDelete;
    QPushButton* m_btnCancel;
    QPushButton* m_btnImportExport;
    QTabWidget* m_tpIdea;
    QPlainTextEdit* m_IdeaWhatIf;
    QPlainTextEdit* m_IdeaIncitingIncident;
    QPlainTextEdit* m_IdeaProtagonist;
    QLineEdit* m_IdeaWorkingTitle;
    QCheckBox* m_IdeaCurrentProject;
    QLineEdit* m_sfSuche;
    ctLBIdeas* m_ctLBIdeas1;
};
