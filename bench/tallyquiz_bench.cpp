// tallyquiz under measurement: bench-tallyquiz startup|transitions|memory [SAMPLE]
// Sample n answers question 1 in column n % 3, so the samples visit all three verdict forms.
#include "harness.h"
#include "program_steps.h"

#include "tallyquiz/Form1.h"

int main(int argc, char *argv[])
{
    bench::Run run;
    run.startupForm = QStringLiteral("Form1");
    run.start = [] { bench::startProgram<tallyquiz::Form1>(); };
    run.steps = [](int sample) {
        const int column = sample % 3;
        const QString verdict = QStringLiteral("Form%1").arg(3 + column);
        auto answerAndPress = [column] {
            bench::press(QStringLiteral("Form2"), QStringLiteral("Option%1").arg(1 + column));
            bench::press(QStringLiteral("Form2"), QStringLiteral("Command1"));
        };
        return std::vector<bench::Step>{
            {QStringLiteral("Form1>Form2"),
             [] { bench::press(QStringLiteral("Form1"), QStringLiteral("Command1")); },
             QStringLiteral("Form2")},
            {QStringLiteral("Form2>") + verdict, answerAndPress, verdict},
        };
    };
    run.stop = bench::stopProgram;
    return bench::main(argc, argv, run);
}
