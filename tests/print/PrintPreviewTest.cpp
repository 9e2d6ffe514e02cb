// The print dispatch, the print windows and their preview containers, and
// the viewer that never fetches anything.

#include "Errors.h"
#include "Globals.h"
#include "HtmlViewer.h"
#include "PrintService.h"
#include "QtPrintService.h"
#include "QtPrinters.h"
#include "RedPixels.h"
#include "Quillnest.h"
#include "RecordingPrintService.h"
#include "ShowPrintPreview.h"
#include "TestEnvironment.h"
#include "UrlOpener.h"
#include "WidgetDriver.h"
#include "ctPrint.h"
#include "ctPrintMac.h"
#include "qlnMouseLabel.h"
#include "wPrint.h"
#include "wPrintMac.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextDocument>

namespace {

// The two pages share no words in their bodies, so a text found in a viewer tells which of them it
// holds.
const QString kPageA = QStringLiteral("<html><head></head><body><h1>Foolscap</h1><p>Beginning hook</p></body></html>");
const QString kPageB = QStringLiteral("<html><head></head><body><p>Tropes of the scene</p></body></html>");

// The cast accepts subclasses too, so the Mac window is found as well. Hidden windows are passed
// over, because a closed window can stay among the top-level widgets until its deletion is carried
// out. The order is whatever the application gives, so callers that need one must sort.
QList<wPrint*> OpenPrintWindows()
{
    QList<wPrint*> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<wPrint*>(w); p && p->isVisible())
            windows << p;
    return windows;
}

// A deletion put off with deleteLater waits as an event. Sending those events here, for all
// objects, destroys the windows at once and without running the rest of the event loop; pointers
// to a closed window are dangling afterwards.
void DeletePending() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

class PrintPreview : public ::testing::Test {
protected:
    TestDatabases databases;

    // Runs before the fixture's members are destroyed, so windows a test left open are closed and
    // deleted while the databases still exist, and none is left for the next test to count.
    void TearDown() override
    {
        // The loop runs over a list made beforehand, so closing a window does not disturb it.
        for (wPrint* w : OpenPrintWindows())
            w->close();
        DeletePending();
    }
};

TEST_F(PrintPreview, EachCallOpensAWindowOfItsOwn)
{
    // A system other than macOS, so that both calls open the plain window.
    AppState->VersionSystem = QStringLiteral("Linux");
    ShowPrintPreview(QStringLiteral("Print Foolscap"), kPageA);
    ShowPrintPreview(QStringLiteral("Print Tropes"), kPageB);

    QList<wPrint*> windows = OpenPrintWindows();
    // Ends the test on another number, since the lines below use indexes 0 and 1.
    ASSERT_EQ(windows.size(), 2);
    // Sorted by caption because the list comes in no fixed order: "Print Foolscap" comes before
    // "Print Tropes", so page A belongs to index 0 and page B to index 1.
    std::sort(windows.begin(), windows.end(), [](wPrint* a, wPrint* b) {
        return a->lblPrintCaption()->text() < b->lblPrintCaption()->text();
    });
    EXPECT_EQ(windows[0]->lblPrintCaption()->text(), QStringLiteral("Print Foolscap"));
    EXPECT_EQ(windows[0]->ctPrint1()->html(), kPageA);
    EXPECT_EQ(windows[1]->lblPrintCaption()->text(), QStringLiteral("Print Tropes"));
    EXPECT_EQ(windows[1]->ctPrint1()->html(), kPageB);
    for (wPrint* w : windows) {
        // The caption passed in goes to the label; the window title stays the same for both.
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Untitled"));
        EXPECT_TRUE(w->isModal());
        EXPECT_EQ(w->size(), QSize(798, 605));
    }
    // The page is in the viewer at once.
    EXPECT_TRUE(windows[0]->ctPrint1()->htmlPrint()->toPlainText().contains(QStringLiteral("Beginning hook")));
    EXPECT_TRUE(windows[1]->ctPrint1()->htmlPrint()->toPlainText().contains(QStringLiteral("Tropes of the scene")));
}

