#include "Desktop.h"

#include "MyFunctions.h"
#include "ProcessUntil.h"

#include <QApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QWidget>

#include <memory>

DesktopTest::DesktopTest()
{
    if (!Funcs)
        Funcs = std::make_unique<MyFunctions>();
}

DesktopTest::~DesktopTest()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        w->deleteLater();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString RunXClient(const QString& program, const QStringList& arguments, int timeoutMs)
{
    QProcess client;
    client.start(program, arguments);
    if (!ProcessUntil([&] { return client.state() == QProcess::NotRunning; }, timeoutMs)) {
        client.kill();
        client.waitForFinished();
        ADD_FAILURE() << program.toStdString() << " did not end";
    }
    if (client.exitStatus() != QProcess::NormalExit || client.exitCode() != 0)
        ADD_FAILURE() << program.toStdString() << " failed: " << client.readAllStandardError().toStdString();
    return QString::fromLocal8Bit(client.readAllStandardOutput());
}

namespace {

// The numbers after "=" of an xprop line: "_NET_FRAME_EXTENTS(CARDINAL) =
// 1, 1, 20, 5".
QList<int> PropertyNumbers(const QString& xpropLine)
{
    QList<int> numbers;
    const qsizetype equals = xpropLine.indexOf(QLatin1Char('='));
    if (equals < 0)
        return numbers;
    for (const QString& n : xpropLine.mid(equals + 1).split(QLatin1Char(','), Qt::SkipEmptyParts))
        numbers << n.trimmed().toInt();
    return numbers;
}

// A field of xwininfo's account of a window, "  Width: 1280".
int WindowInfo(const QString& info, const char* field)
{
    const QRegularExpression line(QStringLiteral("^\\s*%1:\\s*(-?\\d+)").arg(QLatin1String(field)),
                                  QRegularExpression::MultilineOption);
    return line.match(info).captured(1).toInt();
}

// The window ids of an xprop line: "_NET_CLIENT_LIST_STACKING(WINDOW):
// window id # 0x400006, 0x400014".
QList<quint64> PropertyWindows(const QString& xpropLine)
{
    QList<quint64> ids;
    const QRegularExpression id(QStringLiteral("0x[0-9a-fA-F]+"));
    for (const QRegularExpressionMatch& m : id.globalMatch(xpropLine.mid(xpropLine.indexOf(QLatin1Char('=')) + 1)))
        ids << m.captured().toULongLong(nullptr, 16);
    return ids;
}

quint64 FirstWindow(const QStringList& xpropArguments)
{
    const QList<quint64> ids = PropertyWindows(RunXClient(QStringLiteral("xprop"), xpropArguments));
    return ids.isEmpty() ? 0 : ids.first();
}

QRect WindowOnScreen(const QStringList& which)
{
    const QString info = RunXClient(QStringLiteral("xwininfo"), which);
    return QRect(WindowInfo(info, "Absolute upper-left X"), WindowInfo(info, "Absolute upper-left Y"),
                 WindowInfo(info, "Width"), WindowInfo(info, "Height"));
}

} // namespace

QRect ScreenArea() { return WindowOnScreen({QStringLiteral("-root")}); }

QRect WorkArea()
{
    // One area per desktop; the tests use the first.
    const QList<int> n = PropertyNumbers(RunXClient(QStringLiteral("xprop"), {"-root", "_NET_WORKAREA"}));
    return n.size() >= 4 ? QRect(n[0], n[1], n[2], n[3]) : QRect();
}

QRect FrameOnScreen(const QWidget* window)
{
    const QString id = QString::number(window->winId());
    // Left, right, top, bottom.
    const QList<int> extents = PropertyNumbers(RunXClient(QStringLiteral("xprop"), {"-id", id, "_NET_FRAME_EXTENTS"}));
    if (extents.size() != 4)
        return QRect();
    const QRect client = WindowOnScreen({QStringLiteral("-id"), id});
    return client.adjusted(-extents[0], -extents[2], extents[1], extents[3]);
}

QList<quint64> StackingOrder()
{
    return PropertyWindows(RunXClient(QStringLiteral("xprop"), {"-root", "_NET_CLIENT_LIST_STACKING"}));
}

quint64 ActiveWindowOnScreen() { return FirstWindow({"-root", "_NET_ACTIVE_WINDOW"}); }

quint64 TransientFor(const QWidget* window)
{
    return FirstWindow({"-id", QString::number(window->winId()), "WM_TRANSIENT_FOR"});
}

void TypeKeys(const QString& text, int delayMs)
{
    // From one key to the next xdotool leaves half the delay it is given
    // (ten keys at 200 take a second).
    RunXClient(QStringLiteral("xdotool"), {"type", "--delay", QString::number(2 * delayMs), text});
}

void ClickOn(const QWidget* widget)
{
    const QPoint at = widget->mapToGlobal(widget->rect().center());
    RunXClient(QStringLiteral("xdotool"),
               {"mousemove", "--sync", QString::number(at.x()), QString::number(at.y()), "click", "1"});
}

std::string Describe(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}
