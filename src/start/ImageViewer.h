#pragma once

// A picture on a window: it draws one of the program's pictures to fill its
// rectangle, in the representation that suits the screen, and reports the
// mouse going down on it and entering it. It has no cursor of its own until
// its owner sets one. It is a stop of the Tab key: with the focus it shows
// the platform's focus mark, and Return, Enter or Space on it is reported
// as the mouse going down on its middle.

#include <QIcon>
#include <QWidget>

class ImageViewer : public QWidget {
    Q_OBJECT

public:
    explicit ImageViewer(QWidget* parent = nullptr);

    // A null picture shows nothing.
    void setImage(const QIcon& image);
    const QIcon& image() const { return m_image; }

signals:
    // The position of the press, in the viewer's coordinates.
    void MouseDown(int x, int y);
    void MouseEnter();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QIcon m_image;
};
