#pragma once

// The white backdrop with rounded corners and a black border line that
// carries the upper boxes of the Foolscap form (Rectangle1).

#include <QPainter>
#include <QWidget>

class fcBackdrop : public QWidget {
    Q_OBJECT

public:
    explicit fcBackdrop(QWidget* parent = nullptr)
        : QWidget(parent)
    {
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black, 1.0));
        painter.setBrush(Qt::white);
        // The corner size is the width and height of the arc's box.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8.0, 8.0);
    }
};