TEST_F(PrintPreview, OnlyMacOSOpensTheMacWindow)
{
    const struct {
        const char* system;
        bool mac;
    } cases[] = {{"macOS", true}, {"Windows", false}, {"Linux", false}, {"Undetected", false}};
    // "Undetected" stands for a system that was not recognised and gets the plain window, like
    // Windows and Linux.
    for (const auto& c : cases) {
        AppState->VersionSystem = QString::fromLatin1(c.system);
        wPrint* w = OpenPrintPreviewWindow(QStringLiteral("Print preview"), kPageA);
        // The class is asked for by its name, which needs the meta-object of the Mac classes; both
        // the window and the container inside it must change together.
        EXPECT_EQ(w->inherits("wPrintMac"), c.mac) << c.system;
        EXPECT_EQ(w->ctPrint1()->inherits("ctPrintMac"), c.mac) << c.system;
        EXPECT_EQ(w->objectName(), c.mac ? QStringLiteral("wPrintMac") : QStringLiteral("wPrint"));
        // The container keeps this object name in both windows, although its class and its height
        // differ.
        EXPECT_EQ(w->ctPrint1()->objectName(), QStringLiteral("ctPrint1"));
        EXPECT_EQ(w->ctPrint1()->height(), c.mac ? 500 : 501);
        // Also on Windows the page is shown at once.
        EXPECT_TRUE(w->ctPrint1()->htmlPrint()->toPlainText().contains(QStringLiteral("Beginning hook"))) << c.system;
        // Closed and deleted within the round, so two modal windows never stand open together; w
        // must not be used after this.
        w->close();
        DeletePending();
    }
}

TEST_F(PrintPreview, AnEmptyPageShowsTheEmptyPage)
{
    // A null string stands for having no page. It must come back from html() as empty, and the
    // viewer must show no text for it.
    wPrint* w = OpenPrintPreviewWindow(QStringLiteral("Print preview"), QString());
    EXPECT_EQ(w->ctPrint1()->html(), QString());
    EXPECT_TRUE(w->ctPrint1()->htmlPrint()->toPlainText().isEmpty());
    w->ctPrint1()->setHtml(kPageB);
    EXPECT_EQ(w->ctPrint1()->html(), kPageB);
    // Going back to the empty page has to clear the viewer, not leave page B standing in it.
    w->ctPrint1()->setHtml(QString());
    EXPECT_TRUE(w->ctPrint1()->htmlPrint()->toPlainText().isEmpty());
}

TEST_F(PrintPreview, ANewWindowShowsItsCaptionAndNoPage)
{
    // Made directly and not through the preview function, so it has no page; the constructor
    // already shows it.
    wPrint w;
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.lblPrintCaption()->text(), QStringLiteral("Print"));
    EXPECT_EQ(w.lblClose()->text(), QStringLiteral("\u2715"));
    EXPECT_EQ(w.Button1()->text(), QStringLiteral("Print!"));
    EXPECT_TRUE(w.Button1()->isDefault());
    EXPECT_TRUE(w.ctPrint1()->htmlPrint()->toPlainText().isEmpty());
    // This window lives on the stack. Deleting itself on closing would free memory that does not
    // come from the heap, so the attribute must be off before the window goes out of scope.
    w.setAttribute(Qt::WA_DeleteOnClose, false);
}

TEST_F(PrintPreview, PrintPrintsTheShownPageAndTheWindowStaysOpen)
{
    // Installed before the window prints, so the pages are recorded and no print dialog opens to
    // hold up the test.
    ScopedPrintRecorder printer;
    wPrint* w = OpenPrintPreviewWindow(QStringLiteral("Print Five Commandments"), kPageA);
    w->Button1()->click();
    w->Button1()->click();
    // Return reaches the print button because it is the window's default button. With the two
    // clicks before it, that makes three prints.
    PressKey(w, Qt::Key_Return);
    ASSERT_EQ(printer->prints().size(), 3);
    for (const RecordedPrint& p : printer->prints()) {
        EXPECT_TRUE(p.plainText.contains(QStringLiteral("Beginning hook")));
        // The window is handed along with the page, so the service knows which window the print
        // belongs to.
        EXPECT_EQ(p.window, w);
    }
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(printer->previews().isEmpty());
}

TEST_F(PrintPreview, TheCloseMarkClosesAndDiscardsTheWindow)
{
    // A guarded pointer turns null when its object is destroyed, which is what the last line
    // checks; a plain pointer could not tell.
    QPointer<wPrint> w = OpenPrintPreviewWindow(QStringLiteral("Print preview"), kPageA);
    MouseDownOn(w->lblClose());
    // Closing merely schedules the deletion, so without this the pointer would still be set.
    DeletePending();
    EXPECT_TRUE(w.isNull());
}

TEST_F(PrintPreview, ThePreviewFollowsTheWindowsSize)
{
    wPrint* w = OpenPrintPreviewWindow(QStringLiteral("Print preview"), kPageA);
    w->resize(1000, 800);
    // Lets events still waiting after the resize be handled before the positions are read.
    QApplication::processEvents();
    // At 1000 by 800 the close mark and the button end 20 from the right edge: 950 + 30 = 980 and
    // 900 + 80 = 980. The button also ends 20 above the bottom, 760 + 20 = 780. The preview is
    // 1000 - 2 * 20 = 960 wide and ends at 52 + 696 = 748, which leaves 12 above the button. Its
    // viewer fills it completely.
    EXPECT_EQ(w->lblClose()->geometry(), QRect(950, 10, 30, 30));
    EXPECT_EQ(w->Button1()->geometry(), QRect(900, 760, 80, 20));
    EXPECT_EQ(w->lblPrintCaption()->geometry(), QRect(20, 20, 716, 20));
    EXPECT_EQ(w->ctPrint1()->geometry(), QRect(20, 52, 960, 696));
    EXPECT_EQ(w->ctPrint1()->htmlPrint()->geometry(), QRect(QPoint(0, 0), w->ctPrint1()->size()));
}

