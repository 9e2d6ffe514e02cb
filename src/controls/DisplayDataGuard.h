#pragma once

// Sets a control's displayData for its scope:
//
//     {
//         DisplayDataGuard guard(*taPremise);
//         taPremise->setPlainText(templateText); // shown, not stored
//     }
//
// Guards nest; the flag clears when the outermost one ends, also when the
// code under it throws.

#include "DisplayDataFlag.h"

class DisplayDataGuard {
public:
    explicit DisplayDataGuard(DisplayDataFlag& flag)
        : m_flag(flag)
    {
        ++m_flag.m_depth;
    }
    ~DisplayDataGuard() { --m_flag.m_depth; }
    DisplayDataGuard(const DisplayDataGuard&) = delete;
    DisplayDataGuard& operator=(const DisplayDataGuard&) = delete;

private:
    DisplayDataFlag& m_flag;
};
