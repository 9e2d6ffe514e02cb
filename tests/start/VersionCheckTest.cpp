// The version check: how a reply is read, which page is asked, and the
// transfer against servers of the test's own on 127.0.0.1.

#include "LoopbackHttpServer.h"
#include "QtPrinters.h"
#include "Quillnest.h"
#include "Settings.h"
#include "StartFixture.h"

#include "GlobalRoutines.h"
#include "Globals.h"

#include <QElapsedTimer>
#include <QTimer>

using namespace std::chrono_literals;
using Server = LoopbackHttpServer;

namespace {

// The line end is handed to the check as an argument, so both conventions can be tried on
// whichever platform the tests run.
const QString kCrLf = QStringLiteral("\r\n");
const QString kLf = QStringLiteral("\n");

// One row of the reply table: what the server sends, the system and build date it is judged
// against, and the expected outcome.
struct ReplyCase {
    const char* what;
    // The system name to look for in the lines of the reply.
    QString system;
    // The line end that separates lines in addition to <br>.
    QString lineEnd;
    QString body;
    // The build date in the day.month.year form that TransformDate() turns into the form
    // ReadSqlDate() reads.
    QString versionDate;
    QDate notice; // the server date of the notice; invalid: no notice
};

// GoogleTest finds this overload by argument-dependent lookup and prints the description in place
// of the raw bytes of the struct.
void PrintTo(const ReplyCase& c, std::ostream* os) { *os << c.what; }

class ReplyCases : public ::testing::TestWithParam<ReplyCase> {
protected:
    ReplyCases()
    {
        // The expected build date below is worked out with the global Funcs, and this plain
        // fixture does not go through StartWindowFixture. It is created when absent and left in
        // place for the following rows.
        if (!Funcs)
            Funcs = std::make_unique<MyFunctions>();
    }
};

TEST_P(ReplyCases, DecidesOnTheNotice)
{
    const ReplyCase c = GetParam();
    const UpdateDecision d = VersionCheck::Decide(c.body, c.system, c.versionDate, c.lineEnd);
    // An invalid date in the row stands for no notice, so one field carries both the expected
    // decision and the expected date.
    EXPECT_EQ(d.newer, c.notice.isValid());
    if (c.notice.isValid()) {
        EXPECT_EQ(d.serverDate, c.notice);
        // The expected value takes the route from text to date through the two conversions, so
        // "02.03.2023" is compared as 2 March 2023. The dates are compared only where a notice is
        // due.
        EXPECT_EQ(d.buildDate, VersionCheck::ReadSqlDate(Funcs->TransformDate(c.versionDate)));
    }
}

// The Windows date lies after the build date and the macOS date before it, so the same body yields
// a notice for one system and none for the other. The third field has no part in the decision.
const QString kTwoSystems = QStringLiteral("Windows|2023-05-01|1.0.9<br>macOS|2023-01-15|1.0.7");
// Day first: this is 2 March 2023, not 3 February. The rows for the same day and for one day
// either side are built around it.
const QString kBuild = QStringLiteral("02.03.2023");

// Malformed dates mostly use the year 2099: if such a form were accepted, the date would be later
// than the build and a notice would appear, so no notice proves the refusal. In the row on swapped
// fields, 2023-02-04 is 4 February and earlier than the build; read as 2 April it would wrongly
// give a notice. Where no line names the system the first line decides alone: macOS with
// 2023-01-01 gives no notice although the Windows line behind it is later.
INSTANTIATE_TEST_SUITE_P(
    Table, ReplyCases,
    ::testing::Values(
        ReplyCase{"the Windows line is later", "Windows", kCrLf, kTwoSystems, kBuild, QDate(2023, 5, 1)},
        ReplyCase{"the macOS line is earlier", "macOS", kLf, kTwoSystems, kBuild, {}},
        ReplyCase{"the last line naming the system wins, even when earlier", "Linux", kLf,
                  "Linux|2023-06-01<br>Windows|2024-01-01<br>Linux|2023-02-01", kBuild, {}},
        ReplyCase{"the last line naming the system wins when later", "Linux", kLf,
                  "Linux|2023-02-01<br>Linux|2023-06-01", kBuild, QDate(2023, 6, 1)},
        ReplyCase{"no line names the system: the first line", "Undetected", kLf,
                  "Windows|2023-04-01<br>macOS|2023-01-01", kBuild, QDate(2023, 4, 1)},
        ReplyCase{"other systems only: the first line", "Linux", kLf, "macOS|2023-01-01<br>Windows|2023-09-09",
                  kBuild, {}},
        ReplyCase{"the name in lower case", "Windows", kCrLf, "macOS|2023-01-01<br>windows|2023-04-04", kBuild,
                  QDate(2023, 4, 4)},
        ReplyCase{"the name in a later field", "Linux", kLf, "macOS|2023-01-01<br>x|2023-07-07|for Linux", kBuild,
                  QDate(2023, 7, 7)},
        ReplyCase{"<br> in capitals separates", "Linux", kLf, "Linux|2023-01-01<BR>Linux|2023-08-08", kBuild,
                  QDate(2023, 8, 8)},
        ReplyCase{"<br> separates on Windows too", "Windows", kCrLf, "Windows|2023-01-01<Br>Windows|2023-08-08",
                  kBuild, QDate(2023, 8, 8)},
        ReplyCase{"CR LF lines on Windows", "Windows", kCrLf, "macOS|2023-01-01\r\nWindows|2023-04-04\r\n", kBuild,
                  QDate(2023, 4, 4)},
        ReplyCase{"LF lines on Linux", "Linux", kLf, "Windows|2023-01-01\nLinux|2023-04-04", kBuild,
                  QDate(2023, 4, 4)},
        // A bare LF does not end a line where the line end is CR LF: the
        // whole body is one line and its field 1 runs into the next line.
        ReplyCase{"bare LF on Windows: one line", "Windows", kCrLf, "Windows|2023-04-04\nmacOS|2023-01-01", kBuild,
                  {}},
        ReplyCase{"CR LF on Linux leaves a CR after the date", "Linux", kLf, "Linux|2023-04-04\r\n", kBuild, {}},
        ReplyCase{"CR LF on Linux with a field after the date", "Linux", kLf, "Linux|2023-04-04|x\r\n", kBuild,
                  QDate(2023, 4, 4)},
        ReplyCase{"the same day: no notice", "Linux", kLf, "Linux|2023-03-02", kBuild, {}},
        ReplyCase{"one day later: the notice", "Linux", kLf, "Linux|2023-03-03", kBuild, QDate(2023, 3, 3)},
        ReplyCase{"one day earlier: no notice", "Linux", kLf, "Linux|2023-03-01", kBuild, {}},
        ReplyCase{"day and month are not swapped", "Linux", kLf, "Linux|2023-02-04", kBuild, {}},
        ReplyCase{"an empty body", "Linux", kLf, "", kBuild, {}},
        ReplyCase{"a line without a bar", "Linux", kLf, "Linux 2099-01-01", kBuild, {}},
        ReplyCase{"a word for the date", "Linux", kLf, "Linux|soon", kBuild, {}},
        ReplyCase{"an empty date", "Linux", kLf, "Linux||2099-01-01", kBuild, {}},
        ReplyCase{"trailing characters", "Linux", kLf, "Linux|2099-01-01x", kBuild, {}},
        ReplyCase{"a blank before the date", "Linux", kLf, "Linux| 2099-01-01", kBuild, {}},
        ReplyCase{"one-digit month", "Linux", kLf, "Linux|2099-1-01", kBuild, {}},
        ReplyCase{"no such day", "Linux", kLf, "Linux|2099-02-30", kBuild, {}},
        ReplyCase{"the day.month.year form", "Linux", kLf, "Linux|01.01.2099", kBuild, {}},
        ReplyCase{"an HTML error page", "Linux", kLf, "<html><body><h1>404 Not Found</h1></body></html>", kBuild,
                  {}},
        ReplyCase{"a build version of another form", "Linux", kLf, "Linux|2099-01-01", "2023-03-02", {}},
        ReplyCase{"a build version that is no date", "Linux", kLf, "Linux|2099-01-01", "ab.cd.efgh", {}},
        ReplyCase{"an empty build version", "Linux", kLf, "Linux|2099-01-01", "", {}}));

TEST(VersionCheckNotice, NamesBothDatesInTheAbbreviatedFormAndWarnsToExport)
{
    UpdateDecision d;
    d.newer = true;
    d.buildDate = QDate(2023, 3, 2);
    d.serverDate = QDate(2023, 5, 1);
    // The locale is passed explicitly, so the month names and the order of the date do not depend
    // on the machine. The line end given as second argument appears twice, as the blank line
    // before the warning.
    EXPECT_EQ(VersionCheck::NoticeExplanation(d, kCrLf, QLocale(QLocale::English, QLocale::UnitedStates)),
              QStringLiteral("You are using the version from Mar 2, 2023. The new version is from May 1, 2023. "
                             "You can visit the website and download the new version.\r\n\r\n"
                             "PLEASE EXPORT YOUR IDEAS BEFORE UPDATING!"));
}

// An address, whether plain HTTP to the loopback address is permitted, and whether a request may
// come out of it.
struct PageCase {
    QString url;
    bool allowLoopbackHttp;
    bool fetched;
};

void PrintTo(const PageCase& c, std::ostream* os) { *os << c.url.toStdString() << (c.allowLoopbackHttp ? " (loopback)" : ""); }

// Needs no set-up, because building a request touches neither the network nor the globals.
class PageCases : public ::testing::TestWithParam<PageCase> {};

TEST_P(PageCases, FetchesHttpsOnlyAndPlainHttpOnlyFromATestServer)
{
    const PageCase c = GetParam();
    VersionPage page;
    page.url = c.url;
    page.allowLoopbackHttp = c.allowLoopbackHttp;
    // Request() returns an empty optional for an address it refuses, so nothing is sent in this
    // test.
    EXPECT_EQ(VersionCheck::Request(page).has_value(), c.fetched);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PageCases,
    ::testing::Values(PageCase{"", false, false}, PageCase{"", true, false},
                      PageCase{"https://maker.example/quillnest/version.php", false, true},
                      PageCase{"HTTPS://maker.example/quillnest/version.php", false, true},
                      PageCase{"http://maker.example/quillnest/version.php", false, false},
                      PageCase{"http://maker.example/quillnest/version.php", true, false},
                      PageCase{"http://127.0.0.1:8080/quillnest/version.php", false, false},
                      PageCase{"http://127.0.0.1:8080/quillnest/version.php", true, true},
                      PageCase{"http://localhost:8080/", true, false},
                      PageCase{"http://10.0.0.1/", true, false},
                      PageCase{"ftp://127.0.0.1/", true, false}, PageCase{"file:///etc/hostname", true, false},
                      PageCase{"https://", false, false}, PageCase{"not an address", false, false}));

TEST(VersionCheckPage, TheTransferIsBoundedWhateverThePageAsks)
{
    VersionPage page;
    page.url = QStringLiteral("https://maker.example/quillnest/version.php");
    // All three values exceed the limits on purpose: 60 s is cut to 3 s, 600 s to 5 s, and 1 << 30
    // bytes, one GiB, to at most 65536.
    page.connectTimeout = 60s;
    page.totalTimeout = 600s;
    page.maxBodyBytes = 1 << 30;
    const std::optional<HttpRequest> r = VersionCheck::Request(page);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->connectTimeout, 3s);
    EXPECT_EQ(r->totalTimeout, 5s);
    EXPECT_LE(r->maxBodyBytes, 64 * 1024);
    // An empty user agent means that the header is left out, which the transfer test below
    // confirms on the bytes the server received.
    EXPECT_TRUE(r->userAgent.isEmpty());
    EXPECT_EQ(r->method, HttpRequest::Method::Get);

