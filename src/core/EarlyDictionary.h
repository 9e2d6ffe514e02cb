#pragma once

// The slow part of opening the encrypted system dictionary, begun on a
// thread of its own while the project database opens, so that the two key
// derivations run at once. The work shows nothing, logs nothing and creates
// or changes no file:
//  - a file that exists, with no -journal or -wal beside it (whose recovery
//    would change it), is opened under the key and read once: that read is
//    the key derivation;
//  - a missing file only gets the key of a new file derived (NewFileKey).
// Whoever connects the dictionary takes the result, on the thread that made
// this object, once the project database is open; where the project
// database fails, the object goes unused and its destructor closes what it
// opened. The connection is used by one thread at a time: the worker until
// it ends, then the taker.

#include "Database.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <thread>

class EarlyDictionary {
public:
    EarlyDictionary(QString file, QByteArray key);
    // Waits for the worker; a connection nobody took is closed.
    ~EarlyDictionary();
    EarlyDictionary(const EarlyDictionary&) = delete;
    EarlyDictionary& operator=(const EarlyDictionary&) = delete;

    QString file() const { return m_file; }
    // Waits for the worker. The connection opened on the existing file
    // (connected, or not when the file does not open under the key); none
    // when the file was missing or had a journal or log beside it.
    std::optional<Database> takeOpened();
    // Waits for the worker. The key for creating the file, when it was
    // missing; empty otherwise or when no key could be derived.
    QByteArray takeNewFileKey();

private:
    void wait();

    QString m_file;
    std::optional<Database> m_opened;
    QByteArray m_newFileKey;
    std::thread m_worker;
};
