/*
 * Builds an icon from three image files after checking each one's header, then hands out the same
 * icon on later calls. The engine is created only when all three have passed, so a failure midway
 * leaves the members for picture and engine untouched.
 */
#include "PictureSlot.h"

#include "Log.h"
#include "PictureEngine.h"

#include <QImageReader>

PictureSlot::PictureSlot(QString name, QString folder)
    : m_name(std::move(name))
    , m_folder(std::move(folder))
{
}

QStringList PictureSlot::fileNames(const QString& name)
{
    return {name + QStringLiteral(".png"), name + QStringLiteral("@2x.png"), name + QStringLiteral("@3x.png")};
}

int PictureSlot::filesDecoded() const { return m_engine ? m_engine->filesDecoded() : 0; }

const QIcon& PictureSlot::picture()
{
    if (!m_picture.isNull())
        return m_picture;
    std::vector<PictureEngine::Representation> representations;
    for (const QString& name : fileNames(m_name)) {
        const QString path = m_folder + QLatin1Char('/') + name;
        QImageReader reader(path);
        // Counted before the check: a build that stops at the second file has added 2.
        ++m_filesOpened;
        const QSize size = reader.size();
        if (reader.format() != "png" || !size.isValid()) {
            SystemLog(QStringLiteral("Picture file not readable: %1 (%2)").arg(path, reader.errorString()));
            return m_picture; // still empty: the next call tries again
        }
        representations.push_back({path, size});
    }
    auto* engine = new PictureEngine(std::move(representations));
    // The icon takes ownership of the engine; m_engine only observes it, for the decode count.
    m_picture = QIcon(engine);
    m_engine = engine;
    return m_picture;
}
