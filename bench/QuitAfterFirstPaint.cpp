// Preloaded into the real program (LD_PRELOAD), this ends it right after its main window, fGear,
// is first painted, so that bench/startup_bench.py can time the program itself, unchanged, from
// process start to its first paint. With PITWISE_FIRST_PAINT_REPORT naming a file, it writes there
// how long that paint took, from the main window's first paint event until the loop is back.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>

namespace {

class QuitAfterFirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (painted_ || event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (!widget->isWindow() || widget->objectName() != QLatin1String("fGear"))
            return false;
        painted_ = true;
        paint_.start();
        // Queued, so that the children, painted in the same pass, are drawn and flushed first.
        QTimer::singleShot(0, QCoreApplication::instance(), [this] {
            report(paint_.nsecsElapsed());
            QCoreApplication::quit();
        });
        return false;
    }

private:
    static void report(qint64 nanoseconds)
    {
        const QString path = qEnvironmentVariable("PITWISE_FIRST_PAINT_REPORT");
        if (path.isEmpty())
            return;
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
            file.write(QByteArray::number(nanoseconds / 1e6, 'f', 3) + '\n');
    }

    bool painted_ = false;
    QElapsedTimer paint_;
};

void install()
{
    auto* watcher = new QuitAfterFirstPaint(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(watcher);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(install)
