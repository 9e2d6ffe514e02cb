#pragma once

// The avatar list of the avatar form: the avatars of the form's idea that
// have both a role and a sex, ordered by role, one row each with name, sex,
// role and want, tagged with the avatar's id. Every change of its selection
// (the writer's, or the one ShowAvatars makes) makes the chosen avatar the
// current avatar of the form's record context and of AppState (0 for no
// row) and then raises AvatarSelected.
//
// It is a container of its own with a record context, so that on its form
// it shares the form's context (the idea it lists, the avatar it selects)
// and, alone, keeps one of its own.

#include "qlnContainer.h"

class QGroupBox;
class QTreeWidget;

class ctAvatarList : public qlnContainer {
    Q_OBJECT

public:
    explicit ctAvatarList(QWidget* parent = nullptr);

    QGroupBox* GroupBox1() const { return m_groupBox1; }
    QTreeWidget* lbAvatar() const { return m_lbAvatar; }

    // Rebuilds the rows for the idea of the record context and then selects
    // the row of its current avatar, which raises AvatarSelected; with no
    // such row nothing is selected and nothing is raised. A failed read
    // shows "Error: " and keeps the rows read before it.
    void ShowAvatars();

    // The list box's opening: ShowAvatars, unless it has run already.
    void Event_Opening() override;

signals:
    // The record context's current avatar is the selected row's (0: none).
    void AvatarSelected();

private:
    void lbAvatar_SelectionChanged();
    void lbAvatar_Opening();

    QGroupBox* m_groupBox1;
    QTreeWidget* m_lbAvatar;
    // ShowAvatars has run: the opening need not fill the list again.
    bool m_shown = false;
};
