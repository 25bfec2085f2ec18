#pragma once

// Random user actions for the model-based tests: what a pupil can do to the visible window with
// the mouse and the keyboard, given as real input events to the widget that would receive them.

#include <QApplication>
#include <QRandomGenerator>
#include <QTest>
#include <QWidget>

namespace testing {

enum class Action {
    ClickControl,
    ClickPoint,
    Tab,
    BackTab,
    Space,
    Return,
    Enter,
    Left,
    Right,
    Up,
    Down,
    Close
};

inline const char *actionName(Action action)
{
    static const char *names[] = {
        "click a control", "click a point", "Tab",   "Shift+Tab", "Space", "Return",
        "Enter",           "Left",          "Right", "Up",        "Down",  "close box"};
    return names[int(action)];
}

// Weighted so that runs move on often enough to reach their end, and rarely close the window.
inline Action randomAction(QRandomGenerator &random)
{
    static const std::pair<Action, int> weights[] = {
        {Action::ClickControl, 40}, {Action::ClickPoint, 14}, {Action::Tab, 10},  {Action::BackTab, 5},
        {Action::Space, 10},        {Action::Return, 7},      {Action::Enter, 2}, {Action::Left, 3},
        {Action::Right, 3},         {Action::Up, 2},          {Action::Down, 2},  {Action::Close, 1}};
    int total = 0;
    for (const auto &[action, weight] : weights)
        total += weight;
    int pick = random.bounded(total);
    for (const auto &[action, weight] : weights) {
        if (pick < weight)
            return action;
        pick -= weight;
    }
    return Action::ClickControl;
}

// Where a click at a point of the window lands: the topmost widget there, as for a real click.
inline QWidget *widgetAt(QWidget *window, QPoint point)
{
    QWidget *target = window->childAt(point);
    return target ? target : window;
}

// The widget that a key press reaches: the focused one, or the window itself.
inline QWidget *keyTarget(QWidget *window)
{
    QWidget *focused = window->focusWidget();
    return focused && focused->isVisible() ? focused : window;
}

// Picks the point an action clicks at (for the two click actions) in window coordinates.
inline QPoint clickPoint(Action action, QWidget *window, QRandomGenerator &random)
{
    if (action == Action::ClickControl) {
        const QList<QWidget *> controls = window->findChildren<QWidget *>();
        if (!controls.isEmpty()) {
            QWidget *control = controls[random.bounded(int(controls.size()))];
            const QRect box = control->rect();
            const QPoint inside(box.left() + random.bounded(qMax(1, box.width())),
                                box.top() + random.bounded(qMax(1, box.height())));
            return control->mapTo(window, inside);
        }
    }
    return {random.bounded(window->width()), random.bounded(window->height())};
}

// Gives the action to the window as real input: a click goes to the widget under the point.
inline void perform(Action action, QWidget *window, QPoint point)
{
    static const std::pair<Action, Qt::Key> keys[] = {
        {Action::Space, Qt::Key_Space}, {Action::Return, Qt::Key_Return}, {Action::Enter, Qt::Key_Enter},
        {Action::Left, Qt::Key_Left},   {Action::Right, Qt::Key_Right},   {Action::Up, Qt::Key_Up},
        {Action::Down, Qt::Key_Down},   {Action::Tab, Qt::Key_Tab},       {Action::BackTab, Qt::Key_Backtab}};
    switch (action) {
    case Action::ClickControl:
    case Action::ClickPoint: {
        QWidget *target = widgetAt(window, point);
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(window, point));
        return;
    }
    case Action::Close:
        window->close();
        return;
    default:
        for (const auto &[a, key] : keys)
            if (a == action)
                QTest::keyClick(keyTarget(window), key);
    }
}

// One random step of a run: what is done, where, to which widget, and whether it presses the
// form's Command1 (the only control that moves a run on).
struct Step {
    Action action;
    QPoint point;
    QWidget *target;
    bool pressesCommand1;
    QString description;
};

inline Step randomStep(QWidget *window, QRandomGenerator &random)
{
    Step step;
    step.action = randomAction(random);
    step.point = clickPoint(step.action, window, random);
    const bool click = step.action == Action::ClickControl || step.action == Action::ClickPoint;
    const bool press =
        step.action == Action::Space || step.action == Action::Return || step.action == Action::Enter;
    step.target = click ? widgetAt(window, step.point) : keyTarget(window);
    step.pressesCommand1 = (click || press) && step.target->objectName() == QLatin1StringView("Command1");
    step.description =
        QStringLiteral("%1 on %2.%3")
            .arg(QLatin1StringView(actionName(step.action)), window->objectName(), step.target->objectName());
    return step;
}

// The seeds of a model-based test, one row each, so that a failing run names its seed.
inline void addSeedRows(quint32 count)
{
    QTest::addColumn<quint32>("seed");
    for (quint32 seed = 1; seed <= count; ++seed)
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
}

// The random runs must reach the last form often enough to test the whole road (checked when all
// the seeds ran, not when one is replayed).
inline void verifyEnoughRunsReachedTheEnd(int reached, int ran)
{
    qInfo("%d of %d runs reached the end", reached, ran);
    if (ran >= 100)
        QVERIFY2(reached >= 20, qPrintable(QStringLiteral("only %1 runs reached the end").arg(reached)));
}

} // namespace testing
