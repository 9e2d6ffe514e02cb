#pragma once

// The white backdrop with rounded corners and a black border line that
// carries the upper boxes of the Foolscap form (Rectangle1).

#include <QPaintEvent>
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
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        // Within the border and its rounded corners the backdrop is plain
        // white: a part repainted there (a key in a scene line above it)
        // is filled alone, without the outline of the whole backdrop.
        if (rect().adjusted(kCorner, kCorner, -kCorner, -kCorner).contains(event->rect())) {
            painter.fillRect(event->rect(), Qt::white);
            return;
        }
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black, 1.0));
        painter.setBrush(Qt::white);
        // The corner size is the width and height of the arc's box.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kCorner, kCorner);
    }

private:
    static constexpr int kCorner = 8;
};
