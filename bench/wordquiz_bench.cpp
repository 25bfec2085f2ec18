// wordquiz under measurement: bench-wordquiz startup|transitions|memory [SAMPLE]
#include "harness.h"
#include "program_steps.h"

#include "wordquiz/Form1.h"

int main(int argc, char *argv[])
{
    bench::Run run;
    run.startupForm = QStringLiteral("Form1");
    run.start = [] { bench::startProgram<wordquiz::Form1>(); };
    run.steps = [](int) {
        std::vector<bench::Step> steps;
        // Six steps, from Form1>Form2 to Form6>Form7. The names are captured by value because the
        // presses run after this loop has ended.
        for (int form = 1; form <= 6; ++form) {
            const QString from = QStringLiteral("Form%1").arg(form);
            const QString to = QStringLiteral("Form%1").arg(form + 1);
            steps.push_back(
                {from + u'>' + to, [from] { bench::press(from, QStringLiteral("Command1")); }, to});
        }
        // The harness closes a message box once it has painted, so this press can return even if
        // the box blocks in its own event loop.
        steps.push_back({QStringLiteral("Form7>MessageBox"),
                         [] { bench::press(QStringLiteral("Form7"), QStringLiteral("Command1")); },
                         QStringLiteral("MessageBox")});
        return steps;
    };
    run.stop = bench::stopProgram;
    return bench::main(argc, argv, run);
}
