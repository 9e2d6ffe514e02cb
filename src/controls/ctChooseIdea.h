#pragma once

// The "Idea / Project" box of the tool forms: a popup of every idea by
// title with the current project preselected, and a read-only summary of
// the chosen idea. Choosing another idea makes it the current project of
// the program (the mark in Idea, a new AppState) and of the chooser's own
// form (its record context: the idea, with no scene, plot turn or avatar),
// tells the writer so, and raises SelectionChanged, on which the form
// reloads its fields. Every choice of the writer's raises it, also the
// choice of the idea already shown. A host places it as "ctChooseIdea1".

#include "qlnEmbeddedContainer.h"
#include "qlnOpening.h"

#include <QWidget>

class QComboBox;
class QGroupBox;
class QPlainTextEdit;

class ctChooseIdea : public QWidget, public qlnEmbeddedContainer, public qlnOpening {
    Q_OBJECT

public:
    explicit ctChooseIdea(QWidget* parent = nullptr);

    QGroupBox* GroupBox1() const { return m_groupBox1; }
    QComboBox* popIdea() const { return m_popIdea; }
    QPlainTextEdit* taIdea() const { return m_taIdea; }

    // Fills the popup, once; the preselection loads the host form.
    void Event_Opening() override;
    bool OpeningLoadsForm() const override { return true; }

signals:
    // The row now chosen in popIdea (a row selected by code, or chosen by
    // the writer, also the row shown already); AppState and the form's
    // context already name its idea, and the summary shows it.
    void SelectionChanged(int index);

private:
    void popIdea_Opening();
    void popIdea_SelectionChanged(int index);
    void popIdea_Activated(int index);
    void showSummary();

    QGroupBox* m_groupBox1;
    QComboBox* m_popIdea;
    QPlainTextEdit* m_taIdea;
    // The row shown before the present change: a failed move returns to it.
    int m_shownRow = -1;
};
