// The forms run time on small forms of the tests' own.
#include "support.h"

#include "forms/controls.h"
#include "forms/errors.h"
#include "forms/form.h"
#include "forms/pictures.h"
#include "forms/program.h"

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <cstring>

using namespace Qt::Literals::StringLiterals;
using forms::Event;

namespace {

// The log that the handlers of Start and Next write to; tests compare it to prove which handlers
// ran and in what order. init() empties it before each test.
QStringList events;

constexpr forms::Font big{"Arial", 15.75, 700, false, forms::cyrillicCharset};

// A start form: a label first in the focus order, which cannot take the focus.
constexpr forms::Control startControls[] = {
    forms::label("Label1", "Надпись", 120, 120, 2400, 300, 0, {"Candara", 12, 700, true, 204},
                 forms::Alignment::Center),
    forms::optionButton("Option1", "Один", 120, 600, 1500, 300, 3),
    forms::commandButton("Command1", "ДАЛЕЕ", 120, 1200, 1200, 450, 1),
    forms::commandButton("Command2", "Конец", 1500, 1200, 1200, 450, 2),
};
// Sizes are stored at 15 units to a pixel: 3000 by 1995 gives a window of 200 by 133 pixels.
constexpr forms::FormLayout startLayout{"Start", "Тест \"Проба\"", 3000,         1995,
                                        3,       forms::noColor,   startControls};

// Each handler logs an entry before it does anything else, so the log shows how far a handler came
// before an error or end() stopped it.
class Start final : public forms::FormOf<Start> {
public:
    Start()
        : FormOf(startLayout, {{forms::formItself, Event::Load, &Start::Form_Load},
                               {"Command1", Event::Click, &Start::Command1_Click},
                               {"Command2", Event::Click, &Start::Command2_Click}})
    {
    }
    void Form_Load() { events << u"Start.Load"_s; }
    void Command1_Click();
    void Command2_Click()
    {
        events << u"Start.Command2"_s;
        forms::end();
        events << u"after End"_s;
    }
};

// A second form: two option groups, a picture, the highlight-text background, a message box.
constexpr forms::Control nextControls[] = {
    forms::frame("Frame1", "1", 120, 120, 3000, 900, 0, forms::systemHighlightText),
    forms::optionButton("Option1", "", 240, 360, 255, 255, 1, {}, "Frame1", forms::systemHighlightText),
    forms::optionButton("Option2", "", 1200, 360, 255, 255, 2, {}, "Frame1", forms::systemHighlightText),
    forms::optionButton("Option3", "Три", 120, 1200, 1500, 375, 3),
    forms::optionButton("Option4", "Четыре", 1800, 1200, 1500, 375, 4),
    forms::image("Image1", ":/fixtures/gradient.bmp", 3300, 120, 105, 75),
    forms::commandButton("Command1", "РЕЗУЛЬТАТ", 3600, 120, 375, 4095, 5, big),
};
constexpr forms::FormLayout nextLayout{"Next",      "Вопрос", 4500, 4500, 3, forms::systemHighlightText,
                                       nextControls};

// Option2 and Option4 have no handler, so choosing them changes values without a log entry. That
// lets tests take the choice away from Option1 or Option3 silently.
class Next final : public forms::FormOf<Next> {
public:
    Next()
        : FormOf(nextLayout, {{forms::formItself, Event::Load, &Next::Form_Load},
                              {"Option1", Event::Click, &Next::Option1_Click},
                              {"Option3", Event::Click, &Next::Option3_Click},
                              {"Command1", Event::Click, &Next::Command1_Click}})
    {
    }
    void Form_Load() { events << u"Next.Load"_s; }
    // Value is read before the entry is appended, so a failed read leaves no trace in the log.
    void Option1_Click() { events << u"Next.Option1 %1"_s.arg(Value("Option1")); }
    void Option3_Click()
    {
        events << u"Next.Option3"_s;
        // Overflow is raised here, after the entry is logged and with counter unchanged.
        counter.increment();
    }
    void Command1_Click()
    {
        forms::instance<Next>().setVisible(false);
        forms::messageBox(forms::join(u"Счёт:"_s, forms::numberToText(counter)), forms::okOnly, u"Итог"_s);
        events << u"box closed"_s;
        forms::end();
    }
    forms::Integer counter;
};

// Defined after Next because it names that type. Hiding must stay ahead of showing, since the
// failure tests depend on that order.
void Start::Command1_Click()
{
    events << u"Start.Command1"_s;
    forms::instance<Start>().setVisible(false);
    forms::instance<Next>().setVisible(true);
}

// Forms that cannot be loaded as stored.
template <const forms::FormLayout &L> class Faulty final : public forms::FormOf<Faulty<L>> {
public:
    Faulty() : forms::FormOf<Faulty<L>>(L, {}) {}
};

constexpr forms::Control brokenPicture[] = {forms::image("Image1", ":/fixtures/broken.jpg", 0, 0, 150, 150)};
constexpr forms::FormLayout brokenPictureLayout{"Broken", "x", 1500, 1500, 3, forms::noColor, brokenPicture};
// The box of 210 by 150 units is 14 by 10 pixels, twice the 7 by 5 of the picture; loading refuses
// the mismatch with error 380.
constexpr forms::Control stretchedPicture[] = {
    forms::image("Image1", ":/fixtures/gradient.bmp", 0, 0, 210, 150)};
constexpr forms::FormLayout stretchedLayout{"Stretched",     "x", 1500, 1500, 3, forms::noColor,
                                            stretchedPicture};

constexpr forms::Control oneButton[] = {forms::commandButton("Command1", "OK", 0, 0, 600, 300, 0)};
constexpr forms::FormLayout misboundLayout{"Misbound", "x", 1500, 1500, 3, forms::noColor, oneButton};
// Binds a handler to Command2 while the layout holds only Command1, which loading reports as error
// 424.
class Misbound final : public forms::FormOf<Misbound> {
public:
    Misbound() : FormOf(misboundLayout, {{"Command2", Event::Click, &Misbound::Command2_Click}}) {}
    void Command2_Click() {}
};

// Finds a control by name and casts it to W. A control that is not a W comes out as null, which
// Q_ASSERT stops at in debug builds.
template <class W = QWidget> W *controlOf(forms::Form &form, const char *name)
{
    auto *widget = qobject_cast<W *>(form.control(QString::fromLatin1(name)));
    Q_ASSERT(widget);
    return widget;
}

// Clicks the middle of the widget unless a point is given. A point of (0, 0) counts as not given,
// because QPoint::isNull() is true for it.
void clickOn(QWidget *widget, QPoint at = {})
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, at.isNull() ? widget->rect().center() : at);
}

