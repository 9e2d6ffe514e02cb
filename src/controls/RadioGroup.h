#pragma once

// A group of radio buttons of which at most one is selected: the 0-based
// index of the selected button, -1 for none. The buttons are made from
// captions and laid out top to bottom (or left to right). It stores
// nothing itself: qlnRadioGroup binds it to a column.
//
// The keyboard works as the platform's radio groups do: the group is one
// stop of the Tab key (its selected button, or the first while none is
// selected; the others take the focus only by a click), the arrow keys
// move the selection to the next or the previous button, round the end,
// and Space selects the focused one. An arrow step is a selection change
// like a click.

#include <QList>
#include <QStringList>
#include <QWidget>

class QBoxLayout;
class QRadioButton;

class RadioGroup : public QWidget {
    Q_OBJECT

public:
    explicit RadioGroup(QWidget* parent = nullptr);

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
    // returns, as the writer's click does; selecting the index already
    // selected raises nothing. It takes a stored 64-bit choice whole, so
    // that no value is cut down into the buttons' range before it is
    // bounded.
    void setSelectedIndex(qint64 index);

signals:
    // After every change of the selection, with the button now selected
    // (nullptr for none).
    void SelectionChanged(QRadioButton* button);

protected:
    // Runs at every change of the selection; raises SelectionChanged.
    virtual void Event_SelectionChanged(QRadioButton* button);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showSelection();
    // Makes the selected button (or the first) the group's one Tab stop.
    void setTabStop();
    // The arrow key's step from the button: the next or the previous one
    // that is enabled, round the end.
    void step(QRadioButton* from, int direction);
    void buttonToggled(int index, bool checked);

    QList<QRadioButton*> m_buttons;
    QBoxLayout* m_layout;
    int m_selected = -1;
};
