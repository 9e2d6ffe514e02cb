#pragma once

// The slow part of opening the encrypted system dictionary, begun on a
// thread of its own while the project database opens, so that the two key
// derivations run at once. The work shows nothing, logs nothing and creates
// or changes no file:
//  - a file that exists, with no -journal or -wal beside it (whose recovery
//    would change it), gets the raw key derived for the salt at its head
//    (FileKey), and is opened read-only under that key and read once: the
//    key is handed over only when that read returned its row, so that a
//    busy, locked or unreadable file hands over nothing and the file is
//    keyed with the passphrase, as without this work; that connection is
//    closed again;
//  - a missing file only gets the key of a new file derived.
// Whoever connects the dictionary takes the result, on the thread that made
// this object, once the project database is open, and connects with it for
// reading and writing on its own thread without deriving the key again;
// where the project database fails, the object goes unused. Nothing but a
// key passes between the threads, and only once the worker has ended.

#include <QByteArray>
#include <QString>

#include <thread>

class EarlyDictionary {
public:
    EarlyDictionary(QString file, QByteArray key);
    // Waits for the worker.
    ~EarlyDictionary();
    EarlyDictionary(const EarlyDictionary&) = delete;
    EarlyDictionary& operator=(const EarlyDictionary&) = delete;

    QString file() const { return m_file; }
    // Waits for the worker. The raw key under which the existing file was
    // read; empty when the file was missing, had a journal or log beside
    // it, could not be read under the key, or when no key could be derived.
    QByteArray takeFileKey();
    // Waits for the worker. The key for creating the file, when it was
    // missing; empty otherwise or when no key could be derived.
    QByteArray takeNewFileKey();

private:
    void wait();

    QString m_file;
    QByteArray m_fileKey;
    QByteArray m_newFileKey;
    std::thread m_worker;
};
