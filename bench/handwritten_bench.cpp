// The baseline for start-up and memory: bench-handwritten startup|startmemory wordquiz|tallyquiz
#include "handwritten.h"
#include "harness.h"

#include <QWidget>

// The window is held outside the callbacks because start fills it and stop must empty it while the
// application still exists.
int main(int argc, char *argv[])
{
    const QString program = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    std::unique_ptr<QWidget> window;
    bench::Run run;
    run.startupForm = QStringLiteral("Form1");
    // An unknown program name leaves the window null and nothing paints, so the harness gives up
    // after its ten-second wait.
    run.start = [&] { window = bench::showHandwrittenTitleForm(program); };
    run.steps = [](int) { return std::vector<bench::Step>{}; };
    run.stop = [&] { window.reset(); };
    return bench::main(argc, argv, run);
}
