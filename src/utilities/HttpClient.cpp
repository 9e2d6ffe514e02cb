#include "HttpClient.h"

#include <curl/curl.h>

#include <QFileInfo>

#include <algorithm>

namespace {

void initCurlOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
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
const char* trustFolder()
{
    static const QByteArray folder = [] {
        const curl_version_info_data* info = curl_version_info(CURLVERSION_NOW);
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
    if (m_multi)
        curl_multi_wakeup(static_cast<CURLM*>(m_multi));
}

HttpResponse HttpClient::perform(const HttpRequest& request)
{
    // On the thread of the first transfer: libcurl's set-up loads the TLS
    // library's configuration, which a window opening should not wait for.
    initCurlOnce();
    HttpResponse response;
    if (m_cancelled.load()) {
        response.outcome = HttpResponse::Outcome::Cancelled;
        return response;
    }

    CURL* easy = curl_easy_init();
    CURLM* multi = curl_multi_init();
    if (!easy || !multi) {
        if (easy)
            curl_easy_cleanup(easy);
        if (multi)
            curl_multi_cleanup(multi);
        response.error = QStringLiteral("The HTTP client could not be set up.");
        return response;
    }

    char errorText[CURL_ERROR_SIZE] = {0};
    const QByteArray url = request.url.toUtf8();
    const QByteArray agent = request.userAgent.toUtf8();
    BodySink sink{&response.body, std::max<qint64>(0, request.maxBodyBytes)};

    curl_easy_setopt(easy, CURLOPT_URL, url.constData());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    // TLS 1.2 or later whenever the address is https, in whatever letter
    // case it is written; the peer and the host name are verified.
    curl_easy_setopt(easy, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // The same trust store, read one certificate at a time as the handshake
    // needs it rather than the whole bundle parsed before the first byte is
    // sent: that parse cannot be cancelled, and a quit would wait for it.
    if (const char* folder = trustFolder()) {
        curl_easy_setopt(easy, CURLOPT_CAINFO, nullptr);
        curl_easy_setopt(easy, CURLOPT_CAPATH, folder);
    }
    const long total = boundedMs(request.totalTimeout);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, total);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, std::min(total, boundedMs(request.connectTimeout)));
    // No signals: the client may run on a worker thread.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    if (!agent.isEmpty())
        curl_easy_setopt(easy, CURLOPT_USERAGENT, agent.constData());
    if (request.method == HttpRequest::Method::Head)
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    if (sink.cap > 0)
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(sink.cap));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, writeBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, checkCancelled);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &m_cancelled);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);

    curl_multi_add_handle(multi, easy);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_multi = multi;
    }

    // The wait wakes when data arrives, when one of libcurl's timers (the
    // time-outs among them) is due, or when cancel() wakes it.
    int running = 1;
    CURLMcode mc = CURLM_OK;
    if (!m_cancelled.load())
        mc = curl_multi_perform(multi, &running);
    while (mc == CURLM_OK && running && !m_cancelled.load()) {
        mc = curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        if (mc != CURLM_OK || m_cancelled.load())
            break;
        mc = curl_multi_perform(multi, &running);
    }

    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_multi = nullptr;
    }

    bool done = false;
    CURLcode code = CURLE_OK;
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
        if (message->msg == CURLMSG_DONE && message->easy_handle == easy) {
            code = message->data.result;
            done = true;
        }
    }
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_multi_cleanup(multi);

    if (!done) {
        response.outcome = m_cancelled.load() ? HttpResponse::Outcome::Cancelled : HttpResponse::Outcome::Failed;
        if (mc != CURLM_OK)
            response.error = QString::fromUtf8(curl_multi_strerror(mc));
    } else {
        response.outcome = outcomeOf(code, sink.tooLarge);
        if (code != CURLE_OK)
            response.error = QString::fromUtf8(errorText[0] ? errorText : curl_easy_strerror(code));
    }
    response.status = status;
    if (response.outcome != HttpResponse::Outcome::Completed)
        response.body.clear();
    return response;
}
