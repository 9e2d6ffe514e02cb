#include "FreeSpace.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

namespace {

std::function<qint64(const QString&)>& source()
{
    static std::function<qint64(const QString&)> s;
    return s;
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
    const QStorageInfo storage(existing);
    // A read-only disk is not full: its failures are told as what they are.
    if (!storage.isValid() || !storage.isReady() || storage.isReadOnly())
        return -1;
    return storage.bytesAvailable();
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