    // The limits are upper bounds and not fixed values: shorter times pass through unchanged,
    // which the transfer tests rely on to finish quickly.
    page.connectTimeout = 100ms;
    page.totalTimeout = 200ms;
    EXPECT_EQ(VersionCheck::Request(page)->connectTimeout, 100ms);
    EXPECT_EQ(VersionCheck::Request(page)->totalTimeout, 200ms);
}

TEST(VersionCheckPage, TheBuildAsksItsVersionPageOverHttpsAndOffersTheDownloadPageOfTheSameHost)
{
    // ShippedPage() is the address built into the program. Page(), the one in force, is empty
    // under the start window fixture unless a test sets it.
    const QUrl version(VersionCheck::ShippedPage().url);
    const QUrl download(Settings::downloadPageUrl());
    EXPECT_EQ(version.scheme(), QStringLiteral("https"));
    EXPECT_EQ(version.path(), QStringLiteral("/quillnest/version.php"));
    EXPECT_EQ(download.scheme(), QStringLiteral("https"));
    EXPECT_EQ(download.path(), QStringLiteral("/quillnest/index.php"));
    EXPECT_EQ(version.host(), download.host());
    EXPECT_FALSE(VersionCheck::ShippedPage().allowLoopbackHttp);
    // The built-in address must pass the same rule as any other, or the check would never send a
    // request.
    EXPECT_TRUE(VersionCheck::Request(VersionCheck::ShippedPage()).has_value());
}

