#include "qlnRadioGroup.h"

#include "DisplayDataGuard.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QRadioButton>
#include <QSignalBlocker>

qlnRadioGroup::qlnRadioGroup(QWidget* parent)
    : QWidget(parent)
    , qlnBinding(this, QStringLiteral("Idea"))
    , m_layout(new QBoxLayout(QBoxLayout::TopToBottom, this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(2);
}

void qlnRadioGroup::setItems(const QStringList& captions)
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

QRadioButton* qlnRadioGroup::button(int index) const
{
    return index >= 0 && index < m_buttons.size() ? m_buttons.at(index) : nullptr;
}

void qlnRadioGroup::setOrientation(Qt::Orientation orientation)
{
    m_layout->setDirection(orientation == Qt::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
}

void qlnRadioGroup::showSelection()
{
    for (int i = 0; i < m_buttons.size(); ++i) {
        const QSignalBlocker blocker(m_buttons.at(i));
        m_buttons.at(i)->setChecked(i == m_selected);
    }
}

void qlnRadioGroup::setSelectedIndex(int index)
{
    if (index < 0 || index >= m_buttons.size())
        index = -1;
    if (index == m_selected)
        return;
    m_selected = index;
    showSelection();
    Event_SelectionChanged(button(m_selected));
}

void qlnRadioGroup::buttonToggled(int index, bool checked)
{
    if (checked) {
        setSelectedIndex(index);
    } else if (index == m_selected) {
        // A selected radio button cannot be unselected by a click.
        showSelection();
    }
}

bool qlnRadioGroup::CheckFld() { return checkKey(false); }

void qlnRadioGroup::Event_SelectionChanged(QRadioButton* selected)
{
    dbUpdate(m_selected);
    emit SelectionChanged(selected);
}

void qlnRadioGroup::dbUpdate(qint64 value)
{
    if (!CheckFld())
        return;
    if (displayData())
        return;
    updateColumn(value);
}

void qlnRadioGroup::dbDisplayData()
{
    if (!CheckFld())
        return;
    {
        DisplayDataGuard guard(*this);
        if (const std::optional<qint64> value = readInteger()) {
            setSelectedIndex(int(*value));
            QCoreApplication::processEvents();
        }
    }
    if (m_selected == -1)
        emit NoData();
}

void qlnRadioGroup::ClearField()
{
    DisplayDataGuard guard(*this);
    setSelectedIndex(-1);
}
