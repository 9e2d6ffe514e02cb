#include "EarlyDictionary.h"

#include "Database.h"
#include "FileKey.h"

#include <QFile>
#include <QFileInfo>

namespace {

// The raw key for the salt at the head of the file, once a read-only
// connection under it has read the file (ConnectReadOnly fails on a busy or
// locked file too); empty otherwise. Where no such key is known the taker's
// connection derives it from the passphrase itself.
QByteArray checkedFileKey(const QString& file, const QByteArray& passphrase)
{
    QFile head(file);
    const QByteArray salt = head.open(QIODevice::ReadOnly) ? head.read(FileKeySaltBytes) : QByteArray();
    head.close();
    const QByteArray fileKey = DeriveFileKey(passphrase, salt);
    if (fileKey.isEmpty())
        return {};
    Database probe;
    probe.setDatabaseFile(file);
    probe.setEncryptionKey(fileKey);
    return probe.ConnectReadOnly() ? fileKey : QByteArray();
}

} // namespace

EarlyDictionary::EarlyDictionary(QString file, QByteArray key)
    : m_file(std::move(file))
{
    m_worker = std::thread([this, key = std::move(key)] {
        if (!QFileInfo::exists(m_file)) {
            m_newFileKey = DeriveNewFileKey(key);
            return;
        }
        for (const char* suffix : {"-journal", "-wal"})
            if (QFileInfo::exists(m_file + QLatin1String(suffix)))
                return;
        m_fileKey = checkedFileKey(m_file, key);
    });
}

EarlyDictionary::~EarlyDictionary() { wait(); }

void EarlyDictionary::wait()
{
    if (m_worker.joinable())
        m_worker.join();
}

QByteArray EarlyDictionary::takeFileKey()
{
    wait();
    return std::exchange(m_fileKey, QByteArray());
}

QByteArray EarlyDictionary::takeNewFileKey()
{
    wait();
    return std::exchange(m_newFileKey, QByteArray());
}
