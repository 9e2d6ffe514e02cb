#pragma once

// The avatar form, the content of the avatar development window: the
// header with the tool's picture, the idea chooser, the list of the idea's
// avatars, and six pages: the avatar's data (name, role, sex, age, want,
// need, desire) with its buttons, the build-up ratings, the break-down
// ratings, what SAM learns from the avatar, its archetypes and its notes.
//
// It works in two states. With no avatar shown (AvatarID 0, "Add avatar!")
// the data fields take a new avatar; with one shown ("Update avatar!") they
// show that avatar for changing or deleting. The data fields are plain:
// only the form's methods fill and store them. The notes, what SAM learns
// and the 24 ratings are bound controls of table Avatar, the rating of the
// idea's double factor problem a bound label of table Idea: they take their
// row from the form's record context, which names the avatar shown (0 with
// none, so that nothing typed then is stored) and the form's idea. The
// list and the add set that context, so that two avatar windows open at
// once never write into each other's avatar, and an idea chosen in another
// window does not change the idea this one works on.
//
// The eight rating arrays are popValence members that share a name and
// carry their index (0 the top row); each fills itself, stores its column
// and refuses an item a sibling shows. The two source arrays add up to the
// valence score under them.
//
// Each tab (and each Build Up sub-tab) raises its explanation's key when it
// is chosen or the mouse enters its panel; the SAM tab also sums up the
// idea's single audience member. The archetype chooser is a cascade of four
// popups (methodology, core desire, category, characteristic); each step
// refills and resets the ones below it, and the chosen archetype's page goes
// to the explanation panel. The program moves the chooser only through
// explicit selections that run the cascade's handlers (QComboBox raises
// nothing for the row it already shows): a refill and every selection that
// loads a listed archetype always run them, the cascade's own resets run
// them when the row changes.

#include "qlnHelpForm.h"

#include <QList>
#include <QVariant>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class ctAvatarList;
class ctChooseIdea;
class dlgChooseIdea;
class popValence;
class qlnButtonEnlargeTA;
class qlnLabel;
class qlnTextArea;

class ctAvatar : public qlnHelpForm {
    Q_OBJECT

public:
    // The item data role of an archetype list row that holds the row's own
    // key (AvatarArchetype.id); the row's tag (RowTagRole) is its archetype.
    static constexpr int AssignmentRole = Qt::UserRole + 1;

    explicit ctAvatar(QWidget* parent = nullptr);

    // The avatar shown; 0 (or less) while a new avatar is entered. Setting
    // it empties the form and then shows the record context's current
    // avatar for a value above 0; any other value makes no avatar current.
    // Every caller that sets a positive value has made that avatar current.
    qint64 AvatarID() const { return mAvatarID; }
    void setAvatarID(qint64 value);

    ctChooseIdea* ctChooseIdea1() const { return m_ctChooseIdea1; }
    ctAvatarList* ctAvatarList1() const { return m_ctAvatarList1; }
    QTabWidget* tpAvatarDev() const { return m_tpAvatarDev; }
    QTabWidget* tpBuildUp() const { return m_tpBuildUp; }
    QPushButton* btnAction() const { return m_btnAction; }
    QPushButton* btnDelete() const { return m_btnDelete; }
    QPushButton* btnCopyAvatar() const { return m_btnCopyAvatar; }
    QPushButton* btnPrintAvatar() const { return m_btnPrintAvatar; }
    QLineEdit* AvatarName() const { return m_AvatarName; }
    QComboBox* AvatarRole_id() const { return m_AvatarRole_id; }
    QComboBox* AvatarSex_id() const { return m_AvatarSex_id; }
    QLineEdit* AvatarAge() const { return m_AvatarAge; }
    QLineEdit* AvatarWant() const { return m_AvatarWant; }
    QLineEdit* AvatarNeed() const { return m_AvatarNeed; }
    QLineEdit* AvatarDesire() const { return m_AvatarDesire; }
    QComboBox* popATMethodology() const { return m_popATMethodology; }
    QComboBox* popCoreDesire() const { return m_popCoreDesire; }
    QComboBox* popCategory() const { return m_popCategory; }
    QComboBox* popCharacteristic() const { return m_popCharacteristic; }
    QLabel* lblArchetype() const { return m_lblArchetype; }
    QPushButton* btnSetArchetype() const { return m_btnSetArchetype; }
    QPushButton* btnDelArchetype() const { return m_btnDelArchetype; }
    QTreeWidget* lbArchetypes() const { return m_lbArchetypes; }
    QLabel* lblScoreValence() const { return m_lblScoreValence; }
    qlnLabel* popDFPQuestion() const { return m_popDFPQuestion; }
    QLabel* lblSAM() const { return m_lblSAM; }
    qlnTextArea* SAMExperience() const { return m_SAMExperience; }
    qlnTextArea* AvatarNotes() const { return m_AvatarNotes; }
    QPushButton* Button1() const { return m_Button1; }
    QPushButton* Button2() const { return m_Button2; }
    qlnButtonEnlargeTA* Button3() const { return m_Button3; }

