/*
 * Drives the tallyquiz forms through mouse clicks and reads back what a test compares. A test
 * opens the questionnaire from Form1, clicks controls found by name, then reads the counters from
 * Form2 and the names of the visible top-level windows. WindowLog keeps the order of shows and
 * hides, which a look at the end state can't give. The text of an error box lands in a shared
 * variable, so it has to be cleared between tests.
 */
#pragma once

// Helpers the widget tests of tallyquiz share: reaching controls, clicking them, reading the
// tallies and which windows are up.

#include "support.h"

#include "tallyquiz/Form1.h"
#include "tallyquiz/Form2.h"

#include "forms/program.h"

#include <QApplication>
#include <QEvent>
#include <QList>
#include <QMessageBox>
#include <QStringList>
#include <QTest>

namespace tallyquiz_testing {

using namespace Qt::Literals::StringLiterals;

inline QWidget *controlOf(const forms::Form &form, const QString &name)
{
    QWidget *widget = form.control(name);
    // An unknown name ends the whole test process here, so callers use the result without a null
    // check.
    if (!widget)
        qFatal("%s has no control %s", qPrintable(form.name()), qPrintable(name));
    return widget;
}

inline void clickOn(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

// Starts a run and presses "ДАЛЕЕ"; the questionnaire it opened, or nullptr.
inline tallyquiz::Form2 *openQuestionnaire(forms::Program &program)
{
    program.start<tallyquiz::Form1>();
    clickOn(controlOf(forms::instance<tallyquiz::Form1>(), u"Command1"_s));
    return static_cast<tallyquiz::Form2 *>(program.find(u"Form2"_s));
}

inline QList<int> tallies(const tallyquiz::Form2 &form)
{
    return {form.SquareCount, form.CircleCount, form.TriangleCount};
}

inline QStringList visibleWindows()
{
    QStringList names;
    for (const QWidget *widget : QApplication::topLevelWidgets())
        if (widget->isVisible())
            names << widget->objectName();
    return names;
}

inline QStringList chosenOptions(const tallyquiz::Form2 &form)
{
    QStringList chosen;
    for (int n = 1; n <= 30; ++n)
        if (form.Value(qPrintable(u"Option%1"_s.arg(n))) == forms::True)
            chosen << u"Option%1"_s.arg(n);
    return chosen;
}

// Every window shown or hidden, in the order it happened.
class WindowLog final : public QObject {
public:
    WindowLog() { qApp->installEventFilter(this); }
    ~WindowLog() override { qApp->removeEventFilter(this); }
    QStringList entries;

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        const bool shown = event->type() == QEvent::Show;
        // Child widgets get Show and Hide events too, and the window system sends spontaneous
        // ones, for example on minimising; neither kind is logged.
        if ((shown || event->type() == QEvent::Hide) && !event->spontaneous() && object->isWidgetType() &&
            static_cast<QWidget *>(object)->isWindow())
            entries << object->objectName() + (shown ? u" shown"_s : u" hidden"_s);
        return false;
    }
};

inline QString errorBoxText;
inline void answerErrorBox()
{
    // Call this before the click that raises the box; the text is copied out before accept()
    // closes it.
    testing::whenMessageBoxShown([](QMessageBox *box) {
        errorBoxText = box->text();
        box->accept();
    });
}

inline const QStringList verdictForms = {u"Form3"_s, u"Form4"_s, u"Form5"_s};

} // namespace tallyquiz_testing
