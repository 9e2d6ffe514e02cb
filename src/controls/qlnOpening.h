#pragma once

// A control or container with an "Opening" step: it runs once, when the
// window that holds it opens, after the Opening of every control inside
// it (FormBuilder::RunOpening).

class qlnOpening {
public:
    virtual ~qlnOpening() = default;
    virtual void Event_Opening() = 0;
    // True for a control whose opening loads its form (the idea chooser's
    // preselection): the bound popups of the window open before it, so that
    // they hold their rows and tags when the form reads its record.
    virtual bool OpeningLoadsForm() const { return false; }
};
