#include "HttpClient.h"

#include "SharedLibrary.h"

// libcurl is called through the table below, never linked by name.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>

#include <QFileInfo>

#include <algorithm>

namespace {

// libcurl and the libraries it needs (its TLS, compression, name-lookup and
// authentication libraries: several MiB) are loaded by the first transfer,
// on the thread that makes it, and let go again when the last transfer
// under way has ended; a program that makes no transfer never maps them.
// A transfer that was cancelled (the program quits, its window closes)
// leaves them loaded, so that its end is not held by the unloading: the
// next transfer's end lets them go.
class Curl {
public:
    CURLcode (*global_init)(long);
    void (*global_cleanup)();
    curl_version_info_data* (*version_info)(CURLversion);
    CURL* (*easy_init)();
    void (*easy_cleanup)(CURL*);
    CURLcode (*easy_setopt)(CURL*, CURLoption, ...);
    CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...);
    const char* (*easy_strerror)(CURLcode);
    CURLM* (*multi_init)();
    CURLMcode (*multi_cleanup)(CURLM*);
    CURLMcode (*multi_add_handle)(CURLM*, CURL*);
    CURLMcode (*multi_remove_handle)(CURLM*, CURL*);
    CURLMcode (*multi_perform)(CURLM*, int*);
    CURLMcode (*multi_poll)(CURLM*, struct curl_waitfd*, unsigned int, int, int*);
    CURLMcode (*multi_wakeup)(CURLM*);
    CURLMsg* (*multi_info_read)(CURLM*, int*);
    const char* (*multi_strerror)(CURLMcode);

    // The loaded library for one transfer, or nullptr when it cannot be
    // loaded or set up; each Acquire that succeeds is ended by one Release.
    static const Curl* Acquire();
    static void Release(bool unload);

private:
    // Loads the library into s_curl; its handle, or nullptr.
    static void* load();

    static std::mutex s_mutex;
    static Curl s_curl;
    static void* s_library;
    static int s_users;
};

std::mutex Curl::s_mutex;
Curl Curl::s_curl;
void* Curl::s_library = nullptr;
int Curl::s_users = 0;

void* Curl::load()
{
    return LoadLibrary("libcurl.so.4",
                       {Function(s_curl.global_init, "curl_global_init"),
                        Function(s_curl.global_cleanup, "curl_global_cleanup"),
                        Function(s_curl.version_info, "curl_version_info"),
                        Function(s_curl.easy_init, "curl_easy_init"),
                        Function(s_curl.easy_cleanup, "curl_easy_cleanup"),
                        Function(s_curl.easy_setopt, "curl_easy_setopt"),
                        Function(s_curl.easy_getinfo, "curl_easy_getinfo"),
                        Function(s_curl.easy_strerror, "curl_easy_strerror"),
                        Function(s_curl.multi_init, "curl_multi_init"),
                        Function(s_curl.multi_cleanup, "curl_multi_cleanup"),
                        Function(s_curl.multi_add_handle, "curl_multi_add_handle"),
                        Function(s_curl.multi_remove_handle, "curl_multi_remove_handle"),
                        Function(s_curl.multi_perform, "curl_multi_perform"),
                        Function(s_curl.multi_poll, "curl_multi_poll"),
                        Function(s_curl.multi_wakeup, "curl_multi_wakeup"),
                        Function(s_curl.multi_info_read, "curl_multi_info_read"),
                        Function(s_curl.multi_strerror, "curl_multi_strerror")});
}

const Curl* Curl::Acquire()
{
    const std::lock_guard<std::mutex> lock(s_mutex);
    if (!s_library) {
        void* library = load();
        if (!library)
            return nullptr;
        // Its global set-up loads the TLS library's configuration, on the
        // thread of the transfer: a window opening does not wait for it.
        if (s_curl.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            UnloadLibrary(library);
            return nullptr;
        }
        s_library = library;
    }
    ++s_users;
    return &s_curl;
}

