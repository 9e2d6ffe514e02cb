// The web page fetch, the connectivity test and the HTTP client under
// them, against servers of the test's own on 127.0.0.1.

#include "Errors.h"
#include "HttpBackgroundRequest.h"
#include "HttpClient.h"
#include "LoopbackHttpServer.h"
#include "MyFunctions.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <thread>

using namespace std::chrono_literals;
using Server = LoopbackHttpServer;

namespace {

// Plain ASCII, so the same constant serves for comparing raw bytes and, through fromUtf8, decoded
// text.
const QByteArray kPage = "<html><body>Quillnest</body></html>";

// The calls must come back within their time-out; the margin covers a
// loaded machine, not a second time-out.
constexpr qint64 kMarginMs = 1500;

// A request with both limits at two seconds. Tests that need a longer wait, a shorter one or a
// body cap change the returned copy before they use it.
HttpRequest requestTo(const QString& url)
{
    HttpRequest r;
    r.url = url;
    r.connectTimeout = 2000ms;
    r.totalTimeout = 2000ms;
    return r;
}

TEST(GetHTML, ReturnsThePageAndSendsTheUserAgentWithAGet)
{
    Server server(Server::Mode::Answer, Server::reply(200, "OK", kPage));
    EXPECT_EQ(MyFunctions::GetHTMLWithin(server.url("/page"), 5s), QString::fromUtf8(kPage));
    // Stops the test here if no request was recorded, since first() needs a list that is not
    // empty.
    ASSERT_EQ(server.requests().size(), 1);
    const QByteArray request = server.requests().first();
    EXPECT_TRUE(request.startsWith("GET /page HTTP/1.1\r\n")) << request.constData();
    // The line breaks on both sides are part of the match, so the header's whole value must agree,
    // not just its beginning.
    EXPECT_TRUE(request.contains(QByteArray("\r\nUser-Agent: ") + MyFunctions::GetHTMLUserAgent + "\r\n"))
        << request.constData();
}

TEST(GetHTML, ReturnsTheBodyOfAnErrorPage)
{
    Server server(Server::Mode::Answer, Server::reply(404, "Not Found", "<h1>No such page</h1>"));
    // The status is not visible to the caller: an error page comes back as text just like a page
    // with status 200.
    EXPECT_EQ(MyFunctions::GetHTMLWithin(server.url("/missing"), 5s), QStringLiteral("<h1>No such page</h1>"));
}

TEST(GetHTML, DoesNotFollowARedirect)
{
    // The redirect points to another port, so following it would lose the text "moved". The
    // connection count shows that this server is asked only once.
    Server server(Server::Mode::Answer,
                  Server::reply(302, "Found", "moved", "Location: http://127.0.0.1:1/elsewhere\r\n"));
    EXPECT_EQ(MyFunctions::GetHTMLWithin(server.url(), 5s), QStringLiteral("moved"));
    EXPECT_EQ(server.connectionCount(), 1);
}

TEST(GetHTML, TakesABodyInAnotherEncodingAsUtf8)
{
    // In UTF-8 the byte 0xE9 opens a longer sequence that does not follow here, so it is not read
    // as an accented e. The expected text is made by the same conversion, which pins the decoding
    // whatever the reply contains.
    const QByteArray latin1 = "caf\xe9";
    Server server(Server::Mode::Answer, Server::reply(200, "OK", latin1));
    EXPECT_EQ(MyFunctions::GetHTMLWithin(server.url(), 5s), QString::fromUtf8(latin1));
}

TEST(GetHTML, GivesEmptyTextWithinItsTimeOutWhenTheServerNeverAnswers)
{
    Server server(Server::Mode::Silent);
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(MyFunctions::GetHTMLWithin(server.url(), 400ms), QString());
    // The lower bound proves that the call really waited instead of failing at once. It lies 50 ms
    // below the limit to allow for coarse timers. The upper bound is 400 + 1500 = 1900 ms.
    EXPECT_GE(clock.elapsed(), 350);
    EXPECT_LT(clock.elapsed(), 400 + kMarginMs);
    // One accepted connection shows that the empty text came from the missing answer and not from
    // a failed connect.
    EXPECT_EQ(server.connectionCount(), 1);
}

TEST(GetHTML, GivesEmptyTextWhenNothingListens)
{
    // Here the connection itself fails, and the caller sees the same empty text as after a
    // time-out.
    EXPECT_EQ(MyFunctions::GetHTMLWithin(QStringLiteral("http://127.0.0.1:%1/").arg(Server::closedPort()), 2s),
              QString());
}

TEST(GetHTML, AnHttpsAddressInCapitalsIsFetchedOverTls)
{
    // The server speaks plain HTTP: what arrives is a TLS handshake record
    // (0x16), not a request, and no page comes back.
    Server server(Server::Mode::Answer, Server::reply(200, "OK", kPage));
    // If the scheme were compared with case, the capitals could send this address down the plain
    // HTTP path, and the recorded bytes would begin with GET.
    EXPECT_EQ(MyFunctions::GetHTMLWithin(QStringLiteral("HTTPS://127.0.0.1:%1/").arg(server.port()), 3s), QString());
    ASSERT_EQ(server.requests().size(), 1);
    const QByteArray hello = server.requests().first();
    // Guards the at() calls below, which must not read past the end.
    ASSERT_GE(hello.size(), 3);
    EXPECT_EQ(quint8(hello.at(0)), 0x16);
    // The second byte of a TLS record is the major version, which is 3 in every TLS version.
    EXPECT_EQ(quint8(hello.at(1)), 0x03);
    EXPECT_FALSE(hello.startsWith("GET"));
}

TEST(GetHTML, KeepsTheSpecifiedLimits)
{
    // The other tests here pass short limits of their own, so a changed default would be noticed
    // only by this one.
    EXPECT_EQ(MyFunctions::GetHTMLTimeout, 30s);
    EXPECT_EQ(MyFunctions::IsConnectedTimeout, 1s);
}

TEST(IsConnected, TrueWhenHeadersArriveWhateverTheirStatus)
{
    // Each pass has a server of its own, so the count of one request belongs to that status alone.
    // Even 503 counts as connected, because an answer arrived.
    for (int status : {200, 404, 503}) {
        Server server(Server::Mode::Answer, Server::reply(status, "Status", ""));
        EXPECT_TRUE(MyFunctions::IsConnectedTo(server.url(), 2s)) << status;
        ASSERT_EQ(server.requests().size(), 1);
        // HEAD asks for the headers only, which is all the connectivity test needs.
        EXPECT_TRUE(server.requests().first().startsWith("HEAD / HTTP/1.1\r\n"));
    }
}

TEST(IsConnected, FalseWithinItsTimeOutWhenTheServerNeverAnswers)
{
    Server server(Server::Mode::Silent);
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(MyFunctions::IsConnectedTo(server.url(), 300ms));
    EXPECT_LT(clock.elapsed(), 300 + kMarginMs);
}

TEST(IsConnected, FalseWhenNothingListens)
{
    EXPECT_FALSE(MyFunctions::IsConnectedTo(QStringLiteral("http://127.0.0.1:%1/").arg(Server::closedPort()), 1s));
}

TEST(IsConnected, TheEventLoopKeepsRunningWhileItWaits)
{
    Server server(Server::Mode::Silent);
    bool fired = false;
    // The timer can fire only if events are processed on this thread. It is due after 20 ms, well
    // inside the 400 ms wait, and no loop is run here, so a set flag means that IsConnectedTo ran
    // one itself.
    QTimer::singleShot(20, [&] { fired = true; });
    EXPECT_FALSE(MyFunctions::IsConnectedTo(server.url(), 400ms));
    EXPECT_TRUE(fired);
}

TEST(HttpClient, RefusesOtherProtocols)
{
    Server server(Server::Mode::Answer, Server::reply(200, "OK", kPage));
    HttpClient client;
    // Two of the addresses lead to the live server, so an attempt to connect would show up in its
    // count. Refusal has to be decided from the scheme, before any connection is made.
    for (const QString& url : {QStringLiteral("file:///etc/hostname"), QStringLiteral("ftp://127.0.0.1:%1/").arg(server.port()),
                               QStringLiteral("gopher://127.0.0.1:%1/").arg(server.port())}) {
        const HttpResponse r = client.perform(requestTo(url));
        EXPECT_EQ(r.outcome, HttpResponse::Outcome::Refused) << url.toStdString();
        EXPECT_TRUE(r.body.isEmpty());
    }
    EXPECT_EQ(server.connectionCount(), 0);
}

TEST(HttpClient, CapsTheBody)
{
    const QByteArray body(5000, 'x');
    Server server(Server::Mode::Answer, Server::reply(200, "OK", body));
    HttpClient client;
    HttpRequest r = requestTo(server.url());
    // One byte below the body's size. The cap is inclusive: 5000 bytes fail against 4999 and pass
    // against 5000. A body over the cap is dropped whole rather than cut short.
    r.maxBodyBytes = 4999;
    const HttpResponse tooLarge = client.perform(r);
    EXPECT_EQ(tooLarge.outcome, HttpResponse::Outcome::BodyTooLarge);
    EXPECT_TRUE(tooLarge.body.isEmpty());
    r.maxBodyBytes = 5000;
    // The same client is used again: unlike a cancel, an oversized body does not end its use.
    const HttpResponse fits = client.perform(r);
    EXPECT_EQ(fits.outcome, HttpResponse::Outcome::Completed);
    EXPECT_EQ(fits.status, 200);
    EXPECT_EQ(fits.body, body);
}

TEST(HttpClient, ReportsATimeOut)
{
    Server server(Server::Mode::Silent);
    HttpClient client;
    HttpRequest r = requestTo(server.url());
    // The connect limit stays at two seconds, so it is the total limit that ends this transfer.
    // The status is 0 because no header ever arrived.
    r.totalTimeout = 200ms;
    const HttpResponse response = client.perform(r);
    EXPECT_EQ(response.outcome, HttpResponse::Outcome::TimedOut);
    EXPECT_EQ(response.status, 0);
}

TEST(HttpClient, CancelFromAnotherThreadEndsALongTransferAtOnce)
{
    Server server(Server::Mode::Silent);
    HttpClient client;
    HttpRequest r = requestTo(server.url());
    // Both limits lie far above the five seconds checked below, so only the cancel can explain an
    // early end.
    r.totalTimeout = 20s;
    r.connectTimeout = 20s;
    HttpResponse response;
    QElapsedTimer clock;
    clock.start();
    // The worker writes the response and this thread reads it only after join(), so the variable
    // needs no lock.
    std::thread worker([&] { response = client.perform(r); });
    // Waits for the connection so that the cancel meets a transfer under way. The clock bounds the
    // wait if no connection is ever made.
    while (server.connectionCount() == 0 && clock.elapsed() < 5000)
        std::this_thread::sleep_for(5ms);
    client.cancel();
    worker.join();
    EXPECT_EQ(response.outcome, HttpResponse::Outcome::Cancelled);
    EXPECT_LT(clock.elapsed(), 5000);
    // A cancelled client stays cancelled.
    EXPECT_EQ(client.perform(r).outcome, HttpResponse::Outcome::Cancelled);
}

// Whether libcurl is mapped into this process now.
bool curlLoaded()
{
    // Linux lists every file mapped into the process here. If the list cannot be opened, the
    // answer is false.
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/libcurl.so");
}

TEST(HttpClient, LibcurlIsLoadedWhileTransfersRunAndLetGoAfterTheLast)
{
    Server page(Server::Mode::Answer, Server::reply(200, "OK", kPage));
    Server silent(Server::Mode::Silent);
    // A finished transfer lets the library go, also after cancelled ones.
    ASSERT_EQ(HttpClient().perform(requestTo(page.url())).outcome, HttpResponse::Outcome::Completed);
    EXPECT_FALSE(curlLoaded());

    // Two at once: the one that ends first leaves it to the other.
    HttpClient waiting;
    HttpRequest r = requestTo(silent.url());
    r.totalTimeout = 20s;
    r.connectTimeout = 20s;
    HttpResponse cancelled;
    std::thread worker([&] { cancelled = waiting.perform(r); });
    QElapsedTimer clock;
    clock.start();
    while (silent.connectionCount() == 0 && clock.elapsed() < 5000)
        std::this_thread::sleep_for(5ms);
    EXPECT_TRUE(curlLoaded());
    // This transfer starts and ends while the waiting one still uses the library, so its end must
    // not unload it.
    const HttpResponse other = HttpClient().perform(requestTo(page.url()));
    EXPECT_EQ(other.outcome, HttpResponse::Outcome::Completed);
    EXPECT_EQ(other.body, kPage);
    EXPECT_TRUE(curlLoaded());
    waiting.cancel();
    worker.join();
    EXPECT_EQ(cancelled.outcome, HttpResponse::Outcome::Cancelled);
    // A cancelled transfer does not wait for the unloading.
    EXPECT_TRUE(curlLoaded());
    // The cancelled transfer left the library mapped; the next one that completes lets it go.
    EXPECT_EQ(HttpClient().perform(requestTo(page.url())).outcome, HttpResponse::Outcome::Completed);
    EXPECT_FALSE(curlLoaded());
}

// Called on worker threads too, so it uses EXPECT and keeps everything but the server local to the
// call.
void transferPlain(const Server& server)
{
    const HttpResponse plain = HttpClient().perform(requestTo(server.url()));
    EXPECT_EQ(plain.outcome, HttpResponse::Outcome::Completed);
    EXPECT_EQ(plain.body, kPage);
}

// One transfer of each kind the version check can make: plain HTTP, which
// completes, and HTTPS to the same plain server, which sets up the TLS
// library and its trust store before the handshake fails.
void transferBothWays(const Server& server)
{
    transferPlain(server);
    QString secure = server.url();
    // Only the scheme changes. Host and port stay, so the TLS handshake reaches a server that
    // answers in plain HTTP and has to fail.
    secure.replace(QStringLiteral("http://"), QStringLiteral("https://"));
    const HttpResponse tls = HttpClient().perform(requestTo(secure));
    EXPECT_EQ(tls.outcome, HttpResponse::Outcome::Failed);
    EXPECT_FALSE(tls.error.isEmpty());
    EXPECT_TRUE(tls.body.isEmpty());
}

TEST(HttpClient, LibcurlLoadsAndUnloadsAgainAndAgainUnderTransfersOnManyThreads)
{
    Server server(Server::Mode::Answer, Server::reply(200, "OK", kPage));
    // Each thread's transfers begin and end while others are loading,
    // using and letting go of the library.
    std::vector<std::thread> threads;
    // Each thread makes two transfers and then five more, 28 in all. The lambdas refer to the
    // server on this stack, so every thread must be joined before the test returns.
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            transferBothWays(server);
            for (int round = 0; round < 5; ++round)
                transferPlain(server);
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_FALSE(curlLoaded());
    // Loaded anew after all that, it works as the first time.
    transferBothWays(server);
    EXPECT_FALSE(curlLoaded());
}

TEST(HttpClientDeathTest, AProgramThatLetLibcurlGoEndsCleanly)
{
    // The library's own libraries may leave handlers for the program's end
    // or for a thread's end behind them: a program that loaded and let go
    // of it, on a worker thread as the version check does and on its main
    // thread, must still end without a fault.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The inner block destroys the server and ends the worker first, because std::exit does not
    // unwind locals. Failed expectations in the child do not reach the parent by themselves, so
    // they are turned into exit code 2, as is a library still mapped. A crash during the exit is
    // no normal exit and fails the test as well.
    EXPECT_EXIT(
        {
            {
                Server server(Server::Mode::Answer, Server::reply(200, "OK", kPage));
                std::thread worker([&] { transferBothWays(server); });
                worker.join();
                transferBothWays(server);
            }
            std::exit(curlLoaded() || ::testing::Test::HasFailure() ? 2 : 0);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(HttpBackgroundRequest, HandsTheResponseToTheUserInterfaceThread)
{
    Server server(Server::Mode::Answer, Server::reply(200, "OK", kPage));
    QObject context;
    HttpBackgroundRequest background;
    QEventLoop loop;
    HttpResponse received;
    bool onUiThread = false;
    // The callback is delivered through the event loop, so the test has to run one. The callback
    // itself ends it.
    background.start(requestTo(server.url()), &context, [&](const HttpResponse& r) {
        received = r;
        onUiThread = QThread::currentThread() == QCoreApplication::instance()->thread();
        loop.quit();
    });
    // Ends the loop after five seconds if no callback comes. The flag is then still false, and the
    // test fails instead of hanging.
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_TRUE(onUiThread);
    EXPECT_EQ(received.outcome, HttpResponse::Outcome::Completed);
    EXPECT_EQ(received.body, kPage);
    // Also allowed once the request has finished.
    background.cancelAndWait();
}

TEST(HttpBackgroundRequest, CancelAndWaitEndsAtOnceAndDropsTheResult)
{
    Server server(Server::Mode::Silent);
    QObject context;
    bool called = false;
    QElapsedTimer clock;
    clock.start();
    {
        HttpBackgroundRequest background;
        HttpRequest r = requestTo(server.url());
        // Both limits are no shorter than the three seconds checked at the end, so an earlier
        // finish is due to the cancel.
        r.totalTimeout = 5s;
        r.connectTimeout = 3s;
        background.start(r, &context, [&](const HttpResponse&) { called = true; });
        EXPECT_TRUE(background.isRunning());
        while (server.connectionCount() == 0 && clock.elapsed() < 3000)
            std::this_thread::sleep_for(5ms);
        background.cancelAndWait();
        EXPECT_FALSE(background.isRunning());
        // Cancelling is final: the object refuses a new request instead of starting it.
        EXPECT_THROW(background.start(r, &context, {}), ProgramError);
    }
    // Delivers whatever may still be queued, so that the unset flag means the result was dropped,
    // not merely late.
    QCoreApplication::processEvents();
    EXPECT_FALSE(called);
    EXPECT_LT(clock.elapsed(), 3000);
}

TEST(HttpBackgroundRequest, NoCallAfterItsContextIsGone)
{
    Server server(Server::Mode::Answer, Server::reply(200, "OK", kPage));
    bool called = false;
    HttpBackgroundRequest background;
    {
        // wait() blocks without delivering events, so the posted call is still pending when the
        // context is destroyed at the end of this block. Qt discards events posted to a destroyed
        // object.
        QObject context;
        background.start(requestTo(server.url()), &context, [&](const HttpResponse&) { called = true; });
        background.wait();
    }
    // The result was posted while the context still lived.
    QCoreApplication::processEvents();
    EXPECT_FALSE(called);
}

} // namespace
