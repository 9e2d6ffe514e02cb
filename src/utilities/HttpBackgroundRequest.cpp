#include "HttpBackgroundRequest.h"

#include "Errors.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>

#include <atomic>

struct HttpBackgroundRequest::Shared {
    HttpClient client;
    std::atomic<bool> running{true};
};

HttpBackgroundRequest::~HttpBackgroundRequest() { cancelAndWait(); }

void HttpBackgroundRequest::start(const HttpRequest& request, QObject* context,
                                  std::function<void(const HttpResponse&)> onFinished)
{
    if (m_shared)
        throw ProgramError(QStringLiteral("This background request has been started already."));
    if (!context)
        throw MissingObject(QStringLiteral("context object of the background request"));
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || context->thread() != app->thread())
        throw ProgramError(QStringLiteral("A background request reports to an object of the user-interface thread."));
    m_shared = std::make_shared<Shared>();
    std::shared_ptr<Shared> shared = m_shared;
    QPointer<QObject> receiver(context);
    m_thread = std::thread([shared, request, receiver, app, onFinished = std::move(onFinished)] {
        const HttpResponse response = shared->client.perform(request);
        shared->running.store(false);
        if (shared->client.isCancelled() || !onFinished)
            return;
        // The worker never touches the context: the call goes to the
        // application object, which outlives every request (its owner
        // joins it first), and the context and the flag are tested there,
        // on the thread that would destroy or cancel them.
        QMetaObject::invokeMethod(
            app,
            [shared, response, receiver, onFinished] {
                if (receiver && !shared->client.isCancelled())
                    onFinished(response);
            },
            Qt::QueuedConnection);
    });
}

void HttpBackgroundRequest::cancel()
{
    if (m_shared)
        m_shared->client.cancel();
}

void HttpBackgroundRequest::cancelAndWait()
{
    cancel();
    wait();
}

void HttpBackgroundRequest::wait()
{
    if (m_thread.joinable())
        m_thread.join();
}

bool HttpBackgroundRequest::isRunning() const { return m_shared && m_shared->running.load(); }