// --- the transfer, from the start window -------------------------------------------

class VersionCheckFetch : public StartWindowFixture {
protected:
    // Builds a page that points at the test's server. The total time also caps the connect time:
    // 400 ms gives 400 ms for both, 5 s gives 3 s for connecting and 5 s in all.
    static VersionPage pageOf(const Server& server, std::chrono::milliseconds total = 3s)
    {
        VersionPage page;
        page.url = server.url(QStringLiteral("/quillnest/version.php"));
        // The test server speaks plain HTTP, which Request() refuses without this switch.
        page.allowLoopbackHttp = true;
        page.connectTimeout = std::min<std::chrono::milliseconds>(total, 3s);
        page.totalTimeout = total;
        return page;
    }

    // Shows the start window and returns once its check has reached the
    // server (which does not answer).
    wStart* openWhileTheServerWaits(const Server& server)
    {
        wStart* w = openStartWindow();
        // Waiting for the connection makes sure that a transfer is really under way when the
        // caller closes the window or quits. Otherwise the test could pass without having
        // interrupted anything.
        EXPECT_TRUE(ProcessUntil([&] { return server.connectionCount() == 1; }, 3000));
        return w;
    }

    // Shows the start window and waits until its check has ended and its
    // reply has been handled.
    wStart* openAndWaitForTheCheck()
    {
        wStart* w = openStartWindow();
        // 6000 ms lies above the 5 s that Request() allows for a whole transfer, so even a check
        // that runs into its time-out ends within this wait.
        EXPECT_TRUE(ProcessUntil([w] { return !w->versionCheckRunning(); }, 6000));
        w->waitForVersionCheck();
        // The end of the check and the handling of its reply are separate steps. Events still
        // queued are processed here, so that callers can look at the messages right after the
        // return.
        QApplication::processEvents();
        return w;
    }
};