void Curl::Release(bool unload)
{
    const std::lock_guard<std::mutex> lock(s_mutex);
    if (--s_users > 0 || !unload || !s_library)
        return;
    s_curl.global_cleanup();
    UnloadLibrary(s_library);
    s_library = nullptr;
}

struct BodySink {
    QByteArray* body;
    qint64 cap;
    bool tooLarge = false;
};

size_t writeBody(char* data, size_t size, size_t count, void* user)
{
    auto* sink = static_cast<BodySink*>(user);
    const size_t length = size * count;
    if (sink->body->size() + qint64(length) > sink->cap) {
        sink->tooLarge = true;
        return 0; // anything but length ends the transfer
    }
    sink->body->append(data, qsizetype(length));
    return length;
}

// Called by libcurl at least once a second, also while nothing arrives: a
// set flag aborts the transfer.
int checkCancelled(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<const std::atomic<bool>*>(user)->load() ? 1 : 0;
}

// The system's trust store as a folder of hashed certificates, when libcurl
// names one that exists; none otherwise.
const char* trustFolder(const Curl& curl)
{
    static const QByteArray folder = [&] {
        const curl_version_info_data* info = curl.version_info(CURLVERSION_NOW);
        if (!info || info->age < CURLVERSION_SEVENTH || !info->capath)
            return QByteArray();
        const QByteArray path(info->capath);
        return QFileInfo(QString::fromLocal8Bit(path)).isDir() ? path : QByteArray();
    }();
    return folder.isEmpty() ? nullptr : folder.constData();
}

// libcurl reads a time-out of 0 as "none": never hand it one.
long boundedMs(std::chrono::milliseconds ms) { return long(std::max<long long>(1, ms.count())); }

HttpResponse::Outcome outcomeOf(CURLcode code, bool tooLarge)
{
    switch (code) {
    case CURLE_OK:
        return HttpResponse::Outcome::Completed;
    case CURLE_OPERATION_TIMEDOUT:
        return HttpResponse::Outcome::TimedOut;
    case CURLE_ABORTED_BY_CALLBACK:
        return HttpResponse::Outcome::Cancelled;
    case CURLE_FILESIZE_EXCEEDED:
        return HttpResponse::Outcome::BodyTooLarge;
    case CURLE_WRITE_ERROR:
        return tooLarge ? HttpResponse::Outcome::BodyTooLarge : HttpResponse::Outcome::Failed;
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
        return HttpResponse::Outcome::Refused;
    default:
        return HttpResponse::Outcome::Failed;
    }
}

} // namespace

HttpClient::HttpClient() = default;

HttpClient::~HttpClient() = default;

void HttpClient::cancel()
{
    m_cancelled.store(true);
    std::lock_guard<std::mutex> lock(m_mutex);
    // Set only while a transfer runs, which holds the library loaded.
    if (m_multi)
        static_cast<const Curl*>(m_curl)->multi_wakeup(static_cast<CURLM*>(m_multi));
}

HttpResponse HttpClient::perform(const HttpRequest& request)
{
    HttpResponse response;
    if (m_cancelled.load()) {
        response.outcome = HttpResponse::Outcome::Cancelled;
        return response;
    }
    const Curl* curl = Curl::Acquire();
    if (!curl) {
        response.error = QStringLiteral("The HTTP client could not be set up.");
        return response;
    }
    struct Lease {
        const HttpResponse& response;
        ~Lease() { Curl::Release(response.outcome != HttpResponse::Outcome::Cancelled); }
    } lease{response};
    response = transfer(curl, request);
    return response;
}