    // --- Records ------------------------------------------------------------

    // The no-avatar state: empty data fields, no role and no sex chosen,
    // then the rest of the state (see enterNoAvatarState). Writes nothing.
    void ClearFields();
    // Loads the record context's current avatar into the form and shows it
    // with "Update avatar!". A failed read shows "Error: " and the form
    // switches all the same, with what it read.
    void ShowAvatar();
    // Name, role, sex, age and want are filled (a blank counts as filled).
    bool CheckFields() const;
    // Inserts the typed avatar into the form's idea and stores its own id
    // as its idOrigin, in one transaction; then the list shows it selected.
    // A failure shows "DB Error: ", leaves no row and the form as it was.
    void dbAddAvatar();
    // Saves the seven data fields into the avatar shown and returns to the
    // no-avatar state. A failure shows "DB Error: " and keeps the avatar
    // shown; an avatar deleted meanwhile is reported and its texts kept.
    void dbUpdateAvatar();
    // Deletes the avatar shown with its archetypes (foreign keys on for
    // the delete only) and returns to the no-avatar state. A failure shows
    // "DB Error: " and keeps the avatar shown.
    void dbDeleteAvatar();

    // --- Help keys and SAM --------------------------------------------------

    // Sets fld to the key of the tab in view (on the SAM tab after GetSam;
    // on the Archetype tab the chosen methodology's page, unless an
    // archetype is chosen, whose page then stays).
    void SelectHelptext();
    // The SAM line of the form's idea: its origin and what the writer set
    // down for SAM in the Narrative Device tool, or the notice that nothing
    // is there. A failed read shows "Error: " and the line says what was
    // read.
    void GetSam();
    // The score line from what the six source popups show: each item's
    // points times the member's factor, the positive products as
    // Enlivening, the others as Depleting. A member without a row counts 0.
    void CalcValence();

    // --- Archetypes ---------------------------------------------------------

    // The chooser's refills (see the class comment): categories and core
    // desires of the chosen methodology, characteristics of the chosen core
    // desire and category. A failed read shows "Error: "; the popup still
    // gets its placeholder and a selection.
    void ATFillCategory();
    void ATFillCoreDesire();
    void ATFillCharacteristic();
    // The page of the archetype, for the explanation panel.
    QString HTMLArchetype(qint64 id) const;
    // Lists the archetypes of the avatar the form shows, in the order they
    // were added; none selected. A failed read shows "Error: ".
    void ShowArchetypes();
    // Assigns the chosen archetype with the chosen category to the avatar
    // shown. An archetype the avatar holds already is refused with a
    // message. False when nothing was stored.
    bool dbAddArchetype();
    // Puts the chosen archetype and category into the selected assignment
    // (found by its own key). An archetype that another assignment of the
    // avatar holds is refused with the add's message: false, the chooser
    // keeps its choice. True once it ran, stored or not (a failure shows
    // "DB Error: ").
    bool dbUpdateArchetype();
    // Removes the selected assignment (by its own key). A failure shows
    // "DB Error: ".
    void dbDeleteArchetype();

    // --- Copy and report ----------------------------------------------------

    // The copy of the avatar shown into the idea chosen in the closing
    // dialog: a new Avatar row with every stored column but id and Idea_id
    // (NULLs kept, archetypes not copied), then "The avatar was successfully
    // copied to '<title>'.". No idea chosen: nothing. An avatar row that is
    // gone or cannot be read copies nothing and says so.
    void dbCopyAvatar(dlgChooseIdea* dialog);
    // Refreshes the SAM line, then previews the report of the avatar shown
    // ("Print Avatar Development").
    void PrintAvatar();

    // Fills the role, sex and methodology popups, then raises Opening.
    void Event_Opening() override;

signals:
    // The tool window to open in place of this one: "POP" or "ND".
    void CallWindow(const QString& item);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether a selection by code runs the popup's handler every time or
    // only when the selected row changes.
    enum class ChooserRun { Always, OnChange };

