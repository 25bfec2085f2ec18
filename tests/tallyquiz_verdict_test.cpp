// The end of a tallyquiz run through its real widgets: the verdict the tallies select, "Выход",
// the close box and the failed calls that stop a handler.
#include "tallyquiz_support.h"

#include "forms/errors.h"

using namespace Qt::Literals::StringLiterals;
using namespace tallyquiz_testing;
using tallyquiz::Form1;
using tallyquiz::Form2;

// The runs go from Form1 through the questionnaire to a verdict form, an exit or a failed call,
// and are judged by windows, tallies and exit status. The tests build their own Program, so rows
// don't share forms; errorBoxText outlives a row and has to be cleared.
class TallyquizVerdictTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init() before each data row, so a box text left by an earlier row can't
    // satisfy the next comparison.
    void init() { errorBoxText.clear(); }

    // Real answers all the way to the verdict: each answered question counts once.
    void answersLeadToTheirVerdict_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QList<int>>("expected");
        QTest::addColumn<QString>("verdict");
        QTest::newRow("ten squares") << QStringList{u"Option1"_s,  u"Option4"_s,  u"Option7"_s,
                                                    u"Option10"_s, u"Option13"_s, u"Option16"_s,
                                                    u"Option19"_s, u"Option22"_s, u"Option25"_s,
                                                    u"Option28"_s}
                                     << QList<int>{10, 0, 0} << u"Form3"_s;
        // Options come in threes, one question each, in the order square, circle, triangle. Here
        // Option1 then Option2 moves question 1 from square to circle, and 29, 30, 28 ends
        // question 10 on a square. What remains is squares on 4 and 10, circles on 1, 2, 5 and 7,
        // triangles on 3, 6, 8 and 9: 2, 4, 4, and the tie goes to circles.
        QTest::newRow("ten, four changed, circles and triangles level")
            << QStringList{u"Option1"_s,  u"Option2"_s,  u"Option6"_s,  u"Option5"_s,  u"Option9"_s,
                           u"Option11"_s, u"Option10"_s, u"Option14"_s, u"Option18"_s, u"Option20"_s,
                           u"Option24"_s, u"Option27"_s, u"Option29"_s, u"Option30"_s, u"Option28"_s}
            << QList<int>{2, 4, 4} << u"Form4"_s;
        QTest::newRow("triangles ahead")
            << QStringList{u"Option3"_s,  u"Option6"_s,  u"Option9"_s,  u"Option10"_s, u"Option14"_s,
                           u"Option18"_s, u"Option21"_s, u"Option22"_s, u"Option26"_s, u"Option30"_s}
            << QList<int>{2, 2, 6} << u"Form5"_s;
        QTest::newRow("a single triangle") << QStringList{u"Option30"_s} << QList<int>{0, 0, 1} << u"Form5"_s;
        QTest::newRow("nothing chosen") << QStringList{} << QList<int>{0, 0, 0} << u"Form3"_s;
    }
    void answersLeadToTheirVerdict()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QList<int>, expected);
        QFETCH(QString, verdict);
        forms::Program program(u"tallyquiz"_s);
        Form2 *form = openQuestionnaire(program);
        QVERIFY(form);
        for (const QString &name : clicks)
            clickOn(controlOf(*form, name));
        // Compared before Command1 is pressed, so a wrong count shows up apart from a wrong choice
        // of form.
        QCOMPARE(tallies(*form), expected);
        clickOn(controlOf(*form, u"Command1"_s));
        QCOMPARE(visibleWindows(), QStringList{verdict});
    }

    // The rows cover the six strict orders, ties for first and second place, and both ends of the
    // range. Squares win a tie they share and circles win over triangles, so 4, 2, 4 gives Form3
    // and 2, 4, 4 gives Form4.
    void verdictGoesToTheLargestTally_data()
    {
        QTest::addColumn<int>("squares");
        QTest::addColumn<int>("circles");
        QTest::addColumn<int>("triangles");
        QTest::addColumn<QString>("verdict");
        QTest::newRow("S > C > T") << 5 << 3 << 2 << u"Form3"_s;
        QTest::newRow("S > T > C") << 6 << 1 << 3 << u"Form3"_s;
        QTest::newRow("C > S > T") << 3 << 5 << 2 << u"Form4"_s;
        QTest::newRow("C > T > S") << 2 << 5 << 3 << u"Form4"_s;
        QTest::newRow("T > S > C") << 3 << 2 << 5 << u"Form5"_s;
        QTest::newRow("T > C > S") << 2 << 3 << 5 << u"Form5"_s;
        QTest::newRow("S = C > T") << 4 << 4 << 2 << u"Form3"_s;
        QTest::newRow("S = T > C") << 4 << 2 << 4 << u"Form3"_s;
        QTest::newRow("C = T > S") << 2 << 4 << 4 << u"Form4"_s;
        QTest::newRow("S > C = T") << 4 << 3 << 3 << u"Form3"_s;
        QTest::newRow("C > S = T") << 3 << 4 << 3 << u"Form4"_s;
        QTest::newRow("T > S = C") << 3 << 3 << 4 << u"Form5"_s;
        QTest::newRow("S = C = T") << 3 << 3 << 3 << u"Form3"_s;
        QTest::newRow("all 0") << 0 << 0 << 0 << u"Form3"_s;
        QTest::newRow("a single triangle") << 0 << 0 << 1 << u"Form5"_s;
        QTest::newRow("all at the top") << 32767 << 32767 << 32767 << u"Form3"_s;
        QTest::newRow("circles at the top") << 32766 << 32767 << 32766 << u"Form4"_s;
    }
    void verdictGoesToTheLargestTally()
    {
        QFETCH(int, squares);
        QFETCH(int, circles);
        QFETCH(int, triangles);
        QFETCH(QString, verdict);
        forms::Program program(u"tallyquiz"_s);
        Form2 *form = openQuestionnaire(program);
        QVERIFY(form);
        // Set directly, since ten questions can't bring a tally to 32767, the largest value a
        // signed 16-bit integer holds.
        form->SquareCount = std::int16_t(squares);
        form->CircleCount = std::int16_t(circles);
        form->TriangleCount = std::int16_t(triangles);
        // Created after the questionnaire is open, so the log holds just the change to the verdict
        // form.
        WindowLog log;
        clickOn(controlOf(*form, u"Command1"_s));
        QCOMPARE(log.entries, (QStringList{u"Form2 hidden"_s, verdict + u" shown"_s}));
        QCOMPARE(visibleWindows(), QStringList{verdict});
        QVERIFY(forms::instance<Form1>().isLoaded());
        QVERIFY(form->isLoaded());
        // find() gives nullptr for a form that doesn't exist, so the two losing verdict forms must
        // not have been created, not merely be hidden.
        for (const QString &other : verdictForms)
            QCOMPARE(program.find(other) != nullptr, other == verdict);
        const forms::Form *shown = program.find(verdict);
        QCOMPARE(shown->window()->windowTitle(), verdict);
        QCOMPARE(shown->window()->focusWidget(), controlOf(*shown, u"Command1"_s));
        QCOMPARE(tallies(*form), (QList<int>{squares, circles, triangles}));
        QVERIFY(!program.hasEnded());
    }

    void exitEndsTheProgram_data()
    {
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<QString>("answer");
        QTest::newRow("Form3") << u"Form3"_s << u"Option1"_s;
        QTest::newRow("Form4") << u"Form4"_s << u"Option2"_s;
        QTest::newRow("Form5") << u"Form5"_s << u"Option3"_s;
    }
    void exitEndsTheProgram()
    {
        QFETCH(QString, verdict);
        QFETCH(QString, answer);
        forms::Program program(u"tallyquiz"_s);
        Form2 *form = openQuestionnaire(program);
        QVERIFY(form);
        clickOn(controlOf(*form, answer));
        clickOn(controlOf(*form, u"Command1"_s));
        const forms::Form *shown = program.find(verdict);
        QVERIFY(shown && shown->Visible());
        // Form1 and Form2 are still loaded at this point, so the button has to end the program and
        // not just remove its own window.
        QVERIFY(forms::instance<Form1>().isLoaded() && form->isLoaded());
        clickOn(controlOf(*shown, u"Command1"_s));
        QVERIFY(program.hasEnded());
        QCOMPARE(program.exitStatus(), 0);
        QCOMPARE(visibleWindows(), QStringList{});
    }

    void closeBoxEndsTheProgram()
    {
        forms::Program program(u"tallyquiz"_s);
        Form2 *form = openQuestionnaire(program);
        QVERIFY(form);
        // Closes the window as its close box would; leaving without a verdict still counts as a
        // normal end, status 0.
        form->window()->close();
        QVERIFY(program.hasEnded());
        QCOMPARE(program.exitStatus(), 0);
        QCOMPARE(visibleWindows(), QStringList{});
    }

    // call and target name the runtime call made to fail, press the control that triggers it as
    // form.control, created the forms that exist afterwards, and expected the tallies, left empty
    // where they aren't compared.
    void failedCallsAreReportedAndStopTheHandler_data()
    {
        QTest::addColumn<forms::Call>("call");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("press");
        QTest::addColumn<QStringList>("created");
        QTest::addColumn<QList<int>>("expected");
        const QStringList titleOnly{u"Form1"_s};
        const QStringList questionnaire{u"Form1"_s, u"Form2"_s};
        // Form1 is hidden before Form2 is created, so a failure here leaves Form1 alone; in the
        // next row Form2 exists because it is created before its show fails.
        QTest::newRow("hiding Form1")
            << forms::Call::SetVisible << u"Form1"_s << u"Form1.Command1"_s << titleOnly << QList<int>{};
        QTest::newRow("showing Form2")
            << forms::Call::SetVisible << u"Form2"_s << u"Form1.Command1"_s << questionnaire << QList<int>{};
        QTest::newRow("reading Option7") << forms::Call::GetValue << u"Form2.Option7"_s << u"Form2.Option7"_s
                                         << questionnaire << QList<int>{0, 0, 0};
        QTest::newRow("hiding Form2") << forms::Call::SetVisible << u"Form2"_s << u"Form2.Command1"_s
                                      << questionnaire << QList<int>{0, 0, 0};
        // With no answer the tallies tie at 0, which selects Form3; it is created but its show
        // fails.
        QTest::newRow("showing Form3")
            << forms::Call::SetVisible << u"Form3"_s << u"Form2.Command1"_s
            << QStringList{u"Form1"_s, u"Form2"_s, u"Form3"_s} << QList<int>{0, 0, 0};
    }
    void failedCallsAreReportedAndStopTheHandler()
    {
        QFETCH(forms::Call, call);
        QFETCH(QString, target);
        QFETCH(QString, press);
        QFETCH(QStringList, created);
        QFETCH(QList<int>, expected);
        forms::Program program(u"tallyquiz"_s);
        program.start<Form1>();
        WindowLog log;
        // Rows that press a control of Form2 open it first. The failure is armed after this click:
        // otherwise showing Form2 would use up the failure meant for hiding it.
        if (press.startsWith(u"Form2."_s))
            clickOn(controlOf(forms::instance<Form1>(), u"Command1"_s));
        program.failNextCall(call, target, forms::ErrorNumber::OutOfMemory);
        answerErrorBox();
        // Splits the press at the dot: Form2.Option7 gives Form2 to find and Option7 to click.
        const forms::Form *on = program.find(press.section(u'.', 0, 0));
        QVERIFY(on);
        clickOn(controlOf(*on, press.section(u'.', 1)));
        QCOMPARE(errorBoxText, u"Ошибка выполнения 7:\n\nНедостаточно памяти\n\n"_s + target);
        QVERIFY(program.hasEnded());
        QCOMPARE(program.exitStatus(), 1);
        QStringList exist;
        for (const QString &name : {u"Form1"_s, u"Form2"_s, u"Form3"_s, u"Form4"_s, u"Form5"_s})
            if (program.find(name))
                exist << name;
        QCOMPARE(exist, created);
        // No verdict form, and no questionnaire after a failed show, ever reached the screen.
        QVERIFY(!log.entries.contains(u"Form3 shown"_s));
        // Checked for this row alone, since the rows that press a control of Form2 rightly show it
        // beforehand.
        if (target == u"Form2"_s && press == u"Form1.Command1"_s)
            QVERIFY(!log.entries.contains(u"Form2 shown"_s));
        if (!expected.isEmpty())
            QCOMPARE(tallies(*static_cast<Form2 *>(program.find(u"Form2"_s))), expected);
        QCOMPARE(visibleWindows(), QStringList{});
    }
};

QTEST_MAIN(TallyquizVerdictTest)
#include "tallyquiz_verdict_test.moc"
