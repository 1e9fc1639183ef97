// A Qt generic plugin the start benchmark loads into the program and into its
// floor program (QT_QPA_GENERIC_PLUGINS=startprobe): when a main window has
// been painted for the first time and the event loop runs again (the paint
// has reached the screen), it writes the time of the monotonic clock in
// nanoseconds and the window's size to the file BENCH_PROBE_OUT names, then
// closes the window, so the program ends as a user would end it.

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QGenericPlugin>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>

#include <time.h>

namespace {

qint64 MonotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<qint64>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

class FirstPaintProbe : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (m_seen || event->type() != QEvent::Paint)
            return false;
        auto* window = qobject_cast<QMainWindow*>(watched);
        if (!window)
            return false;
        m_seen = true;
        QPointer<QMainWindow> painted(window);
        QTimer::singleShot(0, this, [this, painted] { Report(painted); });
        return false;
    }

private:
    void Report(const QPointer<QMainWindow>& window)
    {
        const qint64 now = MonotonicNanoseconds();
        QFile out(qEnvironmentVariable("BENCH_PROBE_OUT"));
        if (out.open(QIODevice::WriteOnly | QIODevice::Truncate) && window)
            out.write(QByteArray::number(now) + ' ' + QByteArray::number(window->width()) + ' '
                      + QByteArray::number(window->height()) + '\n');
        out.close();
        if (window)
            window->close();
    }

    bool m_seen = false;
};

class StartProbePlugin : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "startprobe.json")

public:
    QObject* create(const QString& name, const QString&) override
    {
        if (name.compare(QLatin1String("startprobe"), Qt::CaseInsensitive) != 0)
            return nullptr;
        auto* probe = new FirstPaintProbe;
        QCoreApplication::instance()->installEventFilter(probe);
        return probe;
    }
};

} // namespace

#include "StartProbe.moc"
