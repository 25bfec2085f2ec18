#pragma once

// Helpers the widget tests share: answering the modal boxes that the run time shows.

#include <QApplication>
#include <QDeadlineTimer>
#include <QMessageBox>
#include <QTimer>

#include <functional>

namespace testing {

// Calls answer(box) as soon as a modal message box is up; answer closes it one way or another.
// The box is looked up from the event loop that its exec() runs.
inline void whenMessageBoxShown(std::function<void(QMessageBox *)> answer)
{
    auto *timer = new QTimer(qApp);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, answer, deadline = QDeadlineTimer(5000)] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box || deadline.hasExpired()) {
            timer->stop();
            timer->deleteLater();
        }
        if (box)
            answer(box);
    });
    timer->start();
}

} // namespace testing