// Names the three systems and adds a neutral line, all with a date far ahead, so the reply is
// newer on whichever platform the tests run. Where no line names the system, the first line gives
// the same date.
const QByteArray kNewerEverywhere = "Windows|2099-01-01<br>macOS|2099-01-01<br>Linux|2099-01-01<br>x|2099-01-01";

TEST_F(VersionCheckFetch, WithoutAPageNothingIsAskedAndNothingShown)
{
    // Precondition of the whole suite: without a page of its own a test must not reach any server.
    ASSERT_TRUE(VersionCheck::Page().url.isEmpty());
    wStart* w = openStartWindow();
    EXPECT_FALSE(w->versionCheckRunning());
    QApplication::processEvents();
    EXPECT_TRUE(messages->messages().isEmpty());
}

TEST_F(VersionCheckFetch, ANewerVersionIsAnnouncedAndTheWebsiteOpensOnRequest)
{
    Server server(Server::Mode::Answer, Server::reply(200, "OK", kNewerEverywhere));
    // The page has to be in place before the window opens, because opening it starts the check.
    // The server is declared first and therefore outlives the scoped page.
    ScopedVersionPage page(pageOf(server));
    AppState->VersionDate = QStringLiteral("02.03.2023");
    // The answer is queued beforehand, because the notice comes up and is answered while
    // openAndWaitForTheCheck() is still processing events.
    messages->answerNext(DialogButton::Action);
    openAndWaitForTheCheck();

    ASSERT_EQ(messages->messages().size(), 1);
    const MessageDialogRequest& notice = messages->messages().first().dialog;
    EXPECT_EQ(notice.message, QStringLiteral("Update available"));
    EXPECT_EQ(notice.actionCaption, QStringLiteral("Visit website"));
    EXPECT_TRUE(notice.cancelVisible);
    EXPECT_EQ(notice.icon, DialogIcon::Caution);
    // The expected text is built by the same function with the platform's own line end. Its
    // wording is pinned down separately in VersionCheckNotice.
    EXPECT_EQ(notice.explanation,
              VersionCheck::NoticeExplanation({true, QDate(2023, 3, 2), QDate(2099, 1, 1)}, PlatformLineEnd()));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first(), QUrl(Settings::downloadPageUrl()));

    ASSERT_EQ(server.requests().size(), 1);
    const QByteArray request = server.requests().first();
    EXPECT_TRUE(request.startsWith("GET /quillnest/version.php HTTP/1.1\r\n")) << request.constData();
    // Header names are case-insensitive, hence the lower case. The leading line break ties the
    // match to the start of a header line.
    EXPECT_FALSE(request.toLower().contains("\r\nuser-agent:")) << request.constData();
}