QString errorBoxText;
// Must be called before the step that fails: the error box is modal and holds up that step until
// something closes it. The callback keeps title and text, parted by a bar, then accepts the box so
// that the step can return.
void answerErrorBox()
{
    testing::whenMessageBoxShown([](QMessageBox *box) {
        errorBoxText = box->windowTitle() + u"|"_s + box->text();
        box->accept();
    });
}

} // namespace

// Qt Test runs the private slots as tests, except init(), which runs before each test and each
// data row, and slots ending in _data, which supply rows to their namesakes. A test of form
// behaviour builds its own local Program, starts a form, drives it with clicks or keys, then
// checks the log, the widgets or the exit status. The Program is local so that no form or ended
// state passes to the next test.
class FormsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        events.clear();
        errorBoxText.clear();
    }

    void startCreatesLoadsAndShowsTheStartupFormOnly()
    {
        forms::Program program(u"test"_s);
        // find() only looks a form up, whereas instance() also creates it, so this check must use
        // find().
        QVERIFY(!program.find(u"Start"_s));
        program.start<Start>();
        Start &start = forms::instance<Start>();
        QCOMPARE(program.find(u"Start"_s), &start);
        QVERIFY(start.Visible());
        QCOMPARE(start.window()->windowTitle(), u"Тест \"Проба\""_s);
        QCOMPARE(start.window()->size(), QSize(200, 133));
        QCOMPARE(events, QStringList{u"Start.Load"_s});
        QVERIFY(!program.find(u"Next"_s));
    }

    // Clicking Command1 runs the real handler, so the log shows the whole hand-over: Next is
    // loaded only after Start's handler has begun.
    void visibleHidesFirstThenLoadsOnceAndShows()
    {
        forms::Program program(u"test"_s);
        program.start<Start>();
        Start &start = forms::instance<Start>();
        clickOn(controlOf(start, "Command1"));
        // Looked up with find() to prove that the handler created Next, not the test.
        Next *next = static_cast<Next *>(program.find(u"Next"_s));
        QVERIFY(next);
        QCOMPARE(events, (QStringList{u"Start.Load"_s, u"Start.Command1"_s, u"Next.Load"_s}));
        QVERIFY(!start.Visible());
        QVERIFY(start.isLoaded());
        QVERIFY(next->Visible());
        // Hiding and showing again loads nothing a second time.
        next->setVisible(false);
        next->setVisible(true);
        QCOMPARE(events.count(u"Next.Load"_s), 1);
    }

    // Checks the conversion at 15 units to a pixel: Frame1's 120, 120, 3000, 900 becomes 8, 8,
    // 200, 60.
    void controlsKeepTheirStoredBoxes()
    {
        forms::Program program(u"test"_s);
        program.start<Start>();
        forms::instance<Next>().setVisible(true);
        Next &next = forms::instance<Next>();
        QCOMPARE(controlOf(next, "Frame1")->geometry(), QRect(8, 8, 200, 60));
        // 240 and 360 units give 16 and 24 pixels, measured from the frame's corner, because the
        // frame is the parent.
        QCOMPARE(controlOf(next, "Option1")->geometry(), QRect(16, 24, 17, 17));
        QCOMPARE(controlOf(next, "Option1")->parentWidget(), controlOf(next, "Frame1"));
        QCOMPARE(controlOf(next, "Command1")->geometry(), QRect(240, 8, 25, 273));
        // A larger window must not move or stretch the controls.
        next.window()->resize(600, 600);
        QCOMPARE(controlOf(next, "Option3")->geometry(), QRect(8, 80, 100, 25));
        QCOMPARE(controlOf(next, "Command1")->objectName(), u"Command1"_s);
    }

    // Options exclude each other only within one container. Option1 and Option2 lie in Frame1,
    // Option3 and Option4 on the form itself, so Option1 and Option3 can be chosen together.
    void optionGroupsFollowTheirContainer()
    {
        forms::Program program(u"test"_s);
        program.start<Start>();
        Next &next = forms::instance<Next>();
        next.setVisible(true);
        clickOn(controlOf(next, "Option3"));
        clickOn(controlOf(next, "Option1"));
        QCOMPARE(next.Value("Option1"), forms::True);
        QCOMPARE(next.Value("Option3"), forms::True);
        clickOn(controlOf(next, "Option2"));
        QCOMPARE(next.Value("Option1"), forms::False);
        QCOMPARE(next.Value("Option2"), forms::True);
        QCOMPARE(next.Value("Option3"), forms::True);
        // Option4 is 100 by 25 pixels, so x = 90 is still inside: the whole box takes the click.
        clickOn(controlOf(next, "Option4"), {90, 12}); // on the caption's blank end
        QCOMPARE(next.Value("Option3"), forms::False);
        QCOMPARE(next.Value("Option4"), forms::True);
    }

    // The second click on Option1 finds it already chosen, and losing the choice to Option2 raises
    // nothing, so a single Option1 entry is expected.
    void optionClickComesWhenItBecomesChosenOnly()
    {
        forms::Program program(u"test"_s);
        program.start<Start>();
        Next &next = forms::instance<Next>();
        next.setVisible(true);
        clickOn(controlOf(next, "Option1"));
        clickOn(controlOf(next, "Option1"));
        clickOn(controlOf(next, "Option2"));
        clickOn(controlOf(next, "Image1"));
        // Bare form: the controls start at x = 8.
        clickOn(next.window(), {5, 250});
        QCOMPARE(events, (QStringList{u"Start.Load"_s, u"Next.Load"_s, u"Next.Option1 -1"_s}));
    }

    // Label1 and Frame1 have index 0 but cannot take the focus, so it lands on the control with
    // index 1.
    void focusGoesToTheFirstControlThatCanTakeItAndChoosesNothing()
    {
        forms::Program program(u"test"_s);
        program.start<Start>();
        Start &start = forms::instance<Start>();
        // The window's own focusWidget() holds even while the window is inactive, so no activation
        // is needed here.
        QCOMPARE(start.window()->focusWidget(), controlOf(start, "Command1"));
        Next &next = forms::instance<Next>();
        next.setVisible(true);
        QCOMPARE(next.window()->focusWidget(), controlOf(next, "Option1"));
        QCOMPARE(next.Value("Option1"), forms::False);
        QCOMPARE(events.filter(u"Option"_s), QStringList{});
    }

    void tabFollowsTabIndex()
    {
        forms::Program program(u"test"_s);
        program.start<Start>();
        Start &start = forms::instance<Start>();
        QWidget *window = start.window();
        window->activateWindow();
        // QApplication::focusWidget() is null until a window is active, and activation comes later
        // through the event loop.
        QVERIFY(QTest::qWaitForWindowActive(window));
        QCOMPARE(QApplication::focusWidget(), controlOf(start, "Command1"));
        // Indexes 2 and 3, then round to 1: the label at 0 is skipped.
        const char *forward[] = {"Command2", "Option1", "Command1"};
        for (const char *name : forward) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), controlOf(start, name));
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), controlOf(start, "Option1"));
        QCOMPARE(start.Value("Option1"), forms::False);
    }

    // Qt by default lets Tab reach only the chosen button of an exclusive group. Choosing Option1
    // first would bring that out; here Tab must still stop at Option2, without choosing it.
    void tabVisitsEveryOptionOfAGroup()
    {
        forms::Program program(u"test"_s);
        program.start<Start>();
        Next &next = forms::instance<Next>();
        next.setVisible(true);
        QVERIFY(QTest::qWaitForWindowActive(next.window()));
        QTest::keyClick(controlOf(next, "Option1"), Qt::Key_Space);
        const char *forward[] = {"Option2", "Option3", "Option4", "Command1", "Option1"};
        for (const char *name : forward) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), controlOf(next, name));
        }
        QCOMPARE(next.Value("Option2"), forms::False);
    }

    void keysPressTheFocusedButton_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("Space") << Qt::Key_Space << Qt::KeyboardModifiers();
        QTest::newRow("Return") << Qt::Key_Return << Qt::KeyboardModifiers();
        QTest::newRow("Enter") << Qt::Key_Enter << Qt::KeyboardModifiers();
        QTest::newRow("keypad Enter") << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier);
    }
    void keysPressTheFocusedButton()
    {
        QFETCH(Qt::Key, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        forms::Program program(u"test"_s);
        program.start<Start>();
        Start &start = forms::instance<Start>();
        QTest::keyClick(controlOf(start, "Command1"), key, modifiers);
        QVERIFY(forms::instance<Next>().Visible());
        QVERIFY(!start.Visible());
    }

    // Unlike Tab, an arrow key moves the choice together with the focus, and it leaves the other
    // group alone.
    void arrowKeysMoveWithinAnOptionGroup()
    {
        forms::Program program(u"test"_s);
        program.start<Start>();
        Next &next = forms::instance<Next>();
        next.setVisible(true);
        QVERIFY(QTest::qWaitForWindowActive(next.window()));
        QTest::keyClick(controlOf(next, "Option1"), Qt::Key_Space);
        QCOMPARE(next.Value("Option1"), forms::True);
        QTest::keyClick(controlOf(next, "Option1"), Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), controlOf(next, "Option2"));
        QCOMPARE(next.Value("Option2"), forms::True);
        QCOMPARE(next.Value("Option3"), forms::False); // another group
    }

    void counterOverflowKeepsTheValueAndReportsTheError()
    {
        forms::Program program(u"test"_s);
        program.start<Start>();
        Next &next = forms::instance<Next>();
        next.setVisible(true);
        // One below the largest value: the first click reaches 32767 and the second one overflows.
        next.counter = 32766;
        clickOn(controlOf(next, "Option3"));
        QCOMPARE(int(next.counter), 32767);
        QVERIFY(!program.hasEnded());
        answerErrorBox();
        // Takes the choice from Option3, so that the next click on Option3 is a change and raises
        // its event again.
        clickOn(controlOf(next, "Option4"));
        clickOn(controlOf(next, "Option3"));
        // The failed step left the value as it was, and the uncaught error ended the program with
        // status 1.
        QCOMPARE(int(next.counter), 32767);
        QVERIFY(program.hasEnded());
        QCOMPARE(program.exitStatus(), 1);
        QCOMPARE(errorBoxText, u"test|Ошибка выполнения 6:\n\nПереполнение"_s);
        QVERIFY(!next.Visible());
    }

    // A step below -32768 throws and leaves the value in place; it does not wrap round to 32767.
    void integerStepsAtTheEnds()
    {
        forms::Integer low(-32768);
        QVERIFY_THROWS_EXCEPTION(forms::RuntimeError, low.decrement());
        QCOMPARE(int(low), -32768);
        forms::Integer zero;
        zero.increment();
        zero.decrement();
        QCOMPARE(int(zero), 0);
    }

    // A number that is not negative gets a blank where the minus sign would stand: 6 gives " 6",
    // -5 gives "-5".
    void numberToText_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0 << u" 0"_s;
        QTest::newRow("six") << 6 << u" 6"_s;
        QTest::newRow("largest") << 32767 << u" 32767"_s;
        QTest::newRow("negative") << -5 << u"-5"_s;
    }
    void numberToText()
    {
        QFETCH(int, number);
        QFETCH(QString, text);
        QCOMPARE(forms::numberToText(number), text);
        QCOMPARE(forms::join(u"a: "_s, forms::numberToText(number)), u"a: "_s + text);
    }

    // Each row closes the box another way; all three must let the handler go on to its end.
    void messageBoxHasPromptTitleOneOkAndNoIcon_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("OK") << u"ok"_s;
        QTest::newRow("Escape") << u"escape"_s;
        QTest::newRow("close box") << u"close"_s;
    }
    void messageBoxHasPromptTitleOneOkAndNoIcon()
    {
        QFETCH(QString, way);
        forms::Program program(u"test"_s);
        program.start<Start>();
        Next &next = forms::instance<Next>();
        next.setVisible(true);
        next.counter = 4;
        QString seen;
        // The callback runs while clickOn() below is still waiting on the modal box. It may
        // capture locals by reference because they outlive that call.
        testing::whenMessageBoxShown([&](QMessageBox *box) {
            seen = box->windowTitle() + u"|"_s + box->text();
            QCOMPARE(box->icon(), QMessageBox::NoIcon);
            QCOMPARE(box->buttons().size(), 1);
            QCOMPARE(box->standardButton(box->buttons().first()), QMessageBox::Ok);
            QVERIFY(box->buttons().first()->icon().isNull());
            QVERIFY(box->isModal());
            QVERIFY(!next.Visible());
            if (way == u"ok")
                box->buttons().first()->click();
            else if (way == u"escape")
                QTest::keyClick(box, Qt::Key_Escape);
            else
                box->close();
        });
        clickOn(controlOf(next, "Command1"));
        QCOMPARE(seen, u"Итог|Счёт: 4"_s);
        QCOMPARE(events.last(), u"box closed"_s);
        QVERIFY(program.hasEnded());
        QCOMPARE(program.exitStatus(), 0);
    }

    // end() must leave the handler at once, hide the form and block further handlers, although the
    // widgets still exist and can be clicked.
    void endStopsTheHandlerAndEveryFormGoesAway()
    {
        forms::Program program(u"test"_s);
        program.start<Start>();
        Start &start = forms::instance<Start>();
        QPushButton *command2 = controlOf<QPushButton>(start, "Command2");
        clickOn(command2);
        QVERIFY(program.hasEnded());
        QCOMPARE(program.exitStatus(), 0);
        QVERIFY(!start.Visible());
        QVERIFY(!events.contains(u"after End"_s));
        // Nothing runs any more.
        clickOn(controlOf(start, "Command1"));
        QVERIFY(!program.find(u"Next"_s));
    }

    void closeBoxEndsTheProgram()
    {
        forms::Program program(u"test"_s);
        program.start<Start>();
        Start &start = forms::instance<Start>();
        start.window()->close();
        QVERIFY(program.hasEnded());
        QCOMPARE(program.exitStatus(), 0);
    }

    // Each row makes one of the two calls in Start::Command1_Click fail. If the hiding fails, the
    // handler stops before Next is created; if the showing fails, instance() has already created
    // Next, but its load has not run.
    void failedCallsAreReportedAndStopTheHandler_data()
    {
        QTest::addColumn<forms::Call>("call");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("nextCreated");
        QTest::newRow("hiding the current form") << forms::Call::SetVisible << u"Start"_s << false;
        QTest::newRow("showing the next form") << forms::Call::SetVisible << u"Next"_s << true;
    }
    void failedCallsAreReportedAndStopTheHandler()
    {
        QFETCH(forms::Call, call);
        QFETCH(QString, target);
        QFETCH(bool, nextCreated);
        forms::Program program(u"test"_s);
        program.start<Start>();
        program.failNextCall(call, target, forms::ErrorNumber::OutOfMemory);
        answerErrorBox();
        clickOn(controlOf(forms::instance<Start>(), "Command1"));
        QCOMPARE(errorBoxText, u"test|Ошибка выполнения 7:\n\nНедостаточно памяти\n\n"_s + target);
        QVERIFY(program.hasEnded());
        QCOMPARE(program.exitStatus(), 1);
        QCOMPARE(program.find(u"Next"_s) != nullptr, nextCreated);
        QVERIFY(!events.contains(u"Next.Load"_s));
    }

    void failedValueReadChangesNothing()
    {
        forms::Program program(u"test"_s);
        program.start<Start>();
        Next &next = forms::instance<Next>();
        next.setVisible(true);
        program.failNextCall(forms::Call::GetValue, u"Next.Option1"_s, forms::ErrorNumber::InvalidCall);
        answerErrorBox();
        clickOn(controlOf(next, "Option1"));
        QVERIFY(errorBoxText.startsWith(u"test|Ошибка выполнения 5:"_s));
        QVERIFY(!events.contains(u"Next.Option1 -1"_s));
        QCOMPARE(program.exitStatus(), 1);
    }

    void backColorIsTheSchemesHighlightedTextColour()
    {
        QPalette scheme = QApplication::palette();
        scheme.setColor(QPalette::HighlightedText, QColor(250, 240, 200));
        // Set before the forms exist, and set back to the default at the end, because the palette
        // belongs to the application and would carry over into later tests.
        QApplication::setPalette(scheme);
        forms::Program program(u"test"_s);
        program.start<Start>();
        Next &next = forms::instance<Next>();
        next.setVisible(true);
        const QImage shot = next.window()->grab().toImage();
        QCOMPARE(shot.pixelColor(150, 150), QColor(250, 240, 200));       // the form
        QCOMPARE(shot.pixelColor(180, 50), QColor(250, 240, 200));        // inside the frame
        QCOMPARE(shot.pixelColor(8 + 16, 8 + 24), QColor(250, 240, 200)); // the corner of Option1
        const QImage start = forms::instance<Start>().window()->grab().toImage();
        // Start has noColor and keeps the palette's normal window colour.
        QCOMPARE(start.pixelColor(150, 120), QApplication::palette().color(QPalette::Window));
        QApplication::setPalette(QPalette());
    }

    void captionsAreDecodedFromWindows1251()
    {
        constexpr forms::Cp1251 stored("Ёж «Вопрос» № 5 ’");
        QCOMPARE(QByteArray(stored.bytes().data(), qsizetype(stored.bytes().size())),
                 QByteArray("\xa8\xe6 \xab\xc2\xee\xef\xf0\xee\xf1\xbb \xb9 5 \x92"));
        QCOMPARE(forms::decode(stored), u"Ёж «Вопрос» № 5 ’"_s);
        // Byte 0x98 has no character in Windows-1251, so decoding must give the replacement
        // character.
        QCOMPARE(forms::decode(std::string_view("\x98")), QString(QChar::ReplacementCharacter));
        forms::Program program(u"test"_s);
        program.start<Start>();
        QCOMPARE(controlOf<QPushButton>(forms::instance<Start>(), "Command1")->text(), u"ДАЛЕЕ"_s);
        QCOMPARE(controlOf<QLabel>(forms::instance<Start>(), "Label1")->text(), u"Надпись"_s);
    }

    void pictureIsShownPixelForPixel()
    {
        forms::Program program(u"test"_s);
        program.start<Start>();
        Next &next = forms::instance<Next>();
        next.setVisible(true);
        const QImage picture(u":/fixtures/gradient.bmp"_s);
        // 300 dpi is 300 / 0.0254, about 11811 dots per metre. A picture drawn by this resolution
        // would be scaled, so the fixture shows that the resolution is ignored.
        QCOMPARE(picture.dotsPerMeterX(), 11811); // records 300 dpi
        QWidget *image = controlOf(next, "Image1");
        QCOMPARE(image->size(), QSize(7, 5));
        const QImage shown = image->grab().toImage();
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 7; ++x)
                QCOMPARE(shown.pixelColor(x, y), picture.pixelColor(x, y));
    }

    void bmpDecodingMatchesQtsReader()
    {
        QFile file(u":/fixtures/gradient.bmp"_s);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bottomUp = file.readAll();
        const QImage reference(u":/fixtures/gradient.bmp"_s);
        // QImage compares the format as well as the pixels, hence the conversion.
        QCOMPARE(forms::decodeBmp24(bottomUp), reference.convertToFormat(QImage::Format_RGB32));

        // The same picture stored top-down: a negative height, rows in reading order.
        const qsizetype rowBytes = 24; // 7 pixels of 3 bytes, padded to 4
        QByteArray topDown = bottomUp.left(54);
        // The file's last row is the top of the picture, so rows 4 down to 0 come out in reading
        // order.
        for (int row = 4; row >= 0; --row)
            topDown += bottomUp.mid(54 + row * rowBytes, rowBytes);
        const qint32 negative = -5;
        // Offset 22 is the height field. It is not aligned to 4 bytes, so memcpy is used instead
        // of a cast pointer.
        std::memcpy(topDown.data() + 22, &negative, 4);
        QCOMPARE(forms::decodeBmp24(topDown), reference.convertToFormat(QImage::Format_RGB32));

        QVERIFY(forms::decodeBmp24(bottomUp.left(bottomUp.size() - 1)).isNull()); // truncated
        QByteArray compressed = bottomUp;
        compressed[30] = 1;
        QVERIFY(forms::decodeBmp24(compressed).isNull());
        QByteArray palette = bottomUp;
        palette[28] = 8;
        QVERIFY(forms::decodeBmp24(palette).isNull());
    }

    // Only the drawn text is trimmed; text() keeps the stored caption. A final CR LF goes, with a
    // blank before it, while blanks and line breaks inside stay, the latter as a single LF.
    void optionCaptionsAreDrawnWithoutTheirTrailingLineBreak_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shown");
        QTest::newRow("blank and CR LF") << u"le ski nautique \r\n"_s << u"le ski nautique"_s;
        QTest::newRow("CR LF") << u"aquabaique\r\n"_s << u"aquabaique"_s;
        QTest::newRow("two blanks inside") << u"le  skycerfing"_s << u"le  skycerfing"_s;
        QTest::newRow("line break inside") << u"a\r\nb"_s << u"a\nb"_s;
    }
    void optionCaptionsAreDrawnWithoutTheirTrailingLineBreak()
    {
        QFETCH(QString, caption);
        QFETCH(QString, shown);
        const forms::OptionButtonWidget option(caption, nullptr);
        QCOMPARE(option.text(), caption);
        QCOMPARE(option.shownCaption(), shown);
    }

    void aLongOptionCaptionBreaksIntoLinesWithinItsBox()
    {
        forms::OptionButtonWidget option(u"le ski nautique de compétition"_s, nullptr);
        QFont font = option.font();
        // A size in pixels keeps the text width independent of the screen's resolution.
        font.setPixelSize(14);
        option.setFont(font);
        option.resize(110, 60);
        const QImage shot = option.grab().toImage();
        // Ink rows of the caption, right of the indicator: more than one line of text.
        int top = shot.height(), bottom = -1;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 24; x < shot.width(); ++x)
                if (qGray(shot.pixel(x, y)) < 128) {
                    top = qMin(top, y);
                    bottom = qMax(bottom, y);
                }
        // Ink of a single line is not taller than the font, so a greater height proves a second
        // line. With no ink at all bottom stays -1, the height comes out negative and the check
        // fails too.
        QVERIFY2(bottom - top + 1 > QFontMetrics(font).height(), "the caption stays on one line");
        // Ink on the first or last row would mean that the text is cut off by the box.
        QVERIFY(top > 0 && bottom < shot.height() - 1);
    }

    // Next's Command1 is 25 by 273 pixels and stacks its caption; Start's, at 80 by 30, does not.
    void tallNarrowButtonStacksItsCaption()
    {
        forms::Program program(u"test"_s);
        program.start<Start>();
        Next &next = forms::instance<Next>();
        next.setVisible(true);
        QVERIFY(static_cast<forms::CommandButtonWidget *>(controlOf(next, "Command1"))->stacksCaption());
        QVERIFY(!static_cast<forms::CommandButtonWidget *>(controlOf(forms::instance<Start>(), "Command1"))
                     ->stacksCaption());
    }

    // The table passes a number, since the form to start is a template argument and cannot be a
    // data column.
    void layoutFaultsAreReported_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("error");
        QTest::newRow("picture that cannot be decoded") << 0 << u"Ошибка выполнения 481:"_s;
        QTest::newRow("picture stretched") << 1 << u"Ошибка выполнения 380:"_s;
        QTest::newRow("handler bound to a missing control") << 2 << u"Ошибка выполнения 424:"_s;
    }
    void layoutFaultsAreReported()
    {
        QFETCH(int, which);
        QFETCH(QString, error);
        forms::Program program(u"test"_s);
        // Loading fails inside start(), so the answer to the error box must be in place
        // beforehand.
        answerErrorBox();
        if (which == 0)
            program.start<Faulty<brokenPictureLayout>>();
        else if (which == 1)
            program.start<Faulty<stretchedLayout>>();
        else
            program.start<Misbound>();
        QVERIFY2(errorBoxText.startsWith(u"test|"_s + error), qPrintable(errorBoxText));
        QVERIFY(program.hasEnded());
        QCOMPARE(program.exitStatus(), 1);
        // Once the program has ended, exec() returns the status and does not wait for events.
        QCOMPARE(program.exec(), 1);
    }
};

// Supplies main() with a QApplication, which is why no test creates one.
QTEST_MAIN(FormsTest)
#include "forms_test.moc"
