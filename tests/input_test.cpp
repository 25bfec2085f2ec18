// What the run time makes of real input before the controls see it: the presses of a double or
// triple click that moves on, and the keyboard focus mark of a window opened from the keyboard.
#include "support.h"

#include "forms/form.h"
#include "forms/program.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleHints>
#include <QStyleOption>
#include <QTest>
#include <QWindow>

using namespace Qt::Literals::StringLiterals;
using forms::Event;

namespace {

QStringList events;

// Three forms that move on one to the next from the same place, so that the pointer that pressed
// "next" on one stands on the next form's button, and then on the last form's option.
constexpr forms::Control hop1Controls[] = {forms::commandButton("Command1", "ДАЛЕЕ", 120, 120, 1200, 450, 0)};
constexpr forms::Control hop2Controls[] = {forms::commandButton("Command1", "ДАЛЕЕ", 120, 120, 1200, 450, 0)};
constexpr forms::Control hop3Controls[] = {
    forms::optionButton("Option1", "Ответ", 120, 120, 1200, 450, 0),
    forms::commandButton("Command1", "Ещё", 120, 900, 1200, 450, 1),
};
constexpr forms::FormLayout hop1Layout{"Hop1", "1", 3000, 1995, 3, forms::noColor, hop1Controls};
constexpr forms::FormLayout hop2Layout{"Hop2", "2", 3000, 1995, 3, forms::noColor, hop2Controls};
constexpr forms::FormLayout hop3Layout{"Hop3", "3", 3000, 1995, 3, forms::noColor, hop3Controls};

class Hop2;
class Hop3;

class Hop1 final : public forms::FormOf<Hop1> {
public:
    Hop1() : FormOf(hop1Layout, {{"Command1", Event::Click, &Hop1::Command1_Click}}) {}
    void Command1_Click();
};

class Hop2 final : public forms::FormOf<Hop2> {
public:
    Hop2() : FormOf(hop2Layout, {{"Command1", Event::Click, &Hop2::Command1_Click}}) {}
    void Command1_Click();
};

class Hop3 final : public forms::FormOf<Hop3> {
public:
    Hop3()
        : FormOf(hop3Layout, {{"Option1", Event::Click, &Hop3::Option1_Click},
                              {"Command1", Event::Click, &Hop3::Command1_Click}})
    {
    }
    void Option1_Click() { events << u"Hop3.Option1"_s; }
    void Command1_Click()
    {
        events << u"Hop3.Command1"_s;
        forms::messageBox(u"Конец"_s, forms::okOnly, u"Итог"_s);
    }
};

void Hop1::Command1_Click()
{
    events << u"Hop1.Command1"_s;
    forms::instance<Hop1>().setVisible(false);
    forms::instance<Hop2>().setVisible(true);
}

void Hop2::Command1_Click()
{
    events << u"Hop2.Command1"_s;
    forms::instance<Hop2>().setVisible(false);
    forms::instance<Hop3>().setVisible(true);
}

void startAt(forms::Program &program, int hop)
{
    if (hop == 1)
        program.start<Hop1>();
    else if (hop == 2)
        program.start<Hop2>();
    else
        program.start<Hop3>();
}

// The one form that is shown, as the pointer finds it.
QWidget *shownWindow(const forms::Program &program)
{
    for (const QString &name : {u"Hop1"_s, u"Hop2"_s, u"Hop3"_s})
        if (const forms::Form *form = program.find(name); form && form->Visible())
            return form->window();
    return nullptr;
}

// Presses and releases the left button as the window system does: to the window under the
// pointer, with the window system's time stamps, through Qt's own double-click detection.
void pointerEvent(QWidget *window, QPoint at, QEvent::Type type, int timestamp)
{
    QWindow *handle = window->windowHandle();
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    qt_handleMouseEvent(handle, at, handle->mapToGlobal(at), buttons, Qt::LeftButton, type, {}, timestamp);
    QCoreApplication::processEvents();
}

// A series of clicks at one point of whatever form is shown, each press `gap` ms after the one
// before; the presses after the first land `offset` pixels away.
void clickSeries(const forms::Program &program, QPoint at, int clicks, int gap, QPoint offset)
{
    int time = QTest::lastMouseTimestamp + 10000;
    const QPoint origin = shownWindow(program)->windowHandle()->position();
    for (int i = 0; i < clicks; ++i) {
        const QPoint point = i == 0 ? at : at + offset;
        QWidget *window = shownWindow(program);
        QVERIFY(window);
        // Every form stands at the same place on the screen, under the same pointer.
        QCOMPARE(window->windowHandle()->position(), origin);
        pointerEvent(window, point, QEvent::MouseButtonPress, time + i * gap);
        // The release goes where the press went, as with a real pointer that does not move.
        pointerEvent(window, point, QEvent::MouseButtonRelease, time + i * gap + 40);
    }
    QTest::lastMouseTimestamp = time + clicks * gap + 10000;
}

// The pixel at which a control's centre stands on every form (Command1 of Hop1 and Hop2, Option1
// of Hop3), and Hop3's own button.
constexpr QPoint onTheButton(48, 23);
constexpr QPoint onHop3Command(48, 75);

} // namespace

class InputTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { events.clear(); }

    void clickSeriesActOnlyOnTheWindowOfTheirFirstPress_data()
    {
        const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
        const int distance = QGuiApplication::styleHints()->mouseDoubleClickDistance();
        QTest::addColumn<int>("start");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<int>("gap");
        QTest::addColumn<QPoint>("offset");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("expected");
        const QStringList once{u"Hop1.Command1"_s};
        const QStringList twice{u"Hop1.Command1"_s, u"Hop2.Command1"_s};
        QTest::newRow("double click, 120 ms")
            << 1 << onTheButton << 2 << 120 << QPoint() << u"Hop2"_s << once;
        QTest::newRow("double click, 300 ms")
            << 1 << onTheButton << 2 << 300 << QPoint() << u"Hop2"_s << once;
        QTest::newRow("triple click, 120 ms")
            << 1 << onTheButton << 3 << 120 << QPoint() << u"Hop2"_s << once;
        QTest::newRow("triple click, 300 ms")
            << 1 << onTheButton << 3 << 300 << QPoint() << u"Hop2"_s << once;
        QTest::newRow("double click moving by the double-click distance")
            << 1 << onTheButton << 2 << 120 << QPoint(distance, -distance) << u"Hop2"_s << once;
        QTest::newRow("onto an option: nothing chosen")
            << 2 << onTheButton << 3 << 120 << QPoint() << u"Hop3"_s << QStringList{u"Hop2.Command1"_s};
        QTest::newRow("second click after the interval acts")
            << 1 << onTheButton << 2 << interval + 20 << QPoint() << u"Hop3"_s << twice;
        QTest::newRow("second click farther than the distance acts")
            << 1 << onTheButton << 2 << 120 << QPoint(distance + 1, 0) << u"Hop3"_s << twice;
        // On a window that stays, a double click is two clicks, and chooses an option once.
        QTest::newRow("double click on a button that stays")
            << 3 << onHop3Command << 2 << 120 << QPoint() << u"Hop3"_s
            << QStringList{u"Hop3.Command1"_s, u"Hop3.Command1"_s};
        QTest::newRow("double click on an option")
            << 3 << onTheButton << 2 << 120 << QPoint() << u"Hop3"_s << QStringList{u"Hop3.Option1"_s};
    }
    void clickSeriesActOnlyOnTheWindowOfTheirFirstPress()
    {
        QFETCH(int, start);
        QFETCH(QPoint, at);
        QFETCH(int, clicks);
        QFETCH(int, gap);
        QFETCH(QPoint, offset);
        QFETCH(QString, shown);
        QFETCH(QStringList, expected);
        forms::Program program(u"test"_s);
        startAt(program, start);
        // Hop3's button shows a message box each time; it is answered at once.
        for (qsizetype i = 0; i < expected.count(u"Hop3.Command1"_s); ++i)
            testing::whenMessageBoxShown([](QMessageBox *box) { box->accept(); });
        clickSeries(program, at, clicks, gap, offset);
        QWidget *window = shownWindow(program);
        QVERIFY(window);
        QCOMPARE(window->objectName(), shown);
        QCOMPARE(events, expected);
        if (shown == u"Hop3"_s && !expected.contains(u"Hop3.Option1"_s))
            QCOMPARE(forms::instance<Hop3>().Value("Option1"), forms::False);
        // The window ignored the series only: a click of its own acts at once.
        if (shown != u"Hop3"_s) {
            clickSeries(program, at, 1, 0, {});
            QCOMPARE(shownWindow(program)->objectName(), u"Hop3"_s);
        }
    }

    void aDroppedPressWhoseReleaseNeverCameLosesNoLaterClick()
    {
        forms::Program program(u"test"_s);
        program.start<Hop1>();
        const int time = QTest::lastMouseTimestamp + 10000;
        pointerEvent(shownWindow(program), onTheButton, QEvent::MouseButtonPress, time);
        pointerEvent(shownWindow(program), onTheButton, QEvent::MouseButtonRelease, time + 40);
        // The second press of the double click, dropped on Hop2; its release goes elsewhere.
        pointerEvent(shownWindow(program), onTheButton, QEvent::MouseButtonPress, time + 120);
        QTest::lastMouseTimestamp = time + 2000;
        clickSeries(program, onTheButton, 1, 0, {});
        QCOMPARE(shownWindow(program)->objectName(), u"Hop3"_s);
        QCOMPARE(events, (QStringList{u"Hop1.Command1"_s, u"Hop2.Command1"_s}));
    }

    void holdingAKeyDownMovesOnOneFormOnly_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::newRow("Return") << Qt::Key_Return;
        QTest::newRow("Space") << Qt::Key_Space;
    }
    void holdingAKeyDownMovesOnOneFormOnly()
    {
        QFETCH(Qt::Key, key);
        forms::Program program(u"test"_s);
        program.start<Hop1>();
        const QString text = key == Qt::Key_Space ? u" "_s : u"\r"_s;
        // The key goes down, repeats while held (a press and a release each time), and comes up,
        // always to the control that has the focus then.
        const auto send = [&](bool press, bool repeat) {
            QTest::simulateEvent(QApplication::focusWidget() ? QApplication::focusWidget()
                                                             : shownWindow(program),
                                 press, key, {}, text, repeat);
        };
        QVERIFY(QTest::qWaitForWindowActive(shownWindow(program)));
        send(true, false);
        // Return moves on at once: the repeats then reach the next form's button.
        if (key == Qt::Key_Return) {
            QVERIFY(QTest::qWaitForWindowActive(shownWindow(program)));
            QCOMPARE(QApplication::focusWidget(), forms::instance<Hop2>().control(u"Command1"_s));
        }
        for (int i = 0; i < 10; ++i) {
            send(false, true);
            send(true, true);
        }
        send(false, false);
        QCOMPARE(shownWindow(program)->objectName(), u"Hop2"_s);
        QCOMPARE(events, QStringList{u"Hop1.Command1"_s});
    }

    void aWindowOpenedFromTheKeyboardShowsTheFocusMark_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("marked");
        QTest::newRow("Return") << u"Return"_s << true;
        QTest::newRow("Space") << u"Space"_s << true;
        QTest::newRow("Enter") << u"Enter"_s << true;
        QTest::newRow("click") << u"click"_s << false;
        QTest::newRow("click after Tab") << u"Tab, click"_s << false;
    }
    void aWindowOpenedFromTheKeyboardShowsTheFocusMark()
    {
        QFETCH(QString, how);
        QFETCH(bool, marked);
        forms::Program program(u"test"_s);
        program.start<Hop2>();
        QWidget *first = shownWindow(program);
        // The form shown at start shows no mark.
        QVERIFY(!first->testAttribute(Qt::WA_KeyboardFocusChange));
        QVERIFY(QTest::qWaitForWindowActive(first));
        auto *button = qobject_cast<QPushButton *>(forms::instance<Hop2>().control(u"Command1"_s));
        if (how == u"Return"_s)
            QTest::keyClick(button, Qt::Key_Return);
        else if (how == u"Space"_s)
            QTest::keyClick(button, Qt::Key_Space);
        else if (how == u"Enter"_s)
            QTest::keyClick(button, Qt::Key_Enter, Qt::KeypadModifier);
        else {
            if (how.startsWith(u"Tab"_s))
                QTest::keyClick(button, Qt::Key_Tab);
            QTest::mouseClick(button, Qt::LeftButton);
        }
        QWidget *window = shownWindow(program);
        QCOMPARE(window->objectName(), u"Hop3"_s);
        QCOMPARE(window->testAttribute(Qt::WA_KeyboardFocusChange), marked);
        // What the style draws the mark from: the focused control, in a window that shows marks.
        QVERIFY(QTest::qWaitForWindowActive(window));
        QWidget *option = forms::instance<Hop3>().control(u"Option1"_s);
        QCOMPARE(QApplication::focusWidget(), option);
        QStyleOption style;
        style.initFrom(option);
        QVERIFY(style.state & QStyle::State_HasFocus);
        QCOMPARE(bool(style.state & QStyle::State_KeyboardFocusChange), marked);
        // The message box follows the same rule.
        bool boxMarked = !marked;
        testing::whenMessageBoxShown([&](QMessageBox *box) {
            boxMarked = box->testAttribute(Qt::WA_KeyboardFocusChange);
            box->accept();
        });
        auto *more = forms::instance<Hop3>().control(u"Command1"_s);
        if (marked)
            QTest::keyClick(more, Qt::Key_Space);
        else
            QTest::mouseClick(more, Qt::LeftButton);
        QCOMPARE(events.last(), u"Hop3.Command1"_s);
        QCOMPARE(boxMarked, marked);
    }
};

QTEST_MAIN(InputTest)
#include "input_test.moc"
