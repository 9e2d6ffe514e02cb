#pragma once

// The picture in the header of a tool form: the tool's tile, scaled into
// the canvas through Funcs->ImgScale. It takes no focus and no mouse.

#include <QIcon>
#include <QWidget>

class HeaderPicture : public QWidget {
    Q_OBJECT

public:
    explicit HeaderPicture(QWidget* parent = nullptr);

    const QIcon& picture() const { return m_picture; }
    void setPicture(const QIcon& picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QIcon m_picture;
};
