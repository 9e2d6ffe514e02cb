#include "FreeSpace.h"

#include <QFileInfo>

#if __has_include(<sys/statvfs.h>)
#include <QFile>
#include <sys/statvfs.h>
#else
#include <QStorageInfo>
#endif

namespace {

std::function<qint64(const QString&)>& source()
{
    static std::function<qint64(const QString&)> s;
    return s;
}

// The folder's own disk, asked of the folder itself: QStorageInfo looks the
// folder up in the mount table, which a build chroot's /proc lacks, while
// statvfs reads any folder that can be read.
qint64 diskReading(const QString& folder)
{
#if __has_include(<sys/statvfs.h>)
    struct statvfs disk {};
    if (statvfs(QFile::encodeName(folder).constData(), &disk) != 0)
        return -1;
    // A read-only disk is not full: its failures are told as what they are.
    if (disk.f_flag & ST_RDONLY)
        return -1;
    return qint64(disk.f_bavail) * qint64(disk.f_frsize);
#else
    const QStorageInfo storage(folder);
    if (!storage.isValid() || !storage.isReady() || storage.isReadOnly())
        return -1;
    return storage.bytesAvailable();
#endif
}

qint64 systemReading(const QString& path)
{
    QString existing = QFileInfo(path).absoluteFilePath();
    while (!QFileInfo::exists(existing)) {
        const QString parent = QFileInfo(existing).absolutePath();
        if (parent == existing)
            return -1;
        existing = parent;
    }
    return diskReading(existing);
}

// Less than this is no room for the database: a write needs its journal
// or log and the log's shared index (32 KiB) beside the pages it changes.
constexpr qint64 kLeastRoom = 1024 * 1024;

} // namespace

namespace FreeSpace {

qint64 available(const QString& path) { return source() ? source()(path) : systemReading(path); }

bool isFull(const QString& path)
{
    const qint64 free = available(path);
    return free >= 0 && free < kLeastRoom;
}

void setSource(std::function<qint64(const QString&)> s) { source() = std::move(s); }

} // namespace FreeSpace
