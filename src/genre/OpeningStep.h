#pragma once

// A control of the genre form with an Opening step of its own: the form's
// handler (rgTime_Opening, lbStyleMedium_Opening, tpGenre_Opening, ...) runs
// when the window opens, in the order of the form's controls, so that the
// choosers show the stored choices and the medium list is filled before the
// idea chooser's first selection restores the idea on top of them.
//
//     {.name = "rgTime", .make = Make<WithOpening<RadioGroup>>, ...}
//     OnOpening(m_rgTime, [this] { rgTime_Opening(); });

#include "qlnOpening.h"

#include <functional>

#include <QWidget>

class OpeningHandler : public qlnOpening {
public:
    void setOpening(std::function<void()> step) { m_step = std::move(step); }
    void Event_Opening() override
    {
        if (m_step)
            m_step();
    }

private:
    std::function<void()> m_step;
};

// The control class with the step; it is still a Base for qobject_cast
// and Control<Base>.
template <class Base>
class WithOpening : public Base, public OpeningHandler {
public:
    explicit WithOpening(QWidget* parent = nullptr)
        : Base(parent)
    {
    }
};

// Sets the step of a control made as a WithOpening<...>.
inline void OnOpening(QWidget* control, std::function<void()> step)
{
    dynamic_cast<OpeningHandler&>(*control).setOpening(std::move(step));
}