    void tpAvatarDev_PanelChanged(int index);
    void tpAvatarDev_MouseEnter();
    void tpBuildUp_PanelChanged();
    void tpBuildUp_MouseEnter();
    void AvatarRole_id_MouseEnter();
    void Button1_Pressed();
    void Button2_Pressed();
    void Button3_Pressed();
    void popDFPQuestion_NoData();
    void ExternalSource_SelectionChanged(const popValence* member);
    void InternalSource_SelectionChanged(const popValence* member);
    void popATMethodology_Opening();
    void popATMethodology_SelectionChanged();
    void popCoreDesire_SelectionChanged();
    void popCategory_SelectionChanged();
    void popCharacteristic_SelectionChanged();
    void btnSetArchetype_Pressed();
    void btnDelArchetype_Pressed();
    void lbArchetypes_SelectionChanged();
    void btnCopyAvatar_Pressed();
    void btnPrintAvatar_Pressed();

    // Selects the row of a chooser popup by code and runs its handler.
    void selectChooserRow(QComboBox* popup, int row, ChooserRun run = ChooserRun::Always);
    void chooserRowChanged(const QComboBox* popup);
    // Replaces the popup's rows by the placeholder (tag 0) and a row per
    // record of the query (none for an empty query), showing the column,
    // tagged with the id; selects nothing.
    void refillChooserPopup(QComboBox* popup, const QString& placeholder, const QString& sql = QString(),
                            const QList<QVariant>& values = {}, const QString& textColumn = QString());
    // Empties the archetype list; a selection it had ends as the writer's
    // clearing it would.
    void clearArchetypeList();
    // "Add!" / "Update!" stores only an archetype for an avatar shown.
    void updateSetArchetypeButton();
    // The selected archetype list row, or none.
    QTreeWidgetItem* selectedArchetypeRow() const;

    void ctChooseIdea1_SelectionChanged(int index);
    void ctAvatarList1_AvatarSelected();
    void btnAction_Pressed();
    void btnDelete_Pressed();
    void AvatarSex_id_Opening();
    void AvatarRole_id_Opening();
    // One fill for both lookup popups: a row per record of the table in
    // id order, showing its caption, tagged with its id; none selected.
    void fillLookup(QComboBox* popup, const QString& table);

    // The no-avatar state apart from the seven data fields: "Add avatar!",
    // Delete, Copy and Print disabled, the bound texts emptied and every
    // popup of the form back on its first row (the methodology on its
    // first methodology), the archetype list emptied. Writes nothing.
    void enterNoAvatarState();
    // The seven data columns in the order of the INSERT and the UPDATE:
    // name, role and sex ids, age, want, need, desire.
    QList<QVariant> dataValues() const;

    qint64 mAvatarID = 0;
    // The form's own controls (and the pages of its tab panels) in the
    // order they were made; not the controls inside the chooser and the list.
    QList<QWidget*> m_controls;

    ctChooseIdea* m_ctChooseIdea1;
    ctAvatarList* m_ctAvatarList1;
    QTabWidget* m_tpAvatarDev;
    QTabWidget* m_tpBuildUp;
    QPushButton* m_btnAction;
    QPushButton* m_btnDelete;
    QPushButton* m_btnCopyAvatar;
    QPushButton* m_btnPrintAvatar;
    QLineEdit* m_AvatarName;
    QComboBox* m_AvatarRole_id;
    QComboBox* m_AvatarSex_id;
    QLineEdit* m_AvatarAge;
    QLineEdit* m_AvatarWant;
    QLineEdit* m_AvatarNeed;
    QLineEdit* m_AvatarDesire;
    QComboBox* m_popATMethodology;
    QComboBox* m_popCoreDesire;
    QComboBox* m_popCategory;
    QComboBox* m_popCharacteristic;
    QLabel* m_lblArchetype;
    QPushButton* m_btnSetArchetype;
    QPushButton* m_btnDelArchetype;
    QTreeWidget* m_lbArchetypes;
    QLabel* m_lblScoreValence;
    qlnLabel* m_popDFPQuestion;
    QLabel* m_lblSAM;
    qlnTextArea* m_SAMExperience;
    qlnTextArea* m_AvatarNotes;
    QPushButton* m_Button1;
    QPushButton* m_Button2;
    qlnButtonEnlargeTA* m_Button3;
    // The two source arrays of the valence score, members 0, 1, 2.
    QList<popValence*> m_ExternalSource;
    QList<popValence*> m_InternalSource;
};
