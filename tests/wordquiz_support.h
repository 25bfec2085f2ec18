#pragma once

// Helpers the wordquiz tests share: reaching a form the way a pupil does, by pressing the
// forms' buttons from the title form on, and finding its controls.

#include "wordquiz/Form1.h"

#include "forms/form.h"
#include "forms/program.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <vector>

namespace wordquiz::testing {

inline QString formName(int number)
{
    return QStringLiteral("Form%1").arg(number);
}

inline QWidget *controlOf(const forms::Form &form, const QString &name)
{
    QWidget *widget = form.control(name);
    if (!widget)
        qFatal("%s has no control %s", qPrintable(form.name()), qPrintable(name));
    return widget;
}

inline void click(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

// Starts the program and presses Command1 on Form1 .. Form(number - 1); returns Form(number).
inline forms::Form &startAt(forms::Program &program, int number)
{
    program.start<Form1>();
    for (int n = 1; n < number; ++n)
        click(controlOf(*program.find(formName(n)), QStringLiteral("Command1")));
    forms::Form *form = program.find(formName(number));
    if (!form || !form->Visible())
        qFatal("%s is not shown", qPrintable(formName(number)));
    return *form;
}

// The program's windows on the screen: forms and boxes.
inline QStringList shownWindows()
{
    QStringList shown;
    for (const QWidget *widget : QApplication::topLevelWidgets())
        if (widget->isVisible())
            shown << widget->objectName();
    shown.sort();
    return shown;
}

// While it lives, answers every modal box as soon as it is up (with `close`) and notes what the box
// showed, so that a test sees each box that a run shows, and in which order.
class BoxWatcher {
public:
    struct Seen {
        QString kind; // the box's objectName: "MessageBox" or "ErrorBox"
        QString title;
        QString text;
        QMessageBox::StandardButtons buttons;
        int buttonCount;
        QMessageBox::Icon icon;
        QStringList windows; // every window on the screen while the box is up
    };

    explicit BoxWatcher(std::function<void(QMessageBox *)> close = [](QMessageBox *box) { box->accept(); })
    {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this, close] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            seen.push_back({box->objectName(), box->windowTitle(), box->text(), box->standardButtons(),
                            int(box->buttons().size()), box->icon(), shownWindows()});
            close(box);
        });
        timer_.start();
    }

    std::vector<Seen> seen;

private:
    QTimer timer_;
};

} // namespace wordquiz::testing
