// tallyquiz through its real widgets: the title form, the questionnaire with its three tallies,
// its focus order, and the overflow of a tally.
#include "tallyquiz_support.h"

using namespace Qt::Literals::StringLiterals;
using namespace tallyquiz_testing;
using tallyquiz::Form1;
using tallyquiz::Form2;

// Drives the questionnaire program by clicks and key presses on its widgets, then checks the
// tallies, the chosen options, the focus and the visible windows. Each test builds its own
// forms::Program. Most reach the questionnaire through openQuestionnaire, while the first two
// start at the title form and check the way from it. Tallies are compared as a list in the order
// square, circle, triangle. Option numbers run from 1 to 30, three to a question, and their
// remainder by three picks the tally.
class TallyquizFlowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // errorBoxText is shared by the tests and outlives each Program. Qt Test calls init before
    // every data row, so no row can pass on the text an earlier one left.
    void init() { errorBoxText.clear(); }

    void titleFormAloneRunsNoCodeUntilNext()
    {
        forms::Program program(u"tallyquiz"_s);
        program.start<Form1>();
        const Form1 &title = forms::instance<Form1>();
        QCOMPARE(visibleWindows(), QStringList{u"Form1"_s});
        // The window's own focusWidget is set even while the window is not active, so there is no
        // need to wait for activation here.
        QCOMPARE(title.window()->focusWidget(), controlOf(title, u"Command1"_s));
        clickOn(controlOf(title, u"Image1"_s));
        clickOn(controlOf(title, u"Label1"_s));
        // find gives null for a form that has no instance yet. Asking forms::instance instead
        // would create Form2 and defeat the check.
        QVERIFY(!program.find(u"Form2"_s));
        QVERIFY(title.Visible());
    }

    void nextHidesTheTitleThenOpensTheQuestionnaireWithNothingChosen_data()
    {
        QTest::addColumn<QList<int>>("before"); // tallies given to the instance before it loads
        QTest::newRow("a new instance") << QList<int>{};
        QTest::newRow("an instance with other tallies") << QList<int>{3, -7, 32767};
    }
    void nextHidesTheTitleThenOpensTheQuestionnaireWithNothingChosen()
    {
        QFETCH(QList<int>, before);
        forms::Program program(u"tallyquiz"_s);
        program.start<Form1>();
        if (!before.isEmpty()) {
            // Only Load can set them to 0 here: the instance exists, with tallies of its own.
            Form2 &early = forms::instance<Form2>();
            // Creating the instance must not load it. If it did, the values set below would come
            // after Load, and nothing would reset them.
            QVERIFY(!early.isLoaded());
            early.SquareCount = std::int16_t(before[0]);
            early.CircleCount = std::int16_t(before[1]);
            early.TriangleCount = std::int16_t(before[2]);
            QCOMPARE(tallies(early), before);
        }
        // Created after the title is already up, so the log holds only what the click causes. The
        // title must hide before the questionnaire shows, and the comparison is sensitive to that
        // order.
        WindowLog log;
        clickOn(controlOf(forms::instance<Form1>(), u"Command1"_s));
        QCOMPARE(log.entries, (QStringList{u"Form1 hidden"_s, u"Form2 shown"_s}));
        const Form2 *form = static_cast<Form2 *>(program.find(u"Form2"_s));
        QVERIFY(form);
        // Hidden is not unloaded: the title form keeps its instance and its loaded state.
        QVERIFY(forms::instance<Form1>().isLoaded());
        QCOMPARE(tallies(*form), (QList<int>{0, 0, 0}));
        QCOMPARE(form->window()->focusWidget(), controlOf(*form, u"Option1"_s));
        QCOMPARE(chosenOptions(*form), QStringList{});
    }

    void eachOptionCountsInItsColumn_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<int>("question");
        QTest::addColumn<int>("column"); // 0 square, 1 circle, 2 triangle
        // Indexed by group of three options. Option14 gives 13 / 3 = 4, so question 6, and 13 % 3
        // = 1, the circle column. Question 5 stands last because its options are 28 to 30.
        const int questionOfThree[] = {1, 2, 3, 4, 6, 7, 8, 9, 10, 5};
        for (int n = 1; n <= 30; ++n)
            QTest::addRow("Option%d", n) << n << questionOfThree[(n - 1) / 3] << (n - 1) % 3;
    }
    void eachOptionCountsInItsColumn()
    {
        QFETCH(int, option);
        QFETCH(int, question);
        QFETCH(int, column);
        forms::Program program(u"tallyquiz"_s);
        Form2 *form = openQuestionnaire(program);
        QVERIFY(form);
        QWidget *button = controlOf(*form, u"Option%1"_s.arg(option));
        // The parent frame is what makes three options exclude one another, so an option in the
        // wrong frame would clear another question's answer.
        QCOMPARE(button->parentWidget()->objectName(), u"Frame%1"_s.arg(question));
        clickOn(button);
        QList<int> expected{0, 0, 0};
        expected[column] = 1;
        QCOMPARE(tallies(*form), expected);
        QCOMPARE(chosenOptions(*form), QStringList{u"Option%1"_s.arg(option)});
    }

    void aChangedAnswerCountsOnce_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QList<int>>("expected");
        QTest::addColumn<QStringList>("chosen");
        QTest::newRow("left, then middle")
            << QStringList{u"Option1"_s, u"Option2"_s} << QList<int>{0, 1, 0} << QStringList{u"Option2"_s};
        // Options 4, 25 and 1 bring squares to 3, then Option2 takes back Option1's and adds a
        // circle: 2, 1, 0. The chosen names are expected in number order, not in click order.
        QTest::newRow("other frames keep theirs")
            << QStringList{u"Option4"_s, u"Option25"_s, u"Option1"_s, u"Option2"_s} << QList<int>{2, 1, 0}
            << QStringList{u"Option2"_s, u"Option4"_s, u"Option25"_s};
        QTest::newRow("question 5 round and back")
            << QStringList{u"Option28"_s, u"Option30"_s, u"Option29"_s, u"Option28"_s} << QList<int>{1, 0, 0}
            << QStringList{u"Option28"_s};
        // Choosing an option that is already chosen must leave its tally at 1.
        QTest::newRow("the chosen option again")
            << QStringList{u"Option5"_s, u"Option5"_s} << QList<int>{0, 1, 0} << QStringList{u"Option5"_s};
        QTest::newRow("right, then left") << QStringList{u"Option15"_s, u"Option13"_s, u"Option18"_s}
                                          << QList<int>{1, 0, 1} << QStringList{u"Option13"_s, u"Option18"_s};
    }
    void aChangedAnswerCountsOnce()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QList<int>, expected);
        QFETCH(QStringList, chosen);
        forms::Program program(u"tallyquiz"_s);
        Form2 *form = openQuestionnaire(program);
        QVERIFY(form);
        for (const QString &name : clicks)
            clickOn(controlOf(*form, name));
        QCOMPARE(tallies(*form), expected);
        QCOMPARE(chosenOptions(*form), chosen);
    }

    void focusOrderFollowsTabIndex()
    {
        forms::Program program(u"tallyquiz"_s);
        Form2 *form = openQuestionnaire(program);
        QVERIFY(form);
        QStringList expected;
        for (int n = 1; n <= 30; ++n)
            expected << u"Option%1"_s.arg(n);
        expected << u"Command1"_s;
        QStringList chain;
        QWidget *widget = controlOf(*form, u"Option1"_s);
        // The focus chain is a ring that also holds widgets Tab skips, hence the filter on the
        // focus policy. The walk ends on coming back to Option1.
        do {
            if (widget->focusPolicy() & Qt::TabFocus)
                chain << widget->objectName();
            widget = widget->nextInFocusChain();
        } while (widget != controlOf(*form, u"Option1"_s));
        QCOMPARE(chain, expected);
    }

    // Tab walks every option in TabIndex order, question 5's after question 10's, then the result
    // button, and chooses nothing on its way.
    void tabWalksTheFocusOrderAndChoosesNothing_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("nothing chosen") << QStringList{} << QList<int>{0, 0, 0};
        QTest::newRow("two answers given") << QStringList{u"Option2"_s, u"Option30"_s} << QList<int>{0, 1, 1};
    }
    void tabWalksTheFocusOrderAndChoosesNothing()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QList<int>, expected);
        QStringList order;
        for (int option = 1; option <= 30; ++option)
            order << u"Option%1"_s.arg(option);
        order << u"Command1"_s;
        forms::Program program(u"tallyquiz"_s);
        Form2 *form = openQuestionnaire(program);
        QVERIFY(form);
        // QApplication::focusWidget is null until a window of the program is active, and the key
        // presses below are sent to it.
        QVERIFY(QTest::qWaitForWindowActive(form->window()));
        QCOMPARE(QApplication::focusWidget(), controlOf(*form, u"Option1"_s));
        for (const QString &name : clicks)
            clickOn(controlOf(*form, name));
        // The clicks may have moved the focus, so the lap starts wherever it now is. With 31 stops
        // and a start at index 29, the first Tab reaches index 30, the result button, and the next
        // wraps to Option1.
        const qsizetype start = order.indexOf(QApplication::focusWidget()->objectName());
        QStringList reached, stops;
        for (qsizetype i = 1; i <= order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            reached << QApplication::focusWidget()->objectName();
            stops << order[(start + i) % order.size()];
        }
        QCOMPARE(reached, stops);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        // The full lap ended on its starting control, so one step back is the last stop but one.
        QCOMPARE(QApplication::focusWidget()->objectName(), stops[stops.size() - 2]);
        QCOMPARE(tallies(*form), expected);
        // Compares with clicks directly, so a data row must list its options in number order and
        // at most one per question.
        QCOMPARE(chosenOptions(*form), clicks);
    }

    void anAnswerByArrowKeysCountsOnceToo()
    {
        forms::Program program(u"tallyquiz"_s);
        Form2 *form = openQuestionnaire(program);
        QVERIFY(form);
        QVERIFY(QTest::qWaitForWindowActive(form->window()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(tallies(*form), (QList<int>{1, 0, 0}));
        // Each arrow key moves focus and choice together, so the single answer passes from square
        // to circle to triangle without adding up.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), controlOf(*form, u"Option3"_s));
        QCOMPARE(tallies(*form), (QList<int>{0, 0, 1}));
        QCOMPARE(chosenOptions(*form), QStringList{u"Option3"_s});
    }

    void raisingATallyAtTheTopIsAnOverflow_data()
    {
        QTest::addColumn<QString>("before"); // an answer given before the tally is set
        QTest::addColumn<QString>("option");
        QTest::addColumn<QList<int>>("set");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("squares") << QString() << u"Option1"_s << QList<int>{32767, 0, 0}
                                 << QList<int>{32767, 0, 0};
        QTest::newRow("circles") << QString() << u"Option29"_s << QList<int>{0, 32767, 0}
                                 << QList<int>{0, 32767, 0};
        QTest::newRow("triangles") << QString() << u"Option27"_s << QList<int>{5, 0, 32767}
                                   << QList<int>{5, 0, 32767};
        // Squares stay at 1 although the answer was leaving Option4: the failed raise must leave
        // all three tallies as they were.
        QTest::newRow("a changed answer")
            << u"Option4"_s << u"Option5"_s << QList<int>{1, 32767, 0} << QList<int>{1, 32767, 0};
    }
    void raisingATallyAtTheTopIsAnOverflow()
    {
        QFETCH(QString, before);
        QFETCH(QString, option);
        QFETCH(QList<int>, set);
        QFETCH(QList<int>, expected);
        forms::Program program(u"tallyquiz"_s);
        Form2 *form = openQuestionnaire(program);
        QVERIFY(form);
        // Must precede the assignments below, since this click changes a tally itself.
        if (!before.isEmpty())
            clickOn(controlOf(*form, before));
        form->SquareCount = std::int16_t(set[0]);
        form->CircleCount = std::int16_t(set[1]);
        form->TriangleCount = std::int16_t(set[2]);
        // Arranged before the click, because the error box comes up while the click is being
        // handled.
        answerErrorBox();
        clickOn(controlOf(*form, option));
        QCOMPARE(errorBoxText, u"Ошибка выполнения 6:\n\nПереполнение"_s);
        // The form is read after the run-time error, so its instance has to outlive the program's
        // end, until program is destroyed.
        QCOMPARE(tallies(*form), expected);
        QVERIFY(program.hasEnded());
        QCOMPARE(program.exitStatus(), 1);
        QCOMPARE(visibleWindows(), QStringList{});
    }
};

QTEST_MAIN(TallyquizFlowTest)
#include "tallyquiz_flow_test.moc"
