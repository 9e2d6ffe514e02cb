#include "PictureSlot.h"

#include "Log.h"

#include <QImageReader>
#include <QPixmap>

PictureSlot::PictureSlot(QString name, QString folder)
    : m_name(std::move(name))
    , m_folder(std::move(folder))
{
}

QStringList PictureSlot::fileNames(const QString& name)
{
    return {name + QStringLiteral(".png"), name + QStringLiteral("@2x.png"), name + QStringLiteral("@3x.png")};
}

const QIcon& PictureSlot::picture()
{
    if (!m_picture.isNull())
        return m_picture;
    QIcon built;
    const QStringList files = fileNames(m_name);
    for (int i = 0; i < files.size(); ++i) {
        const QString path = m_folder + QLatin1Char('/') + files.at(i);
        QImageReader reader(path);
        ++m_filesOpened;
        QImage image = reader.read();
        if (image.isNull()) {
            SystemLog(QStringLiteral("Picture file not readable: %1 (%2)").arg(path, reader.errorString()));
            return m_picture; // still empty: the next call tries again
        }
        image.setDevicePixelRatio(i + 1);
        built.addPixmap(QPixmap::fromImage(image));
    }
    m_picture = built;
    return m_picture;
}