TEST_F(VersionCheckFetch, CancelOpensNoBrowserAndTheNoticeComesBackAtTheNextOpening)
{
    Server server(Server::Mode::Answer, Server::reply(200, "OK", kNewerEverywhere));
    ScopedVersionPage page(pageOf(server));
    messages->answerNext(DialogButton::Cancel);
    wStart* first = openAndWaitForTheCheck();
    EXPECT_EQ(messages->texts(), QStringList{QStringLiteral("Update available")});
    EXPECT_TRUE(opened.isEmpty());

    // Deleted directly, so the second opening starts with a new window and a new check.
    delete first;
    messages->answerNext(DialogButton::Cancel);
    openAndWaitForTheCheck();
    // The messages add up over both openings: one notice from the first and one from the second.
    EXPECT_EQ(messages->texts().size(), 2);
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(VersionCheckFetch, AnErrorStatusIsReadLikeAnyReply)
{
    // The status is 500 but the body is a valid list, so a notice shows that the status code does
    // not enter the decision.
    Server server(Server::Mode::Answer, Server::reply(500, "Internal Server Error", kNewerEverywhere));
    ScopedVersionPage page(pageOf(server));
    messages->answerNext(DialogButton::Cancel);
    openAndWaitForTheCheck();
    EXPECT_EQ(messages->texts(), QStringList{QStringLiteral("Update available")});
}

TEST_F(VersionCheckFetch, NoNoticeForTheSameVersionOrABrokenReply)
{
    // In turn: the date of the build itself, an empty body, a word in place of the date, and 70 *
    // 1024 = 71680 bytes, which is over the limit of 65536.
    for (const QByteArray& body : {QByteArray("Windows|2023-03-02<br>macOS|2023-03-02<br>Linux|2023-03-02"),
                                   QByteArray(), QByteArray("Linux|soon"), QByteArray(70 * 1024, 'x')}) {
        Server server(Server::Mode::Answer, Server::reply(200, "OK", body));
        ScopedVersionPage page(pageOf(server));
        AppState->VersionDate = QStringLiteral("02.03.2023");
        wStart* w = openAndWaitForTheCheck();
        // One connection proves that the reply was asked for. Without this line a check that never
        // ran would pass as silence.
        EXPECT_EQ(server.connectionCount(), 1);
        EXPECT_TRUE(messages->messages().isEmpty()) << body.left(40).constData();
        // The window goes before the server and the page of this round leave their scope, and the
        // next body starts with a fresh one.
        delete w;
    }
}

TEST_F(VersionCheckFetch, NothingListeningIsSilent)
{
    VersionPage page;
    // Nothing listens on this port, so the transfer fails at connecting and not while waiting for
    // a reply.
    page.url = QStringLiteral("http://127.0.0.1:%1/quillnest/version.php").arg(Server::closedPort());
    page.allowLoopbackHttp = true;
    ScopedVersionPage scoped(page);
    openAndWaitForTheCheck();
    EXPECT_TRUE(messages->messages().isEmpty());
}

TEST_F(VersionCheckFetch, AServerThatNeverAnswersHoldsNeitherTheWindowNorTheCheckForLong)
{
    Server server(Server::Mode::Silent);
    ScopedVersionPage page(pageOf(server, 400ms));
    QElapsedTimer clock;
    clock.start();
    wStart* w = openStartWindow();
    // The bound lies below the 400 ms of the transfer, so a window that waited for the silent
    // server while opening would exceed it.
    EXPECT_LT(clock.elapsed(), 300) << "the window waited for the transfer";
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->versionCheckRunning());
    // The time-out of 400 ms plus 1500 ms of slack for a slow machine.
    EXPECT_TRUE(ProcessUntil([w] { return !w->versionCheckRunning(); }, 400 + 1500));
    // The lower bound shows that the check ran until its time-out and did not fail early. The 50
    // ms below 400 allow for imprecise timers.
    EXPECT_GE(clock.elapsed(), 350);
    w->waitForVersionCheck();
    QApplication::processEvents();
    EXPECT_TRUE(messages->messages().isEmpty());
    // A time-out is not followed by a second attempt.
    EXPECT_EQ(server.connectionCount(), 1);
}

