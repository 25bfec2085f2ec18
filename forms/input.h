#pragma once

// What the run time makes of the user's input before any control sees it, the way the desktop
// that the programs were made for does:
// - The presses of one click series (a double or triple click) act only on the window that took
//   the first press of the series. Moving on hides that window and shows the next one under the
//   pointer, which would otherwise take the rest of the series as presses of its own.
// - A window shown because of a key shows the keyboard focus mark from its first paint; one
//   shown after a mouse click shows none until the keyboard moves the focus in it.

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QtGlobal>

class QMouseEvent;
class QWidget;
class QWindow;

namespace forms {

class InputFilter final : public QObject {
public:
    // Watches every event of the application from construction to destruction.
    InputFilter();
    ~InputFilter() override;
    Q_DISABLE_COPY_MOVE(InputFilter)

    // Sets a window that is about to be shown to show focus marks or not, from the last input.
    void setKeyboardCues(QWidget *window) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Whether a mouse event that the platform sends to a window is to be dropped.
    bool isStray(QWindow *window, const QMouseEvent &event);

    bool lastInputWasKey_ = false;
    bool anyPress_ = false;
    quint64 lastPressTime_ = 0;
    QPointF lastPressAt_;
    QPointer<QWindow> seriesWindow_; // the window that took the first press of the series
    Qt::MouseButtons dropped_;       // buttons whose press was dropped, until they are released
};

} // namespace forms
