/*
 * Shows a set of radio buttons and keeps at most one checked, with m_selected as the record of the
 * choice. Clicks come in through buttonToggled and arrow keys through step; both lead to
 * setSelectedIndex, which stores the index, brings the buttons into line with it and then emits
 * SelectionChanged.
 */
#include "RadioGroup.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QPointer>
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
    // The old choice is dropped without a SelectionChanged.
    m_selected = -1;
    for (int i = 0; i < captions.size(); ++i) {
        auto* b = new QRadioButton(captions.at(i), this);
        // The group keeps exactly one selection or none itself.
        b->setAutoExclusive(false);
        connect(b, &QRadioButton::toggled, this, [this, i](bool checked) { buttonToggled(i, checked); });
        b->installEventFilter(this);
        m_layout->addWidget(b);
        m_buttons.append(b);
    }
    m_layout->addStretch();
    setTabStop();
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
        // Unblocked, setChecked would come back through buttonToggled while the buttons are only
        // partly updated.
        const QSignalBlocker blocker(m_buttons.at(i));
        m_buttons.at(i)->setChecked(i == m_selected);
    }
    setTabStop();
}

void RadioGroup::setTabStop()
{
    // With nothing selected the first button takes the Tab stop, so the keyboard can still enter
    // the group.
    const int stop = m_selected >= 0 ? m_selected : 0;
    for (int i = 0; i < m_buttons.size(); ++i)
        m_buttons.at(i)->setFocusPolicy(i == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

bool RadioGroup::eventFilter(QObject* watched, QEvent* event)
{
    auto* from = qobject_cast<QRadioButton*>(watched);
    if (from && event->type() == QEvent::KeyPress && m_buttons.contains(from)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Arrow keys of the number pad carry this modifier and should step as well.
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if (modifiers == Qt::NoModifier) {
            switch (key->key()) {
            case Qt::Key_Up:
            case Qt::Key_Left:
                step(from, -1);
                return true;
            case Qt::Key_Down:
            case Qt::Key_Right:
                step(from, 1);
                return true;
            default:
                break;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void RadioGroup::step(QRadioButton* from, int direction)
{
    const int count = int(m_buttons.size());
    const int at = int(m_buttons.indexOf(from));
    for (int n = 1; n < count; ++n) {
        // Wraps round both ends: of 4 buttons, a step of -1 from 0 gives -1, then 3 once count is
        // added, since the C++ remainder keeps the sign. As n stays below count, the search never
        // returns to the starting button.
        const int to = ((at + direction * n) % count + count) % count;
        QPointer<QRadioButton> next = m_buttons.at(to);
        if (!next->isEnabled() || next->isHidden())
            continue;
        // The choice first, as a click makes it; the handler may close the
        // form, so the focus follows only a button that is still there.
        setSelectedIndex(to);
        if (next)
            next->setFocus(direction < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
        return;
    }
}

void RadioGroup::setSelectedIndex(qint64 index)
{
    // An index out of range, such as -1 or 3 of 3 buttons, means no selection.
    const int selected = index < 0 || index >= m_buttons.size() ? -1 : int(index);
    if (selected == m_selected)
        return;
    m_selected = selected;
    showSelection();
    // Comes last, so the handler finds the index and the buttons in agreement and no member is
    // used after it.
    Event_SelectionChanged(button(m_selected));
}

void RadioGroup::buttonToggled(int index, bool checked)
{
    // The clicked button is already checked here; setSelectedIndex unchecks the former one.
    if (checked) {
        setSelectedIndex(index);
    } else if (index == m_selected) {
        // A selected radio button cannot be unselected by a click.
        showSelection();
    }
}

void RadioGroup::Event_SelectionChanged(QRadioButton* selected) { emit SelectionChanged(selected); }
