#pragma once

// The program's one HTTP client, on libcurl. Every request it makes is
// bounded: a connect time-out and a total time-out, a cap on the body, the
// protocols http and https only, TLS 1.2 at least, no redirects followed.
// A transfer can be cancelled from any thread.
//
// One client object runs one transfer at a time; different objects may run
// on different threads at once (libcurl's global set-up is done once, by
// the first transfer).

#include <QByteArray>
#include <QString>

#include <atomic>
#include <chrono>
#include <mutex>

struct HttpRequest {
    enum class Method { Get, Head };

    QString url;
    Method method = Method::Get;
    // Time allowed for the connection (name look-up, TCP and TLS
    // handshakes) and for the whole transfer. The total also bounds the
    // connection.
    std::chrono::milliseconds connectTimeout{10000};
    std::chrono::milliseconds totalTimeout{30000};
    // A body longer than this ends the transfer as BodyTooLarge.
    qint64 maxBodyBytes = 8 * 1024 * 1024;
    // Empty: no User-Agent header is sent.
    QString userAgent;
};

struct HttpResponse {
    enum class Outcome {
        Completed,    // a reply arrived, whatever its status
        TimedOut,     // a time-out ran out
        Cancelled,    // cancel() ended it
        BodyTooLarge, // the body passed maxBodyBytes
        Refused,      // the address is malformed or of another protocol
        Failed        // no connection, TLS failure, broken reply, ...
    };

    Outcome outcome = Outcome::Failed;
    // The HTTP status of the reply; 0 when no status line arrived.
    long status = 0;
    // The body as received (empty for HEAD and for every outcome but
    // Completed).
    QByteArray body;
    // libcurl's description of a failure; empty when completed.
    QString error;

    bool completed() const { return outcome == Outcome::Completed; }
    // The body taken as UTF-8.
    QString text() const { return QString::fromUtf8(body); }
};

class HttpClient {
public:
    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Runs the request on the calling thread and returns when the reply has
    // arrived, a time-out has run out, or cancel() was called.
    HttpResponse perform(const HttpRequest& request);

    // Ends the running transfer at once (from any thread) and every later
    // one before it starts: a cancelled client stays cancelled.
    void cancel();
    bool isCancelled() const { return m_cancelled.load(); }

private:
    std::atomic<bool> m_cancelled{false};
    // The multi handle of the running transfer, so that cancel() can wake
    // its wait; guarded by m_mutex.
    std::mutex m_mutex;
    void* m_multi = nullptr;
};
