#pragma once

// The engine behind each of the program's pictures: it knows the PNG files
// of the picture's representations (one per scale factor, 1, 2, 3, ...)
// and their sizes, and decodes a file only when that representation is
// first drawn or asked for, at the device-pixel ratio of the device drawn
// on. A decoded representation is kept for the rest of the run, shared by
// every copy of the picture; the others are never decoded. A file that
// fails to decode draws nothing and is tried again at the next drawing.
// User-interface thread only.

#include <QIconEngine>
#include <QList>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <memory>
#include <vector>

class PictureEngine : public QIconEngine {
public:
    struct Representation {
        QString file;
        QSize pixels; // the file's size in pixels, read from its header
    };

    // The representations in the order of their scale factors: the first
    // is the base (factor 1), the n-th is drawn at factor n.
    explicit PictureEngine(std::vector<Representation> representations);

    // How many files the engine and its copies have decoded so far.
    int filesDecoded() const;

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;
    QString key() const override;
    bool isNull() override;

private:
    struct Shared;
    explicit PictureEngine(std::shared_ptr<Shared> shared);
    // The representation to draw for a size in device pixels: the smallest
    // that is at least as large, or else the largest.
    int chooseFor(const QSize& pixels) const;
    // The decoded representation; a null pixmap when its file fails.
    const QPixmap& decoded(int index);

    std::shared_ptr<Shared> m_shared;
};
