#include "input.h"

#include <QApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWidget>
#include <QWindow>

namespace forms {

InputFilter::InputFilter()
{
    qApp->installEventFilter(this);
}

InputFilter::~InputFilter()
{
    qApp->removeEventFilter(this);
}

void InputFilter::setKeyboardCues(QWidget *window) const
{
    window->setAttribute(Qt::WA_KeyboardFocusChange, lastInputWasKey_);
}

bool InputFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (!event->spontaneous())
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        lastInputWasKey_ = true;
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
        lastInputWasKey_ = false;
        // Real presses reach the window first and its widgets after; dropped there, they move
        // neither the focus nor the mouse grab.
        return watched->isWindowType() &&
               isStray(static_cast<QWindow *>(watched), *static_cast<QMouseEvent *>(event));
    default:
        return false;
    }
}

bool InputFilter::isStray(QWindow *window, const QMouseEvent &event)
{
    if (event.type() == QEvent::MouseButtonRelease) {
        if (!(dropped_ & event.button()))
            return false;
        dropped_ &= ~event.button();
        return true;
    }
    // Qt follows the second press of a double click with a double-click event of its own.
    if (event.type() == QEvent::MouseButtonDblClick)
        return dropped_ & event.button();

    // A new press of the button means that any earlier one of it has ended, wherever its release went.
    dropped_ &= ~event.button();
    const QStyleHints *hints = QGuiApplication::styleHints();
    const QPointF at = event.globalPosition();
    const bool inSeries = anyPress_ &&
                          event.timestamp() - lastPressTime_ < quint64(hints->mouseDoubleClickInterval()) &&
                          qAbs(at.x() - lastPressAt_.x()) <= hints->mouseDoubleClickDistance() &&
                          qAbs(at.y() - lastPressAt_.y()) <= hints->mouseDoubleClickDistance();
    anyPress_ = true;
    lastPressTime_ = event.timestamp();
    lastPressAt_ = at;
    if (!inSeries) {
        seriesWindow_ = window;
        return false;
    }
    if (window == seriesWindow_)
        return false;
    dropped_ |= event.button();
    return true;
}

} // namespace forms
