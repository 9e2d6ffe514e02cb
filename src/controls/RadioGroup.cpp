#include "RadioGroup.h"

#include <QBoxLayout>
#include <QRadioButton>
#include <QSignalBlocker>

RadioGroup::RadioGroup(QWidget* parent)
    : QWidget(parent)
    , m_layout(new QBoxLayout(QBoxLayout::TopToBottom, this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(2);
}

void RadioGroup::setItems(const QStringList& captions)
{
    qDeleteAll(m_buttons);
    m_buttons.clear();
    m_selected = -1;
    for (int i = 0; i < captions.size(); ++i) {
        auto* b = new QRadioButton(captions.at(i), this);
        // The group keeps exactly one selection or none itself.
        b->setAutoExclusive(false);
        connect(b, &QRadioButton::toggled, this, [this, i](bool checked) { buttonToggled(i, checked); });
        m_layout->addWidget(b);
        m_buttons.append(b);
    }
    m_layout->addStretch();
}

QRadioButton* RadioGroup::button(int index) const
{
    return index >= 0 && index < m_buttons.size() ? m_buttons.at(index) : nullptr;
}

void RadioGroup::setOrientation(Qt::Orientation orientation)
{
    m_layout->setDirection(orientation == Qt::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
}

void RadioGroup::showSelection()
{
    for (int i = 0; i < m_buttons.size(); ++i) {
        const QSignalBlocker blocker(m_buttons.at(i));
        m_buttons.at(i)->setChecked(i == m_selected);
    }
}

void RadioGroup::setSelectedIndex(int index)
{
    if (index < 0 || index >= m_buttons.size())
        index = -1;
    if (index == m_selected)
        return;
    m_selected = index;
    showSelection();
    Event_SelectionChanged(button(m_selected));
}

void RadioGroup::buttonToggled(int index, bool checked)
{
    if (checked) {
        setSelectedIndex(index);
    } else if (index == m_selected) {
        // A selected radio button cannot be unselected by a click.
        showSelection();
    }
}

void RadioGroup::Event_SelectionChanged(QRadioButton* selected) { emit SelectionChanged(selected); }
