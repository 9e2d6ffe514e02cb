#pragma once

// The cache of one of the program's pictures: one picture with three
// representations, for the scale factors 1, 2 and 3, read from the PNG
// files "<name>.png", "<name>@2x.png" and "<name>@3x.png" of a folder (the
// program's resources unless a test names another). The picture is built
// on the first call that succeeds and kept from then on; a build that
// fails (a file missing or unreadable) leaves the slot empty, so the next
// call tries again. User-interface thread only: no lock is taken.

#include <QIcon>
#include <QString>
#include <QStringList>

class PictureSlot {
public:
    explicit PictureSlot(QString name, QString folder = QStringLiteral(":/pictures"));

    // The picture, or a null QIcon when its files cannot all be read. Every
    // caller gets the same object once it is built.
    const QIcon& picture();
    bool isBuilt() const { return !m_picture.isNull(); }
    QString name() const { return m_name; }
    // How many PNG files this slot has opened so far.
    int filesOpened() const { return m_filesOpened; }

    // The three file names of a picture, for the scale factors 1, 2, 3.
    static QStringList fileNames(const QString& name);

private:
    QString m_name;
    QString m_folder;
    QIcon m_picture;
    int m_filesOpened = 0;
};
