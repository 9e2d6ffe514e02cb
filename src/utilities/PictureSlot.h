#pragma once

// The cache of one of the program's pictures: one picture with three
// representations, for the scale factors 1, 2 and 3, from the PNG files
// "<name>.png", "<name>@2x.png" and "<name>@3x.png" of a folder (the
// program's resources unless a test names another). The picture is built
// on the first call that succeeds and kept from then on; a build that
// fails (a file missing, or not a PNG picture) leaves the slot empty, so
// the next call tries again. The build reads only the files' headers: a
// representation is decoded when it is first drawn, at the device-pixel
// ratio of the screen it is drawn on, and the others never are
// (PictureEngine). User-interface thread only: no lock is taken.

#include <QIcon>
#include <QString>
#include <QStringList>

class PictureEngine;

class PictureSlot {
public:
    explicit PictureSlot(QString name, QString folder = QStringLiteral(":/pictures"));

    // The picture, or a null QIcon when its files cannot all be read. Every
    // caller gets the same object once it is built.
    const QIcon& picture();
    bool isBuilt() const { return !m_picture.isNull(); }
    QString name() const { return m_name; }
    // How many PNG files the builds of this slot have opened so far (each
    // build reads the headers of the three).
    int filesOpened() const { return m_filesOpened; }
    // How many of its files have been decoded for drawing so far.
    int filesDecoded() const;

    // The three file names of a picture, for the scale factors 1, 2, 3.
    static QStringList fileNames(const QString& name);

private:
    QString m_name;
    QString m_folder;
    QIcon m_picture;
    const PictureEngine* m_engine = nullptr; // owned by m_picture
    int m_filesOpened = 0;
};
