/*
 * Runs one benchmark sample in one process: main() builds the application, measure() starts the
 * form, presses through the steps and prints the figures, and the stop callback then releases the
 * widgets. An application-wide event filter records the first paint under each window objectName,
 * and both the waiting and the timings read that record. Since a name is recorded once, a step
 * must open a window whose name has not been painted before.
 */
#include "harness.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTextStream>
#include <QTimer>

#include <map>
#include <sys/resource.h>

namespace bench {
namespace {

// Notes when each window is first painted, by objectName; closes message boxes once painted, as
// the user would read and dismiss them.
class FirstPaints final : public QObject {
public:
    QElapsedTimer clock;
    std::map<QString, qint64> at;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            // The filter sees the event before the widget handles it, so the time marks the start
            // of painting. A child's paint counts for its window.
            QWidget *window = static_cast<QWidget *>(watched)->window();
            if (!at.count(window->objectName())) {
                at[window->objectName()] = clock.nsecsElapsed();
                if (auto *box = qobject_cast<QMessageBox *>(window))
                    QTimer::singleShot(0, box, [box] { box->done(0); });
            }
        }
        return false;
    }

    bool waitFor(const QString &name)
    {
        const QDeadlineTimer deadline(10000);
        while (!at.count(name) && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return at.count(name) != 0;
    }
};

// On Linux ru_maxrss is in KiB and is a high-water mark, so memory already freed still counts.
long peakKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

int fail(const QString &why)
{
    QTextStream(stderr) << "bench: " << why << "\n";
    return 1;
}

} // namespace

int measure(const Run &run);

int main(int argc, char *argv[], const Run &run)
{
    QApplication app(argc, argv);
    const int status = measure(run);
    if (run.stop)
        run.stop();
    return status;
}

int measure(const Run &run)
{
    const QStringList args = QCoreApplication::arguments();
    const QString mode = args.value(1);
    FirstPaints paints;
    qApp->installEventFilter(&paints);
    // Started after QApplication is built, so the startup figure leaves out Qt's own
    // initialisation.
    paints.clock.start();
    QTextStream out(stdout);

    run.start();
    if (!paints.waitFor(run.startupForm))
        return fail(QStringLiteral("the startup form was never painted"));
    if (mode == u"startup" || mode == u"startmemory") {
        if (mode == u"startup")
            out << "startup " << paints.at[run.startupForm] / 1e6 << "\n";
        else
            out << "memory " << peakKiB() << "\n";
        qApp->removeEventFilter(&paints);
        return 0;
    }
    const int sample = args.value(2).toInt();
    for (const Step &step : run.steps(sample)) {
        // Read before the press, so the handler's work is counted: pressed at 500 ms and painted
        // at 530 ms prints 30.
        const qint64 pressed = paints.clock.nsecsElapsed();
        step.press();
        if (!paints.waitFor(step.opens))
            return fail(step.label + QStringLiteral(": never painted ") + step.opens);
        if (mode == u"transitions")
            out << step.label << " " << (paints.at[step.opens] - pressed) / 1e6 << "\n";
    }
    if (mode == u"memory")
        out << "memory " << peakKiB() << "\n";
    qApp->removeEventFilter(&paints);
    return 0;
}

} // namespace bench
