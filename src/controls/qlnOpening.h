#pragma once

// A control or container with an "Opening" step: it runs once, when the
// window that holds it opens, after the Opening of every control inside
// it (FormBuilder::RunOpening).

class qlnOpening {
public:
    virtual ~qlnOpening() = default;
    virtual void Event_Opening() = 0;
};
