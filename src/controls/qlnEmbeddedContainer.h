#pragma once

// Marks an embedded container (a form, the idea chooser, the enlargeable
// text area, the action label): the fill and clear walks of a form pass
// over it as a whole and never visit the controls inside it. Group boxes,
// tab panels and their pages carry no mark and are walked through.

class qlnEmbeddedContainer {
public:
    virtual ~qlnEmbeddedContainer() = default;
};
