#pragma once

// A label that reports the mouse going down on it and entering and leaving
// it, as the close marks and link-like labels need (QLabel has no such
// signals). It acts on mouse down, not on release.

#include <QLabel>

class qlnMouseLabel : public QLabel {
    Q_OBJECT

public:
    explicit qlnMouseLabel(QWidget* parent = nullptr);

signals:
    void MouseDown();
    void MouseEnter();
    void MouseExit();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
};
