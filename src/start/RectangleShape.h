#pragma once

// A filled rectangle with rounded corners and a border line, drawn to fill
// the widget (the band of the credits strip).

#include <QColor>
#include <QWidget>

class RectangleShape : public QWidget {
    Q_OBJECT

public:
    explicit RectangleShape(QWidget* parent = nullptr);

    void setFillColor(const QColor& color);
    void setBorderColor(const QColor& color);
    void setBorderWidth(int width);
    // The size of a rounded corner: the width and height of the arc's box.
    void setCornerSize(int size);

    QColor fillColor() const { return m_fill; }
    QColor borderColor() const { return m_border; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_fill = Qt::white;
    QColor m_border = Qt::black;
    int m_borderWidth = 1;
    int m_cornerSize = 0;
};
