// The picture folder: which addresses a viewer may ask for, and how the
// viewer shows a picture of the folder once it arrives from a server of the
// test's own on 127.0.0.1, and nothing for any other address or reply.

#include "HtmlViewer.h"
#include "LoopbackHttpServer.h"
#include "PictureFolder.h"
#include "PictureServing.h"
#include "RedPixels.h"
#include "Settings.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTextDocument>

namespace {

using Server = LoopbackHttpServer;

// Starts from a default PictureFolder, so the timeouts and the size limit keep their defaults
// unless a test changes them afterwards. Loading is switched on here; a test of the switched-off
// state has to clear it itself.
PictureFolder Folder(const QString& url, bool loopbackHttp = false)
{
    PictureFolder folder;
    folder.url = url;
    folder.load = true;
    folder.allowLoopbackHttp = loopbackHttp;
    return folder;
}

// The extra header is passed as raw text and so brings its own line end.
QByteArray PngReply(const QByteArray& png)
{
    return Server::reply(200, "OK", png, "Content-Type: image/png\r\n");
}

// Grabbing paints the viewer afresh, so the count tells what it shows at the moment of the call
// and not what it showed after the last Show.
int RedPixels(HtmlViewer& viewer) { return RedPixelCount(viewer.grab().toImage()); }

// Loads the page and lays it out, as showing it does: the viewer asks for
// its pictures then.
void Show(HtmlViewer& viewer, const QString& page)
{
    viewer.LoadPage(page);
    viewer.grab();
}

// The address goes into the attribute as it stands, so it must hold no double quote. The width of
// 40 with an automatic height keeps a square picture square: the 40 by 40 picture of these tests
// covers 40 * 40 = 1600 pixels, the number the counts below are held against.
QString PageWithPicture(const QString& address)
{
    return QStringLiteral("<html><body><p>Caregiver</p><img src=\"") + address
        + QStringLiteral("\" width=\"40\" height=\"auto\"></body></html>");
}

TEST(PictureFolderTest, AsksOnlyForPicturesInsideTheFolderOverHttps)
{
    // The slash at the end is part of the rule under test: "picturesque" begins with the same
    // letters as the folder's last name and is told apart from it by that slash.
    const PictureFolder folder = Folder(QStringLiteral("https://pictures.example/quillnest/pictures/"));
    struct Case {
        const char* address;
        bool asked;
    };
    // A host in capitals, a subfolder and the default port 443 written out still count as inside.
    // Refused are another scheme, host or port, the folder itself without a file name, empty or
    // dotted path parts, and a user name, query or fragment. Escapes are no way round: %2e%2e
    // stands for ".." and %5c for a backslash.
    const Case cases[] = {
        {"https://pictures.example/quillnest/pictures/caregiver.png", true},
        {"https://PICTURES.example/quillnest/pictures/caregiver.png", true},
        {"https://pictures.example/quillnest/pictures/jungian/caregiver.png", true},
        {"https://pictures.example:443/quillnest/pictures/caregiver.png", true},
        {"http://pictures.example/quillnest/pictures/caregiver.png", false},
        {"https://other.example/quillnest/pictures/caregiver.png", false},
        {"https://pictures.example.other/quillnest/pictures/caregiver.png", false},
        {"https://pictures.example:8443/quillnest/pictures/caregiver.png", false},
        {"https://pictures.example/quillnest/picturesque/caregiver.png", false},
        {"https://pictures.example/quillnest/caregiver.png", false},
        {"https://pictures.example/quillnest/pictures/", false},
        {"https://pictures.example/quillnest/pictures//caregiver.png", false},
        {"https://pictures.example/quillnest/pictures/../secret.png", false},
        {"https://pictures.example/quillnest/pictures/%2e%2e/secret.png", false},
        {"https://pictures.example/quillnest/pictures/./caregiver.png", false},
        {"https://pictures.example/quillnest/pictures/a%5c..%5csecret.png", false},
        {"https://someone@pictures.example/quillnest/pictures/caregiver.png", false},
        {"https://pictures.example/quillnest/pictures/caregiver.png?size=9", false},
        {"https://pictures.example/quillnest/pictures/caregiver.png#top", false},
        {"caregiver.png", false},
        {"file:///quillnest/pictures/caregiver.png", false},
        {"ftp://pictures.example/quillnest/pictures/caregiver.png", false},
    };
    for (const Case& c : cases) {
        const std::optional<HttpRequest> request = folder.request(QUrl(QString::fromLatin1(c.address)));
        EXPECT_EQ(request.has_value(), c.asked) << c.address;
        if (request) {
            // Both sides are compared as QUrl and not as text, since QUrl puts the host into lower
            // case: the address with PICTURES.example would otherwise differ from its own request.
            EXPECT_EQ(QUrl(request->url), QUrl(QString::fromLatin1(c.address))) << c.address;
        }
    }

    // With loading off nothing is asked for, not even inside the folder.
    PictureFolder off = folder;
    off.load = false;
    EXPECT_FALSE(off.request(QUrl(QStringLiteral("https://pictures.example/quillnest/pictures/caregiver.png"))));
    // A folder on plain http is asked only at 127.0.0.1 and only where allowed.
    for (const auto& [url, loopback, asked] :
         {std::tuple{"http://127.0.0.1:8080/quillnest/pictures/", true, true},
          std::tuple{"http://127.0.0.1:8080/quillnest/pictures/", false, false},
          std::tuple{"http://pictures.example/quillnest/pictures/", true, false}}) {
        // The picture's address is built from the folder itself, so it is inside in all three
        // cases, and the scheme, the host and the flag alone decide the answer.
        const PictureFolder f = Folder(QString::fromLatin1(url), loopback);
        EXPECT_EQ(f.request(QUrl(f.address(QStringLiteral("caregiver.png")))).has_value(), asked) << url;
    }
}

TEST(PictureFolderTest, BoundsEveryTransferByTheFoldersLimitsCutToTheDefaults)
{
    PictureFolder folder = Folder(QStringLiteral("https://pictures.example/quillnest/pictures/"));
    // This limit is below the default and must come through unchanged; the next two are far above
    // it and must be cut down. A folder can thus tighten the bounds but not loosen them.
    folder.connectTimeout = std::chrono::milliseconds(500);
    folder.totalTimeout = std::chrono::hours(1);
    // The shift is done in 64 bits, because 1 << 40 does not fit an int.
    folder.maxBodyBytes = qint64(1) << 40;
    const std::optional<HttpRequest> request =
        folder.request(QUrl(folder.address(QStringLiteral("caregiver.png"))));
    // An assertion that ends the test, since the lines below read through the optional.
    ASSERT_TRUE(request);
    // A default folder holds the upper bounds, so the test names no numbers of its own and stays
    // right when the defaults change.
    const PictureFolder bounds;
    EXPECT_EQ(request->connectTimeout, std::chrono::milliseconds(500));
    EXPECT_EQ(request->totalTimeout, bounds.totalTimeout);
    EXPECT_EQ(request->maxBodyBytes, bounds.maxBodyBytes);
    EXPECT_EQ(request->method, HttpRequest::Method::Get);
}

TEST(PictureFolderTest, TheBuildsFolderIsTheMakersOverHttpsAndLoadsOnlyWhenTheProgramSaysSo)
{
    // The scheme and the path are fixed here as literals, while the whole address is compared with
    // the one in Settings, so a change of host needs no change here.
    const QUrl shipped(PictureFolder::Shipped().url);
    EXPECT_EQ(shipped.scheme(), QStringLiteral("https"));
    EXPECT_EQ(shipped.path(), QStringLiteral("/quillnest/pictures/"));
    EXPECT_EQ(PictureFolder::Shipped().url, Settings::archetypePictureFolder());
    EXPECT_TRUE(PictureFolder::Shipped().load);
    EXPECT_FALSE(PictureFolder::Shipped().allowLoopbackHttp);
    // Until then (as in every test) no picture is asked for.
    EXPECT_EQ(PictureFolder::Current().url, Settings::archetypePictureFolder());
    EXPECT_FALSE(PictureFolder::Current().load);
}

TEST(PictureFolderTest, TheViewerShowsAPictureOfTheFolderWhenItArrivesAndKeepsIt)
{
    Server server(Server::Mode::Answer, PngReply(RedPng({40, 40})));
    // The server speaks plain http on the loopback address, hence the flag. From here on Current()
    // gives this folder, which the address below depends on.
    const ScopedPictureFolder scoped(Folder(server.url(QStringLiteral("/quillnest/pictures/")), true));
    HtmlViewer viewer;
    viewer.resize(320, 240);
    const QString address = PictureFolder::Current().address(QStringLiteral("caregiver.png"));
    Show(viewer, PageWithPicture(address));
    // The page shows at once, with an empty space for the picture.
    EXPECT_TRUE(viewer.toPlainText().contains(QStringLiteral("Caregiver")));
    // Counted before the wait for the reply, so red here would mean that the picture came from
    // somewhere other than the server.
    EXPECT_EQ(RedPixels(viewer), 0);

    WaitForPictures(viewer);
    // A lower bound: the picture has to be drawn over its full 1600 pixels.
    EXPECT_GE(RedPixels(viewer), 40 * 40);
    // Ends the test on an empty list, where first() on the next line would be undefined.
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_TRUE(server.requests().first().startsWith("GET /quillnest/pictures/caregiver.png HTTP/1.1"));
    // A print's copy of the page (made with the page as its parent) has it too.
    const std::unique_ptr<QTextDocument> copy(viewer.document()->clone(viewer.document()));
    EXPECT_EQ(copy->resource(QTextDocument::ImageResource, QUrl(address)).value<QImage>().size(), QSize(40, 40));

    // The same page again shows the picture kept, without asking again.
    Show(viewer, PageWithPicture(address));
    // Checked straight after Show, without a wait: a second request would still be under way at
    // this point. The connection count below confirms it from the server's side.
    EXPECT_FALSE(viewer.picturesLoading());
    EXPECT_GE(RedPixels(viewer), 40 * 40);
    EXPECT_EQ(server.connectionCount(), 1);
}

TEST(PictureFolderTest, TheViewerAsksNothingForAPictureOutsideTheFolderOrWithLoadingOff)
{
    // The server would answer any request with a red picture, so a request that slipped through
    // would show in the connection count and could show in the pixels.
    Server server(Server::Mode::Answer, PngReply(RedPng({40, 40})));
    for (const bool loading : {true, false}) {
        PictureFolder folder = Folder(server.url(QStringLiteral("/quillnest/pictures/")), true);
        folder.load = loading;
        const ScopedPictureFolder scoped(folder);
        // With loading on, the addresses are a sibling folder, a path that leaves the folder
        // through "..", and the same machine and port under the name localhost, which is not the
        // folder's host 127.0.0.1. With loading off, one address inside the folder is enough.
        const QStringList addresses = loading
            ? QStringList{server.url(QStringLiteral("/quillnest/other/caregiver.png")),
                          server.url(QStringLiteral("/quillnest/pictures/../caregiver.png")),
                          QStringLiteral("http://localhost:%1/quillnest/pictures/caregiver.png").arg(server.port())}
            : QStringList{folder.address(QStringLiteral("caregiver.png"))};
        for (const QString& address : addresses) {
            HtmlViewer viewer;
            viewer.resize(320, 240);
            Show(viewer, PageWithPicture(address));
            EXPECT_FALSE(viewer.picturesLoading()) << address.toStdString();
            EXPECT_EQ(RedPixels(viewer), 0) << address.toStdString();
        }
    }
    // One server serves both rounds, so this zero covers all four viewers.
    EXPECT_EQ(server.connectionCount(), 0);
}

TEST(PictureFolderTest, AReplyThatIsNoPictureOrComesTooLateOrTooLargeShowsNothingUntilTheNextPage)
{
    const QByteArray big = RedPng({1200, 1200});
    PictureFolder tight;
    // One byte less than the large picture, so that reply is over the limit by the smallest
    // possible amount, while the small replies fit and fail for reasons of their own.
    tight.maxBodyBytes = big.size() - 1;
    // Short, because the case without an answer has to wait this long for each of its two loads.
    tight.totalTimeout = std::chrono::milliseconds(300);
    struct Case {
        const char* what;
        Server::Mode mode;
        QByteArray reply;
    };
    // The 404 reply carries a real red picture, so its status alone must keep it from showing. The
    // second reply has a good status but a body that cannot be decoded as a picture.
    const Case cases[] = {
        {"not found", Server::Mode::Answer, Server::reply(404, "Not Found", RedPng({40, 40}))},
        {"not a picture", Server::Mode::Answer, Server::reply(200, "OK", "<html>moved</html>")},
        {"too large", Server::Mode::Answer, PngReply(big)},
        {"no answer", Server::Mode::Silent, {}},
    };
    for (const Case& c : cases) {
        // A new server for each case, so the connection counts below start from zero.
        Server server(c.mode, c.reply);
        PictureFolder folder = Folder(server.url(QStringLiteral("/quillnest/pictures/")), true);
        folder.maxBodyBytes = tight.maxBodyBytes;
        folder.totalTimeout = tight.totalTimeout;
        const ScopedPictureFolder scoped(folder);
        HtmlViewer viewer;
        viewer.resize(320, 240);
        const QString page = PageWithPicture(folder.address(QStringLiteral("caregiver.png")));
        Show(viewer, page);
        WaitForPictures(viewer);
        EXPECT_EQ(RedPixels(viewer), 0) << c.what;
        // Laid out again, the page does not ask again; a new page does.
        viewer.resize(330, 250);
        EXPECT_EQ(RedPixels(viewer), 0) << c.what;
        // The count in the line before laid the page out at its new size, which would have been
        // the occasion to ask again.
        EXPECT_EQ(server.connectionCount(), 1) << c.what;
        Show(viewer, page);
        // Loading even the same page forgets the failure, so a picture missing for a moment gets
        // another chance: the connections go from 1 to 2.
        EXPECT_TRUE(viewer.picturesLoading()) << c.what;
        WaitForPictures(viewer);
        EXPECT_EQ(server.connectionCount(), 2) << c.what;
    }
}

TEST(PictureFolderTest, AViewerClosedWhilePicturesAreOnTheirWayEndsTheirTransfersAtOnce)
{
    Server server(Server::Mode::Silent);
    const ScopedPictureFolder scoped(Folder(server.url(QStringLiteral("/quillnest/pictures/")), true));
    // Started before the viewer is made, so the bound below covers its whole life, the destructor
    // at the end of the block included.
    QElapsedTimer clock;
    clock.start();
    {
        HtmlViewer viewer;
        viewer.resize(320, 240);
        Show(viewer, PageWithPicture(PictureFolder::Current().address(QStringLiteral("caregiver.png"))));
        EXPECT_TRUE(viewer.picturesLoading());
    }
    // The server stays silent, so a destructor that waited for the reply would show up as elapsed
    // time here.
    EXPECT_LT(clock.elapsed(), 2000);
    // Nothing arrives for the viewer that is gone.
    QApplication::processEvents();
}

} // namespace
