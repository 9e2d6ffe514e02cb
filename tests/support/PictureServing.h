#pragma once

// What the tests of the viewers' pictures share: the picture folder set for
// the scope of a test (and put back afterwards: the build's folder with
// loading off), a picture as the bytes a server sends, and waiting until a
// viewer's pictures have arrived.

#include "HtmlViewer.h"
#include "PictureFolder.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QThread>

class ScopedPictureFolder {
public:
    explicit ScopedPictureFolder(const PictureFolder& folder)
        : m_previous(PictureFolder::SetCurrent(folder))
    {
    }
    ~ScopedPictureFolder() { PictureFolder::SetCurrent(m_previous); }
    ScopedPictureFolder(const ScopedPictureFolder&) = delete;
    ScopedPictureFolder& operator=(const ScopedPictureFolder&) = delete;

    // A folder at a server of the test's own on 127.0.0.1, loading on.
    static PictureFolder Loopback(const QString& url)
    {
        PictureFolder folder;
        folder.url = url;
        folder.load = true;
        folder.allowLoopbackHttp = true;
        return folder;
    }

private:
    PictureFolder m_previous;
};

// A red picture of the size as a PNG file's bytes.
inline QByteArray RedPng(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

// Runs the event loop until the viewer's pictures have arrived or failed
// (at most ten seconds).
inline void WaitForPictures(const HtmlViewer& viewer)
{
    QElapsedTimer clock;
    clock.start();
    while (viewer.picturesLoading() && clock.elapsed() < 10000) {
        QApplication::processEvents();
        QThread::msleep(2);
    }
    QApplication::processEvents();
}
