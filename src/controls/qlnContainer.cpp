#include "qlnContainer.h"

#include "FormBuilder.h"
#include "InputHold.h"
#include "qlnBinding.h"
#include "qlnLabel.h"
#include "qlnPopup.h"
#include "qlnRadioGroup.h"
#include "qlnTextArea.h"
#include "qlnTextfield.h"

#include <QPointer>

namespace {

// The bound controls of the form, through group boxes and tab pages but
// not into embedded containers or other windows.
void collectBound(const QWidget* parent, std::vector<qlnBinding*>& out)
{
    for (QObject* o : parent->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow())
            continue;
        if (auto* bound = dynamic_cast<qlnBinding*>(w)) {
            out.push_back(bound);
            continue;
        }
        if (dynamic_cast<qlnEmbeddedContainer*>(w))
            continue;
        collectBound(w, out);
    }
}

} // namespace

qlnContainer::qlnContainer(QWidget* parent)
    : QWidget(parent)
{
}

template <class Visit>
void qlnContainer::walk(Visit visit)
{
    // The controls are looked up anew before every step: the yield lets
    // other events run, which may add or remove controls or run another
    // walk of this form; the walk goes on after the control it visited last.
    // The writer's input waits until the walk ends: the record has moved
    // already, and a key typed into a control not refilled yet would store
    // its old text into the new record.
    const QPointer<qlnContainer> self(this);
    const InputHold hold(this);
    quint64 last = 0;
    for (;;) {
        std::vector<qlnBinding*> bound;
        collectBound(this, bound);
        qlnBinding* next = nullptr;
        for (qlnBinding* b : bound)
            if (b->creationOrder() > last && (!next || b->creationOrder() < next->creationOrder()))
                next = b;
        if (!next)
            return;
        last = next->creationOrder();
        visit(next);
        InputHold::Yield();
        if (!self)
            return;
    }
}

void qlnContainer::DisplayQLNData()
{
    walk([](qlnBinding* b) {
        if (auto* field = dynamic_cast<qlnTextfield*>(b))
            field->dbDisplayData();
        else if (auto* area = dynamic_cast<qlnTextArea*>(b))
            area->dbDisplayData();
        else if (auto* group = dynamic_cast<qlnRadioGroup*>(b))
            group->dbDisplayData();
        else if (auto* popup = dynamic_cast<qlnPopup*>(b))
            popup->dbDisplayData();
        else if (auto* label = dynamic_cast<qlnLabel*>(b))
            label->dbDisplayData();
    });
}

void qlnContainer::ClearQLNFields()
{
    walk([](qlnBinding* b) {
        if (auto* field = dynamic_cast<qlnTextfield*>(b))
            field->ClearField();
        else if (auto* area = dynamic_cast<qlnTextArea*>(b))
            area->ClearField();
        else if (auto* group = dynamic_cast<qlnRadioGroup*>(b))
            group->ClearField();
    });
}

void qlnContainer::Event_Opening() { emit Opening(); }

void qlnContainer::showEvent(QShowEvent* event)
{
    // A window that did not run the Opening pass itself gets it here,
    // before it is first drawn.
    FormBuilder::RunOpening(window());
    QWidget::showEvent(event);
}
