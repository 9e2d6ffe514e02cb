#pragma once

// The bound radio group: a group of radio buttons of which at most one is
// selected, standing for one integer column of its row, the 0-based index
// of the selected button; -1 stands for none. The buttons are made from
// captions and laid out top to bottom (or left to right).

#include "DisplayDataFlag.h"
#include "qlnBinding.h"

#include <QList>
#include <QStringList>
#include <QWidget>

class QBoxLayout;
class QRadioButton;

class qlnRadioGroup : public QWidget, public qlnBinding, public DisplayDataFlag {
    Q_OBJECT

public:
    explicit qlnRadioGroup(QWidget* parent = nullptr);

    // Replaces the buttons by one for each caption; none is selected, and
    // no selection change is raised.
    void setItems(const QStringList& captions);
    int count() const { return int(m_buttons.size()); }
    QRadioButton* button(int index) const;
    void setOrientation(Qt::Orientation orientation);

    // -1 when no button is selected.
    int SelectedIndex() const { return m_selected; }
    // Selects the button (an index outside the buttons selects none). A
    // change of the index raises the selection change once, before this
    // returns, as the writer's click does.
    void setSelectedIndex(int index);

    // The fill: selects the stored index without writing; raises NoData
    // when no button is selected afterwards.
    virtual void dbDisplayData();
    // Selects no button without writing.
    virtual void ClearField();

signals:
    // After every change of the selection, with the button now selected
    // (nullptr for none).
    void SelectionChanged(QRadioButton* button);
    void NoData();

protected:
    virtual bool CheckFld();
    virtual void Event_SelectionChanged(QRadioButton* button);

private:
    void dbUpdate(qint64 value);
    void showSelection();
    void buttonToggled(int index, bool checked);

    QList<QRadioButton*> m_buttons;
    QBoxLayout* m_layout;
    int m_selected = -1;
};
