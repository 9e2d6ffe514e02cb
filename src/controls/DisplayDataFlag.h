#pragma once

// The value-setting flag of the bound controls and of qlnCheckbox:
// displayData() is true while the program itself puts a value into the
// control. It is set only by a DisplayDataGuard, for the guard's scope, so
// a value put in under it is never written, and the flag never outlives
// the code that set it (it cannot swallow the writer's next change).

class DisplayDataFlag {
public:
    bool displayData() const { return m_depth > 0; }

protected:
    DisplayDataFlag() = default;
    ~DisplayDataFlag() = default;

private:
    friend class DisplayDataGuard;
    int m_depth = 0;
};
