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
// and refuses an item a sibling shows.

#include "qlnHelpForm.h"

#include <QList>
#include <QVariant>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class ctAvatarList;
class ctChooseIdea;

class ctAvatar : public qlnHelpForm {
    Q_OBJECT

public:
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
    QTreeWidget* lbArchetypes() const { return m_lbArchetypes; }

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

    // Fills the role and sex popups, then raises Opening.
    void Event_Opening() override;

signals:
    // The tool window to open in place of this one: "POP" or "ND".
    void CallWindow(const QString& item);

private:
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
    QTreeWidget* m_lbArchetypes;
};
