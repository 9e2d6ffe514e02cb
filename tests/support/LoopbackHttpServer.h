#pragma once

// A small HTTP server of the tests' own on 127.0.0.1, on a thread of its
// own (the calls under test block the test's thread). It answers every
// connection with one fixed reply, or accepts and never answers. It stops
// and closes everything when it goes out of scope.

#include <QByteArray>
#include <QList>
#include <QString>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

class LoopbackHttpServer {
public:
    enum class Mode { Answer, Silent };

    explicit LoopbackHttpServer(Mode mode, QByteArray reply = {});
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    quint16 port() const { return m_port; }
    QString url(const QString& path = QStringLiteral("/")) const;
    // What each connection sent before the reply (its request head, or the
    // bytes of a handshake that is no HTTP).
    QList<QByteArray> requests() const;
    int connectionCount() const { return m_connections.load(); }

    // A whole HTTP/1.1 reply with the status line's code and text, the body
    // and any further header lines.
    static QByteArray reply(int status, const QByteArray& reason, const QByteArray& body,
                            const QByteArray& extraHeaders = {});
    // A port of 127.0.0.1 on which nothing listens.
    static quint16 closedPort();

private:
    void run();
    QByteArray readRequest(int fd);

    Mode m_mode;
    QByteArray m_reply;
    int m_listen = -1;
    quint16 m_port = 0;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_connections{0};
    mutable std::mutex m_mutex;
    QList<QByteArray> m_requests;
    std::vector<int> m_held;
    std::thread m_thread;
};