HttpResponse HttpClient::transfer(const void* library, const HttpRequest& request)
{
    const Curl* curl = static_cast<const Curl*>(library);
    HttpResponse response;
    CURL* easy = curl->easy_init();
    CURLM* multi = curl->multi_init();
    if (!easy || !multi) {
        if (easy)
            curl->easy_cleanup(easy);
        if (multi)
            curl->multi_cleanup(multi);
        response.error = QStringLiteral("The HTTP client could not be set up.");
        return response;
    }

    char errorText[CURL_ERROR_SIZE] = {0};
    const QByteArray url = request.url.toUtf8();
    const QByteArray agent = request.userAgent.toUtf8();
    BodySink sink{&response.body, std::max<qint64>(0, request.maxBodyBytes)};

    curl->easy_setopt(easy, CURLOPT_URL, url.constData());
    curl->easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl->easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl->easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    // TLS 1.2 or later whenever the address is https, in whatever letter
    // case it is written; the peer and the host name are verified.
    curl->easy_setopt(easy, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
    curl->easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl->easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // The same trust store, read one certificate at a time as the handshake
    // needs it rather than the whole bundle parsed before the first byte is
    // sent: that parse cannot be cancelled, and a quit would wait for it.
    if (const char* folder = trustFolder(*curl)) {
        curl->easy_setopt(easy, CURLOPT_CAINFO, nullptr);
        curl->easy_setopt(easy, CURLOPT_CAPATH, folder);
    }
    const long total = boundedMs(request.totalTimeout);
    curl->easy_setopt(easy, CURLOPT_TIMEOUT_MS, total);
    curl->easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, std::min(total, boundedMs(request.connectTimeout)));
    // No signals: the client may run on a worker thread.
    curl->easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    if (!agent.isEmpty())
        curl->easy_setopt(easy, CURLOPT_USERAGENT, agent.constData());
    if (request.method == HttpRequest::Method::Head)
        curl->easy_setopt(easy, CURLOPT_NOBODY, 1L);
    if (sink.cap > 0)
        curl->easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(sink.cap));
    curl->easy_setopt(easy, CURLOPT_WRITEFUNCTION, writeBody);
    curl->easy_setopt(easy, CURLOPT_WRITEDATA, &sink);
    curl->easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl->easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, checkCancelled);
    curl->easy_setopt(easy, CURLOPT_XFERINFODATA, &m_cancelled);
    curl->easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);

    curl->multi_add_handle(multi, easy);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_multi = multi;
        m_curl = curl;
    }

    // The wait wakes when data arrives, when one of libcurl's timers (the
    // time-outs among them) is due, or when cancel() wakes it.
    int running = 1;
    CURLMcode mc = CURLM_OK;
    if (!m_cancelled.load())
        mc = curl->multi_perform(multi, &running);
    while (mc == CURLM_OK && running && !m_cancelled.load()) {
        mc = curl->multi_poll(multi, nullptr, 0, 1000, nullptr);
        if (mc != CURLM_OK || m_cancelled.load())
            break;
        mc = curl->multi_perform(multi, &running);
    }

    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_multi = nullptr;
        m_curl = nullptr;
    }

    bool done = false;
    CURLcode code = CURLE_OK;
    int queued = 0;
    while (CURLMsg* message = curl->multi_info_read(multi, &queued)) {
        if (message->msg == CURLMSG_DONE && message->easy_handle == easy) {
            code = message->data.result;
            done = true;
        }
    }
    long status = 0;
    curl->easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    curl->multi_remove_handle(multi, easy);
    curl->easy_cleanup(easy);
    curl->multi_cleanup(multi);

    if (!done) {
        response.outcome = m_cancelled.load() ? HttpResponse::Outcome::Cancelled : HttpResponse::Outcome::Failed;
        if (mc != CURLM_OK)
            response.error = QString::fromUtf8(curl->multi_strerror(mc));
    } else {
        response.outcome = outcomeOf(code, sink.tooLarge);
        if (code != CURLE_OK)
            response.error = QString::fromUtf8(errorText[0] ? errorText : curl->easy_strerror(code));
    }
    response.status = status;
    if (response.outcome != HttpResponse::Outcome::Completed)
        response.body.clear();
    return response;
}
