#pragma once

// The "..." action label: a small container (33 x 20, white) holding one
// label that behaves like a link button. A mouse down on the label raises
// Pressed at once; while the mouse is over it the application shows the
// pointing finger.

#include "qlnEmbeddedContainer.h"

#include <QWidget>

class qlnMouseLabel;

class ctLblAction : public QWidget, public qlnEmbeddedContainer {
    Q_OBJECT

public:
    explicit ctLblAction(QWidget* parent = nullptr);

    qlnMouseLabel* lblAction() const { return m_lblAction; }

signals:
    void Pressed();

private:
    bool lblAction_MouseDown();
    void lblAction_MouseEnter();
    void lblAction_MouseExit();

    qlnMouseLabel* m_lblAction;
};
