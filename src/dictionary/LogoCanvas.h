#pragma once

// The icon canvas of the dictionary window and of the search results
// window: the product logo, scaled to the canvas.

#include <QWidget>

class QPainter;

class LogoCanvas : public QWidget {
    Q_OBJECT

public:
    explicit LogoCanvas(QWidget* parent = nullptr);

    // Draws the logo over the whole canvas.
    void cnvIcon_Paint(QPainter& g);

protected:
    void paintEvent(QPaintEvent* event) override;
};