TEST_F(VersionCheckFetch, ClosingTheWindowEndsTheCheckAtOnce)
{
    Server server(Server::Mode::Silent);
    // The transfer could last 5 s, so an end within the 1000 ms below can only come from closing
    // the window.
    ScopedVersionPage page(pageOf(server, 5s));
    QPointer<wStart> w = openWhileTheServerWaits(server);
    QElapsedTimer clock;
    clock.start();
    w->close();
    // Destroys the closed window now. The time measured includes its destructor, so a destructor
    // that waited out the transfer would break the bound.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
    EXPECT_LT(clock.elapsed(), 1000);
    QApplication::processEvents();
    EXPECT_TRUE(messages->messages().isEmpty());
}

TEST_F(VersionCheckFetch, AReplyAfterTheWindowClosedIsDropped)
{
    Server server(Server::Mode::Answer, Server::reply(200, "OK", kNewerEverywhere));
    ScopedVersionPage page(pageOf(server));
    wStart* w = openStartWindow();
    // Hiding keeps the object alive, so the test can go on to wait for the reply. The notice
    // depends on the window being visible, not merely on its existence.
    w->hide();
    w->waitForVersionCheck();
    // Gives a queued reply the chance to show its notice; without this the list could be empty
    // just because nothing had been handled yet.
    QApplication::processEvents();
    EXPECT_TRUE(messages->messages().isEmpty());
}

TEST_F(VersionCheckFetch, QuittingCancelsAndJoinsTheTransfer)
{
    Server server(Server::Mode::Silent);
    ScopedVersionPage page(pageOf(server, 5s));
    QPointer<wStart> w = openWhileTheServerWaits(server);
    QElapsedTimer clock;
    clock.start();
    // exit() has no effect before the event loop runs, so the call is put into a zero timer that
    // fires once exec() has started.
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    EXPECT_EQ(qApp->exec(), 0);
    EXPECT_LT(clock.elapsed(), 1000);
    // Quitting ends the loop but does not delete the window, so its state can still be read
    // afterwards.
    ASSERT_FALSE(w.isNull());
    // Well within its time-outs, so the quit ended it.
    EXPECT_FALSE(w->versionCheckRunning());
    // A cancelled transfer may have left events behind, and handling them must not bring up a
    // message either.
    QApplication::processEvents();
    EXPECT_TRUE(messages->messages().isEmpty());
}

} // namespace
