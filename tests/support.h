#pragma once

// Helpers the widget tests share: answering the modal boxes that the run time shows.

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <functional>
#include <memory>

namespace testing {

// Calls answer(box) as soon as a modal message box is up; answer closes it one way or another.
// The box is looked up from the event loop that its exec() runs.
inline void whenMessageBoxShown(std::function<void(QMessageBox *)> answer)
{
    auto timer = std::make_shared<QTimer>();
    timer->setInterval(10);
    QObject::connect(timer.get(), &QTimer::timeout, timer.get(), [timer, answer] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            timer->stop();
            answer(box);
        }
    });
    timer->start();
    // Keep the timer alive until it has fired for a box, or for five seconds at most.
    QTimer::singleShot(5000, timer.get(), [timer] { timer->stop(); });
}

} // namespace testing