TEST_F(PrintPreview, TheDispatchGoesThroughTheInstalledService)
{
    // With the recorder in place ShowPrintPreview hands over the title and the page and opens no
    // window itself, which the last line confirms.
    ScopedPrintRecorder printer;
    ShowPrintPreview(QStringLiteral("Print Point Of View"), kPageB);
    ASSERT_EQ(printer->previews().size(), 1);
    EXPECT_EQ(printer->previews()[0].title, QStringLiteral("Print Point Of View"));
    EXPECT_EQ(printer->previews()[0].page, kPageB);
    EXPECT_TRUE(OpenPrintWindows().isEmpty());
}

TEST_F(PrintPreview, WithoutApplicationStateNothingOpens)
{
    // The choice of window depends on the application state. Without it the call throws, and it
    // must do so without leaving a window behind.
    AppState.reset();
    EXPECT_THROW(OpenPrintPreviewWindow(QStringLiteral("Print preview"), kPageA), MissingObject);
    EXPECT_TRUE(OpenPrintWindows().isEmpty());
}

TEST_F(PrintPreview, TheSystemsPrintDialogPrintsIntoAPdfFile)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
    QTextDocument document;
    document.setHtml(kPageA);
    bool asked = false;
    // Registered before the print, because printDocument does not return until its modal dialog is
    // answered; the function given here runs in the meantime.
    WhenModalOpens([&](QWidget* dialog) {
        auto* printDialog = qobject_cast<QPrintDialog*>(dialog);
        // Within this function the assertion leaves just the function itself. The flag set after
        // it tells the test whether the right dialog came.
        ASSERT_NE(printDialog, nullptr);
        asked = true;
        // Writing to a PDF file makes the test independent of a printer being installed.
        printDialog->printer()->setOutputFormat(QPrinter::PdfFormat);
        printDialog->printer()->setOutputFileName(pdf);
        printDialog->done(QDialog::Accepted);
    });
    QtPrintService().printDocument(document, nullptr);
    EXPECT_TRUE(asked);
    // A missing file has size 0 as well, so this one check covers both that the file exists and
    // that it has content.
    EXPECT_GT(QFileInfo(pdf).size(), 0);
}

TEST_F(PrintPreview, CancellingThePrintDialogPrintsNothing)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
    QTextDocument document;
    document.setHtml(kPageA);
    WhenModalOpens([&](QWidget* dialog) {
        auto* printDialog = qobject_cast<QPrintDialog*>(dialog);
        ASSERT_NE(printDialog, nullptr);
        // The output file is set although the dialog is then rejected: a print that ignored the
        // answer would leave that file behind and be noticed.
        printDialog->printer()->setOutputFormat(QPrinter::PdfFormat);
        printDialog->printer()->setOutputFileName(pdf);
        printDialog->reject();
    });
    QtPrintService().printDocument(document, nullptr);
    EXPECT_FALSE(QFileInfo::exists(pdf));
}

// The viewer ---------------------------------------------------------------

TEST(HtmlViewerTest, FetchesNothingButTheProgramsOwnResources)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("secret.txt"));
    {
        // The block closes the file, so its content is written before the viewer is asked for it.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("secret");
    }
    HtmlViewer viewer;
    // The resources are asked for directly, as a page would ask for them. The local file does
    // exist, so an invalid result for its address means that it was refused, not that it was
    // missing.
    for (const QUrl& url : {QUrl(QStringLiteral("http://example.com/a.png")),
                            QUrl(QStringLiteral("https://example.com/style.css")), QUrl::fromLocalFile(file),
                            QUrl(QStringLiteral("secret.txt")), QUrl(QStringLiteral("ftp://example.com/x"))})
        EXPECT_FALSE(viewer.loadResource(QTextDocument::ImageResource, url).isValid()) << url.toString().toStdString();
    EXPECT_TRUE(viewer.loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("qrc:/pictures/LogoQuillnest_50x50.png")))
                    .isValid());
}

// The viewer's rendering of the page.
QImage Rendered(const QString& page)
{
    // A new viewer for each rendering, so nothing loaded for one page can show up in another. The
    // fixed size makes two renderings comparable pixel by pixel.
    HtmlViewer viewer;
    viewer.resize(320, 240);
    viewer.LoadPage(page);
    return viewer.grab().toImage();
}

