#include "EarlyDictionary.h"

#include "NewFileKey.h"

#include <QFileInfo>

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
        Database opened;
        opened.setDatabaseFile(m_file);
        opened.setEncryptionKey(key);
        opened.Connect();
        m_opened = std::move(opened);
    });
}

EarlyDictionary::~EarlyDictionary() { wait(); }

void EarlyDictionary::wait()
{
    if (m_worker.joinable())
        m_worker.join();
}

std::optional<Database> EarlyDictionary::takeOpened()
{
    wait();
    std::optional<Database> taken = std::move(m_opened);
    m_opened.reset();
    return taken;
}

QByteArray EarlyDictionary::takeNewFileKey()
{
    wait();
    return std::exchange(m_newFileKey, QByteArray());
}
