// The baseline: a bare Qt program with plain, empty windows of a given client size.
//   bench-bare startup|transitions|memory WIDTH HEIGHT [text]
// With "text" the first window also shows one line in the default font, which tells apart what
// any window with text costs (fontconfig's first load, above all) from what the run time costs.
#include "harness.h"

#include <QLabel>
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
        if (argc > 4 && QString::fromLocal8Bit(argv[4]) == u"text")
            (new QLabel(QStringLiteral("Тест"), first.get()))->move(10, 10);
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
