#pragma once

// One HTTP request run on a thread of its own, so that the user-interface
// thread never waits for the network. The result is handed back on the
// user-interface thread, through its event loop, unless the request was
// cancelled or its context object destroyed first. The owner cancels and
// joins it before it goes away (the destructor does both), and before the
// application object ends.

#include "HttpClient.h"

#include <QObject>

#include <functional>
#include <memory>
#include <thread>

class HttpBackgroundRequest {
public:
    HttpBackgroundRequest() = default;
    // Cancels a running request and waits for its thread.
    ~HttpBackgroundRequest();
    HttpBackgroundRequest(const HttpBackgroundRequest&) = delete;
    HttpBackgroundRequest& operator=(const HttpBackgroundRequest&) = delete;

    // Starts the request. When it ends, onFinished runs on the
    // user-interface thread with the response; it does not run when the
    // request was cancelled or context (an object of that thread, typically
    // the window that asked) was destroyed before then. One request per
    // object: a second start raises a ProgramError.
    void start(const HttpRequest& request, QObject* context, std::function<void(const HttpResponse&)> onFinished);

    // Ends the transfer soon (it returns from its wait at once) and drops
    // its result. Does not wait.
    void cancel();
    // cancel(), then waits until the thread has ended.
    void cancelAndWait();
    // Waits until the thread has ended, without cancelling.
    void wait();

    bool started() const { return m_thread.joinable(); }
    // True from start() until the transfer has ended.
    bool isRunning() const;

private:
    struct Shared;
    std::shared_ptr<Shared> m_shared;
    std::thread m_thread;
};
