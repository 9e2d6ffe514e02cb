// Linked into the programs that the start-up benchmark starts (Quillnest
// itself and the bare window); it does nothing unless QN_PROBE_OUT names a
// file. It waits until a main window has painted and the event loop is
// about to block with nothing left to do, notes the monotonic clock and the
// resident memory, optionally presses the widgets named in QN_PROBE_PRESS
// (comma-separated, one press each: tiles that open windows) and notes
// the memory again once every new window has painted and the loop is idle,
// writes the figures to the file and quits the program the ordinary way.
// QN_PROBE_SMAPS and QN_PROBE_SMAPS_WINDOWS name files for the memory map
// (/proc/self/smaps) at those two moments, for finding where memory lies.

#include "BenchInput.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <ctime>

namespace {

qint64 monotonicNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

qint64 residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    return -1;
}

// When the program's static objects are made: after the loader's work.
const qint64 gLoadedNs = monotonicNs();

class StartupProbe : public QObject {
public:
    explicit StartupProbe(QString out)
        : QObject(qApp)
        , m_out(std::move(out))
        , m_pressNames(qEnvironmentVariable("QN_PROBE_PRESS").split(QLatin1Char(','), Qt::SkipEmptyParts))
    {
        m_report = QStringLiteral("loaded_ns=%1\napplication_ns=%2\n").arg(gLoadedNs).arg(monotonicNs());
        qApp->installEventFilter(this);
        // A program that never gets there is not measured for ever.
        QTimer::singleShot(30000, this, [this] { finish(QStringLiteral("timeout=1\n")); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            QWidget* window = static_cast<QWidget*>(watched)->window();
            if (m_stage == Stage::WaitMainPaint && qobject_cast<QMainWindow*>(window)) {
                m_main = window;
                m_report += QStringLiteral("painted_ns=%1\n").arg(monotonicNs());
                m_stage = Stage::WaitMainIdle;
                armIdle();
            } else if (m_stage == Stage::WaitWindowsPaint && window != m_main && !m_known.contains(window)) {
                m_painted.insert(window);
                if (m_painted.size() >= m_pressNames.size()) {
                    m_stage = Stage::WaitWindowsIdle;
                    armIdle();
                }
            }
        }
        return false;
    }

private:
    // /proc/self/smaps into the file the variable names, if it is set.
    static void dumpMemoryMap(const char* variable)
    {
        if (!qEnvironmentVariableIsSet(variable))
            return;
        QFile in(QStringLiteral("/proc/self/smaps"));
        QFile out(qEnvironmentVariable(variable));
        if (in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly))
            out.write(in.readAll());
    }

    enum class Stage { WaitMainPaint, WaitMainIdle, WaitWindowsPaint, WaitWindowsIdle, Done };

    void armIdle()
    {
        QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
        disconnect(m_idle);
        m_idle = connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] { idle(); });
    }

    void idle()
    {
        disconnect(m_idle);
        if (m_stage == Stage::WaitMainIdle) {
            // Where the memory lies, mapping by mapping, when asked.
            dumpMemoryMap("QN_PROBE_SMAPS");
            m_report += QStringLiteral("idle_ns=%1\nrss_idle_kib=%2\n").arg(monotonicNs()).arg(residentKiB());
            if (m_pressNames.isEmpty()) {
                finish(QString());
                return;
            }
            for (QWidget* w : QApplication::topLevelWidgets())
                m_known.insert(w);
            m_stage = Stage::WaitWindowsPaint;
            // Outside the dispatcher's signal: a press may run a nested loop.
            QTimer::singleShot(0, this, [this] { press(); });
        } else if (m_stage == Stage::WaitWindowsIdle) {
            dumpMemoryMap("QN_PROBE_SMAPS_WINDOWS");
            m_report += QStringLiteral("rss_windows_kib=%1\nwindows=%2\n").arg(residentKiB()).arg(m_painted.size());
            finish(QString());
        }
    }

    void press()
    {
        for (const QString& name : m_pressNames) {
            QWidget* target = m_main ? m_main->findChild<QWidget*>(name) : nullptr;
            if (!target) {
                finish(QStringLiteral("missing=%1\n").arg(name));
                return;
            }
            SendClick(target, QPointF(target->width() / 2.0, target->height() / 2.0));
        }
    }

    void finish(const QString& extra)
    {
        if (m_stage == Stage::Done)
            return;
        m_stage = Stage::Done;
        QFile out(m_out);
        if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            out.write((m_report + extra).toUtf8());
        out.close();
        QCoreApplication::quit();
    }

    QString m_out;
    QStringList m_pressNames;
    Stage m_stage = Stage::WaitMainPaint;
    QPointer<QWidget> m_main;
    QSet<QWidget*> m_known;
    QSet<QWidget*> m_painted;
    QMetaObject::Connection m_idle;
    QString m_report;
};

void installProbe()
{
    const QString out = qEnvironmentVariable("QN_PROBE_OUT");
    if (!out.isEmpty())
        new StartupProbe(out);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
