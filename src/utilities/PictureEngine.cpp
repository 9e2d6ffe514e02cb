/*
 * Serves drawing requests from a set of image files of increasing scale. A request is turned into
 * device pixels, the matching representation is chosen, decoded if its slot is still empty, and
 * shrunk if it is larger than asked. Files, decoded pixmaps and the decode count live in one block
 * that clones share, so work done through one copy benefits the others.
 */
#include "PictureEngine.h"

#include "Log.h"

#include <QImageReader>
#include <QPainter>

// The two vectors run in parallel: decoded[i] belongs to representations[i], and stays null until
// its file has been read.
struct PictureEngine::Shared {
    std::vector<Representation> representations;
    std::vector<QPixmap> decoded;
    int filesDecoded = 0;
};

PictureEngine::PictureEngine(std::vector<Representation> representations)
    : m_shared(std::make_shared<Shared>())
{
    // Sized before the move below, which leaves the parameter without a dependable size.
    m_shared->decoded.resize(representations.size());
    m_shared->representations = std::move(representations);
}

PictureEngine::PictureEngine(std::shared_ptr<Shared> shared)
    : m_shared(std::move(shared))
{
}

int PictureEngine::filesDecoded() const { return m_shared->filesDecoded; }

int PictureEngine::chooseFor(const QSize& pixels) const
{
    const std::vector<Representation>& all = m_shared->representations;
    // Relies on ascending sizes. With 200, 400 and 600 pixel files, a request for 300 takes index
    // 1 and one for 700 falls through to index 2. An empty list would give -1, so scaledPixmap
    // checks for that first.
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i].pixels.width() >= pixels.width() && all[i].pixels.height() >= pixels.height())
            return int(i);
    return int(all.size()) - 1;
}

const QPixmap& PictureEngine::decoded(int index)
{
    QPixmap& slot = m_shared->decoded[size_t(index)];
    if (slot.isNull()) {
        const QString& file = m_shared->representations[size_t(index)].file;
        QImageReader reader(file);
        // Counts attempts, so a file that fails adds one at each new try.
        ++m_shared->filesDecoded;
        const QImage image = reader.read();
        if (image.isNull())
            SystemLog(QStringLiteral("Picture file not readable: %1 (%2)").arg(file, reader.errorString()));
        else
            slot = QPixmap::fromImage(image);
        // Drawn at its own factor, it is drawn as it is: no copy is made.
        slot.setDevicePixelRatio(index + 1);
    }
    return slot;
}

QPixmap PictureEngine::scaledPixmap(const QSize& size, QIcon::Mode, QIcon::State, qreal)
{
    if (m_shared->representations.empty() || size.isEmpty())
        return QPixmap();
    const QPixmap& source = decoded(chooseFor(size));
    if (source.isNull())
        return QPixmap();
    // Never enlarges: a source that fits is returned at its own size.
    if (source.width() <= size.width() && source.height() <= size.height())
        return source;
    return source.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QPixmap PictureEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    return scaledPixmap(size, mode, state, 1.0);
}

void PictureEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    // A 200 by 200 rectangle at ratio 1.5 asks for 300 by 300 pixels; the result is then marked
    // with 1.5.
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
    QPixmap drawn = scaledPixmap(rect.size() * ratio, mode, state, ratio);
    if (drawn.isNull())
        return;
    drawn.setDevicePixelRatio(ratio);
    painter->drawPixmap(rect, drawn);
}

QSize PictureEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State)
{
    if (m_shared->representations.empty())
        return QSize();
    // Measured against the base size alone, without decoding: a 200 by 200 base asked for 100 by
    // 50 gives 50 by 50.
    const QSize base = m_shared->representations.front().pixels;
    if (base.width() <= size.width() && base.height() <= size.height())
        return base;
    return base.scaled(size, Qt::KeepAspectRatio);
}

QList<QSize> PictureEngine::availableSizes(QIcon::Mode, QIcon::State)
{
    QList<QSize> sizes;
    for (const Representation& r : m_shared->representations)
        sizes << r.pixels;
    return sizes;
}

QIconEngine* PictureEngine::clone() const { return new PictureEngine(m_shared); }

QString PictureEngine::key() const { return QStringLiteral("PictureEngine"); }

bool PictureEngine::isNull() { return m_shared->representations.empty(); }