// The pixels of red (as the test's picture and style sheet draw) in the
// viewer's rendering of the page.
int RedPixels(const QString& page) { return RedPixelCount(Rendered(page)); }

TEST(HtmlViewerTest, APageShowsNoFileByAnyAddressOnlyWhatItCarries)
{
    QTemporaryDir dir;
    QImage picture(64, 64, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString png = dir.filePath(QStringLiteral("red.png"));
    ASSERT_TRUE(picture.save(png));
    const QString css = dir.filePath(QStringLiteral("red.css"));
    {
        QFile f(css);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The sheet turns both the background and the text red, so it would show in the count
        // whichever of its rules took effect.
        f.write("body { background-color: #ff0000; } p { color: #ff0000; font-size: 40px; }");
    }
    const QString pngUrl = QUrl::fromLocalFile(png).toString();
    const QString cssUrl = QUrl::fromLocalFile(css).toString();
    const QString previousFolder = QDir::currentPath();
    // The working folder becomes the one with the red files, so the relative addresses would find
    // them if the viewer looked there. It belongs to the whole process and is put back once the
    // cases are done.
    QDir::setCurrent(dir.path());

    struct Case {
        const char* what;
        QString head;
        QString body;
    };
    // The cases reach the same two files by different routes: as a picture, as a table's
    // background, and as a linked or imported style sheet. Each one must leave the count at zero.
    const Case cases[] = {
        {"a file: picture", {}, "<img src='" + pngUrl + "'>"},
        {"a picture by absolute path", {}, "<img src='" + png + "'>"},
        {"a picture relative to the working folder", {}, "<img src='red.png'>"},
        {"a file: style sheet", "<link rel='stylesheet' type='text/css' href='" + cssUrl + "'>", {}},
        {"a relative style sheet", "<link rel='stylesheet' type='text/css' href='red.css'>", {}},
        {"an imported style sheet", "<style>@import url('" + cssUrl + "');</style>", {}},
        {"a file: background", {}, "<table background='" + pngUrl + "' width=200 height=100><tr><td>x</td></tr></table>"},
    };
    // The paragraph added to each page gives the style sheet's text rule something to colour.
    for (const Case& c : cases)
        EXPECT_EQ(RedPixels("<html><head>" + c.head + "</head><body>" + c.body + "<p>MMMM</p></body></html>"), 0)
            << c.what;
    QDir::setCurrent(previousFolder);

    // The same picture carried in the page itself shows: the count above
    // would see it.
    QByteArray bytes;
    // The picture is encoded as PNG in memory and put into the page as base64, so showing it needs
    // no file. It must cover at least 64 * 64 = 4096 red pixels.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    EXPECT_GE(RedPixels("<html><body><img src='data:image/png;base64," + QString::fromLatin1(bytes.toBase64())
                        + "'></body></html>"),
              64 * 64);
    // And so do the program's own pictures.
    EXPECT_NE(Rendered(QStringLiteral("<html><body><img src='qrc:/pictures/LogoQuillnest_50x50.png'></body></html>")),
              Rendered(QStringLiteral("<html><body></body></html>")));
}

TEST(HtmlViewerTest, ALinkOpensOnlyInTheBrowser)
{
    QList<QUrl> opened;
    // The opener is shared by the whole program, and this one refers to a local list. The previous
    // one is kept and put back before the list goes out of scope.
    UrlOpenerFunction previous = setUrlOpener([&](const QUrl& url) { opened << url; });
    HtmlViewer viewer;
    viewer.LoadPage(QStringLiteral("<p><a href=\"https://quillnest.app/\">home</a></p>"));
    // The signal is emitted directly, so no click has to hit the link. Of the four addresses the
    // https and the mailto one reach the opener; the file address and the relative one are
    // dropped.
    emit viewer.anchorClicked(QUrl(QStringLiteral("https://quillnest.app/")));
    emit viewer.anchorClicked(QUrl(QStringLiteral("mailto:support@quillnest.app")));
    emit viewer.anchorClicked(QUrl(QStringLiteral("file:///etc/passwd")));
    emit viewer.anchorClicked(QUrl(QStringLiteral("other.html")));
    setUrlOpener(std::move(previous));
    EXPECT_EQ(opened, (QList<QUrl>{QUrl(QStringLiteral("https://quillnest.app/")),
                                   QUrl(QStringLiteral("mailto:support@quillnest.app"))}));
    // An empty source shows that none of the four made the viewer itself go to another page, and
    // the text below that the old page still stands.
    EXPECT_TRUE(viewer.source().isEmpty());
    EXPECT_TRUE(viewer.toPlainText().contains(QStringLiteral("home")));
}

} // namespace
