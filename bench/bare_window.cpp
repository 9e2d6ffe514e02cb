// The floor of the start-up benchmark: a bare Qt Widgets program that opens
// one SQLCipher file with a key (creating it, with one table, when it is
// missing) and shows a QMainWindow with a QTextBrowser of the start
// window's size. A press on its widget "OpenBare" opens one more such
// window of a tool window's size, the floor of the memory figure.
//
//   bare_window <file>      the key in QN_BARE_KEY

#define SQLITE_HAS_CODEC 1
#include <sqlite3.h>

#include <QApplication>
#include <QFileInfo>
#include <QMainWindow>
#include <QMouseEvent>
#include <QTextBrowser>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

class BareWindow : public QMainWindow {
public:
    explicit BareWindow(QSize size)
    {
        setAttribute(Qt::WA_DeleteOnClose);
        auto* browser = new QTextBrowser(this);
        browser->setHtml(QStringLiteral("<p>Bare</p>"));
        setCentralWidget(browser);
        resize(size);
    }
};

class Opener : public QWidget {
public:
    explicit Opener(QWidget* parent)
        : QWidget(parent)
    {
        setObjectName(QStringLiteral("OpenBare"));
        setGeometry(0, 0, 20, 20);
    }

protected:
    void mousePressEvent(QMouseEvent*) override { (new BareWindow(QSize(1280, 720)))->show(); }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const char* key = std::getenv("QN_BARE_KEY");
    const bool fresh = !QFileInfo::exists(QString::fromLocal8Bit(argv[1]));
    sqlite3* h = nullptr;
    if (sqlite3_open_v2(argv[1], &h, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        return 3;
    if (key && sqlite3_key(h, key, int(std::strlen(key))) != SQLITE_OK)
        return 4;
    // The first read (or, for a new file, the first write) derives the key.
    if (sqlite3_exec(h, fresh ? "CREATE TABLE t (x);" : "SELECT count(*) FROM sqlite_master;", nullptr, nullptr,
                     nullptr)
        != SQLITE_OK) {
        std::fprintf(stderr, "bare_window: %s\n", sqlite3_errmsg(h));
        return 5;
    }

    BareWindow window(QSize(876, 768));
    new Opener(window.centralWidget());
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.show();
    const int rc = app.exec();
    sqlite3_close(h);
    return rc;
}
