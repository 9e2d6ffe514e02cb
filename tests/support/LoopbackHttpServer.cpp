/*
 * Binds a loopback socket in the constructor and then serves it from a worker thread, one
 * connection at a time. For each accepted connection run() counts it, reads the request, stores it
 * under the mutex and then either sends the fixed reply and closes, or keeps the socket open in
 * Silent mode. The test's thread reads the results through requests(), which takes the same mutex,
 * and the atomic connection count. The destructor stops the thread before it closes the sockets.
 */
#include "LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace {

int listenOnLoopback(quint16* port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        throw std::runtime_error("socket");
    const int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel choose a free port; getsockname() below reads back which one, so
    // servers can run side by side.
    addr.sin_port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 8) != 0) {
        ::close(fd);
        throw std::runtime_error("bind/listen");
    }
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    *port = ntohs(addr.sin_port);
    return fd;
}

} // namespace

LoopbackHttpServer::LoopbackHttpServer(Mode mode, QByteArray reply)
    : m_mode(mode)
    , m_reply(std::move(reply))
{
    // Listening comes before the thread starts: m_port is set once the constructor returns, and an
    // early client waits in the backlog until run() accepts it.
    m_listen = listenOnLoopback(&m_port);
    m_thread = std::thread([this] { run(); });
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    m_stop.store(true);
    // The join comes before the closing because run() uses m_listen and appends to m_held until it
    // returns.
    m_thread.join();
    for (int fd : m_held)
        ::close(fd);
    ::close(m_listen);
}

QString LoopbackHttpServer::url(const QString& path) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path);
}

QList<QByteArray> LoopbackHttpServer::requests() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
}

QByteArray LoopbackHttpServer::reply(int status, const QByteArray& reason, const QByteArray& body,
                                     const QByteArray& extraHeaders)
{
    // The blank line follows extraHeaders directly, so each line in it must bring its own "\r\n".
    return "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason + "\r\nContent-Type: text/html\r\n" +
           "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n" + extraHeaders +
           "\r\n" + body;
}

quint16 LoopbackHttpServer::closedPort()
{
    quint16 port = 0;
    const int fd = listenOnLoopback(&port);
    ::close(fd);
    return port;
}

// Reads until the end of the request head, or until the peer has been
// quiet for a moment (a TLS handshake never ends a head), within 2 s.
QByteArray LoopbackHttpServer::readRequest(int fd)
{
    QByteArray data;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    int quiet = 0;
    while (!m_stop.load() && std::chrono::steady_clock::now() < deadline && !data.contains("\r\n\r\n")) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0) {
            // Ten empty polls of 20 ms, about 200 ms of silence, end the reading, but only once
            // something has arrived; a peer that sends nothing is held until the deadline.
            if (!data.isEmpty() && ++quiet >= 10)
                break;
            continue;
        }
        char buffer[4096];
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0)
            break;
        data.append(buffer, qsizetype(n));
        quiet = 0;
    }
    return data;
}

void LoopbackHttpServer::run()
{
    while (!m_stop.load()) {
        pollfd p{m_listen, POLLIN, 0};
        // The short timeout lets the loop see m_stop; a blocking accept() would keep the
        // destructor waiting in join().
        if (::poll(&p, 1, 20) <= 0)
            continue;
        const int fd = ::accept(m_listen, nullptr, nullptr);
        if (fd < 0)
            continue;
        ++m_connections;
        const QByteArray request = readRequest(fd);
        {
            // Stored before the reply goes out, so a client that has its reply already finds its
            // request in requests().
            std::lock_guard<std::mutex> lock(m_mutex);
            m_requests << request;
        }
        if (m_mode == Mode::Silent) {
            m_held.push_back(fd); // open, never answered, closed at the end
            continue;
        }
        for (qsizetype sent = 0; sent < m_reply.size();) {
            // send() may take only part of the reply, hence the loop. MSG_NOSIGNAL turns a peer
            // that has hung up into an error return instead of a SIGPIPE that would end the test
            // process.
            const ssize_t n = ::send(fd, m_reply.constData() + sent, size_t(m_reply.size() - sent), MSG_NOSIGNAL);
            if (n <= 0)
                break;
            sent += n;
        }
        ::shutdown(fd, SHUT_WR);
        ::close(fd);
    }
}
