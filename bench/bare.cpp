// A bare Qt program with plain, empty windows of a given client size: the baseline for form
// changes, and for start-up a context figure beside the hand-written title forms.
//   bench-bare startup|startmemory|transitions|memory WIDTH HEIGHT
#include "harness.h"

#include <QWidget>

#include <memory>

int main(int argc, char *argv[])
{
    const QSize size(argc > 3 ? QString::fromLocal8Bit(argv[2]).toInt() : 800,
                     argc > 3 ? QString::fromLocal8Bit(argv[3]).toInt() : 600);
    std::unique_ptr<QWidget> first, second;
    bench::Run run;
    run.startupForm = QStringLiteral("Bare");
    run.start = [&] {
        first = std::make_unique<QWidget>();
        first->setObjectName(QStringLiteral("Bare"));
        first->resize(size);
        first->show();
    };
    run.steps = [&](int) {
        return std::vector<bench::Step>{{QStringLiteral("hide_one_show_another"),
                                         [&] {
                                             first->hide();
                                             second = std::make_unique<QWidget>();
                                             second->setObjectName(QStringLiteral("Bare2"));
                                             second->resize(size);
                                             second->show();
                                         },
                                         QStringLiteral("Bare2")}};
    };
    run.stop = [&] {
        second.reset();
        first.reset();
    };
    return bench::main(argc, argv, run);
}
