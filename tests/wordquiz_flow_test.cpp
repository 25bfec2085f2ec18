// wordquiz as a pupil plays it: the chain of forms, the score, the result box and the errors.
#include "wordquiz_support.h"

#include "forms/errors.h"

// moc reads no identifier outside ASCII.
#ifndef Q_MOC_RUN
#include "wordquiz/Модуль1.h"
#endif

#include <QMessageBox>
#include <QRadioButton>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace wordquiz::testing;
#ifndef Q_MOC_RUN
using wordquiz::Модуль1::CorrectCount;
#endif

namespace {

// The right option of each question form, Form2 .. Form7.
const char *const rightOptions[] = {"Option1", "Option1", "Option3", "Option2", "Option1", "Option2"};

// Takes 2 to 7: form 4 reads index 2 and gives Option3. Form1 has no entry, and passing 1 would
// index before the table.
QString rightOption(int form)
{
    return QString::fromLatin1(rightOptions[form - 2]);
}

// The two other options of the form, in the order Option1 .. Option3.
QStringList wrongOptions(int form)
{
    // Form 4 leaves Option1 and Option2, so index 0 is the lower-numbered wrong option.
    QStringList wrong{u"Option1"_s, u"Option2"_s, u"Option3"_s};
    wrong.removeOne(rightOption(form));
    return wrong;
}

// The cast gives nullptr for a control that isn't a radio button, so pass names of options only.
bool chosen(const forms::Form &form, const QString &option)
{
    return qobject_cast<QRadioButton *>(controlOf(form, option))->isChecked();
}

// Ends in a space, and the expected texts append a number that starts with another, so the box
// shows two spaces before the score.
const QString prompt = u"Количество правильных ответов: "_s;

} // namespace

// CorrectCount is a global of the quiz that lives longer than a Program. Starting Form1 sets it
// back to 0, so tests that need another score assign it after startAt(). A BoxWatcher is created
// before the press that may raise a box, and its record is read once that click has returned.
class WordquizFlowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void titleFormStartsTheScoreAtZero()
    {
        CorrectCount = 9; // what an earlier run in this process left
        forms::Program program(u"wordquiz"_s);
        program.start<wordquiz::Form1>();
        QCOMPARE(int(CorrectCount), 0);
        QVERIFY(program.find(u"Form1"_s)->Visible());
        for (int n = 2; n <= 7; ++n)
            QVERIFY(!program.find(formName(n)));
    }

    void eachPressShowsTheNextFormOnly_data()
    {
        QTest::addColumn<int>("presses");
        // Six presses of Command1 lead from Form1 to Form7, so n presses should show form n + 1.
        for (int presses = 0; presses <= 6; ++presses)
            QTest::addRow("%d presses: %s", presses, qPrintable(formName(presses + 1))) << presses;
    }
    void eachPressShowsTheNextFormOnly()
    {
        QFETCH(int, presses);
        forms::Program program(u"wordquiz"_s);
        startAt(program, presses + 1);
        for (int n = 1; n <= 7; ++n) {
            const forms::Form *form = program.find(formName(n));
            if (n <= presses) { // passed: loaded and hidden
                QVERIFY2(form && form->isLoaded() && !form->Visible(), qPrintable(formName(n)));
            } else if (n == presses + 1) {
                QVERIFY(form && form->Visible());
            } else { // not reached: does not exist yet
                QVERIFY2(!form, qPrintable(formName(n)));
            }
        }
        QCOMPARE(shownWindows(), QStringList{formName(presses + 1)});
        QCOMPARE(int(CorrectCount), 0); // no option chosen on the way
        QVERIFY(!program.hasEnded());
    }

    void onlyTheRightOptionScores_data()
    {
        QTest::addColumn<int>("form");
        for (int form = 2; form <= 7; ++form)
            QTest::addRow("%s: %s", qPrintable(formName(form)), qPrintable(rightOption(form))) << form;
    }
    void onlyTheRightOptionScores()
    {
        QFETCH(int, form);
        forms::Program program(u"wordquiz"_s);
        forms::Form &question = startAt(program, form);
        // Pictures, labels and the form's background take no answer.
        for (const char *other : {"Image1", "Image2", "Image3", "Label1"})
            if (QWidget *widget = question.control(QString::fromLatin1(other)))
                click(widget);
        click(question.window());
        QCOMPARE(int(CorrectCount), 0);
        // Both wrong options are tried first, and the right one last must bring 1: switching from
        // wrong to right adds a point, and the wrong clicks before it took none away.
        for (const QString &wrong : wrongOptions(form)) {
            click(controlOf(question, wrong));
            QVERIFY(chosen(question, wrong));
            QCOMPARE(int(CorrectCount), 0);
        }
        click(controlOf(question, rightOption(form)));
        QCOMPARE(int(CorrectCount), 1);
        BoxWatcher boxes;
        click(controlOf(question, u"Command1"_s));
        // Command1 adds nothing: the point was given at the click on the option.
        QCOMPARE(int(CorrectCount), 1);
        QVERIFY(!question.Visible());
        // Form7 is the last question, so its press gives the result; the score is 1 because the
        // earlier questions were passed without an answer.
        if (form == 7) // the result
            QCOMPARE(boxes.seen.at(0).text, prompt + u" 1"_s);
        else
            QVERIFY(boxes.seen.empty());
    }

    // Choices on one form, with the count after each; the run has two right answers already.
    void aChangedAnswerCountsOnlyWhileItIsRight_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<QStringList>("choices"); // "right", "wrong" (the first), "other" (the second)
        QTest::addColumn<QList<int>>("counts");
        struct Case {
            const char *name;
            QStringList choices;
            QList<int> counts;
        };
        // Starting from 2, right gives 3, wrong takes the point back to 2, and the other wrong
        // option leaves 2. Clicking the right option twice stays at 3, so a repeated click gives
        // no second point. Five cases on six forms make 30 rows.
        const Case cases[] = {
            {"right, wrong, right", {u"right"_s, u"wrong"_s, u"right"_s}, {3, 2, 3}},
            {"wrong, right", {u"wrong"_s, u"right"_s}, {2, 3}},
            {"right, wrong, the other wrong", {u"right"_s, u"wrong"_s, u"other"_s}, {3, 2, 2}},
            {"right clicked twice", {u"right"_s, u"right"_s}, {3, 3}},
            {"back and forth", {u"right"_s, u"other"_s, u"right"_s, u"wrong"_s}, {3, 2, 3, 2}},
        };
        for (int form = 2; form <= 7; ++form)
            for (const Case &c : cases)
                QTest::addRow("%s: %s", qPrintable(formName(form)), c.name) << form << c.choices << c.counts;
    }
    void aChangedAnswerCountsOnlyWhileItIsRight()
    {
        QFETCH(int, form);
        QFETCH(QStringList, choices);
        QFETCH(QList<int>, counts);
        forms::Program program(u"wordquiz"_s);
        forms::Form &question = startAt(program, form);
        // Set after startAt(), because the title form resets the score. With 2 as the base, a
        // wrong first choice that took a point would show as 1.
        CorrectCount = 2;
        for (qsizetype i = 0; i < choices.size(); ++i) {
            // wrong and other map to the two wrong options in ascending number, so on Form4 they
            // are Option1 and Option2.
            const QString option = choices[i] == u"right"_s   ? rightOption(form)
                                   : choices[i] == u"wrong"_s ? wrongOptions(form)[0]
                                                              : wrongOptions(form)[1];
            click(controlOf(question, option));
            QVERIFY(chosen(question, option));
            QCOMPARE(int(CorrectCount), counts[i]);
        }
    }

    // A whole run: the options clicked on each question, in order, and the score in the box.
    void theResultBoxShowsTheNumberOfRightAnswers_data()
    {
        // A string is played digit by digit, one click per digit: 12 clicks Option1 and then
        // Option2.
        QTest::addColumn<QStringList>("clicks"); // per question: the option numbers clicked
        QTest::addColumn<QString>("text");
        QTest::newRow("all six right")
            << QStringList{u"1"_s, u"1"_s, u"3"_s, u"2"_s, u"1"_s, u"2"_s} << prompt + u" 6"_s;
        // QStringList(6) is six empty strings, so the inner click loop does nothing on these
        // questions.
        QTest::newRow("no option chosen") << QStringList(6) << prompt + u" 0"_s;
        QTest::newRow("wrong only") << QStringList{u"2"_s, u"3"_s, u"1"_s, u"3"_s, u"2"_s, u"1"_s}
                                    << prompt + u" 0"_s;
        QTest::newRow("every right answer changed to a wrong one")
            << QStringList{u"12"_s, u"13"_s, u"31"_s, u"21"_s, u"13"_s, u"23"_s} << prompt + u" 0"_s;
        // The last digit of a string decides. On Form6, 2131 goes wrong, right, wrong, right,
        // which is 0, 1, 0, 1 for that question.
        QTest::newRow("back and forth, right at the end")
            << QStringList{u"121"_s, u"31"_s, u"323"_s, u"12"_s, u"2131"_s, u"212"_s} << prompt + u" 6"_s;
        // Form2, Form5 and Form7 end on their right options; Form3 gets no click, and Form4 and
        // Form6 end on wrong ones, which makes 3.
        QTest::newRow("three right") << QStringList{u"1"_s, {}, u"2"_s, u"32"_s, u"3"_s, u"2"_s}
                                     << prompt + u" 3"_s;
    }
    void theResultBoxShowsTheNumberOfRightAnswers()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QString, text);
        forms::Program program(u"wordquiz"_s);
        startAt(program, 1);
        BoxWatcher boxes;
        for (int form = 2; form <= 7; ++form) {
            // The press on the form before opens this question, so Form7's own press is left for
            // after the loop.
            click(controlOf(*program.find(formName(form - 1)), u"Command1"_s));
            const forms::Form &question = *program.find(formName(form));
            for (const QChar option : clicks[form - 2])
                click(controlOf(question, u"Option"_s + option));
        }
        QVERIFY(boxes.seen.empty());
        click(controlOf(*program.find(u"Form7"_s), u"Command1"_s));
        QCOMPARE(boxes.seen.size(), std::size_t(1));
        QCOMPARE(boxes.seen[0].kind, u"MessageBox"_s);
        QCOMPARE(boxes.seen[0].text, text);
        QVERIFY(program.hasEnded());
        QCOMPARE(program.exitStatus(), 0);
    }

    void theResultBoxEndsTheProgramHoweverItIsClosed_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("OK") << u"ok"_s;
        QTest::newRow("Escape") << u"escape"_s;
        QTest::newRow("close box") << u"close"_s;
    }
    void theResultBoxEndsTheProgramHoweverItIsClosed()
    {
        QFETCH(QString, way);
        forms::Program program(u"wordquiz"_s);
        forms::Form &form7 = startAt(program, 7);
        // OK is the box's single button, and Qt makes a single button the escape button, so Escape
        // and the close box also end the dialog.
        BoxWatcher boxes([way](QMessageBox *box) {
            if (way == u"ok"_s)
                click(box->buttons().constFirst());
            else if (way == u"escape"_s)
                QTest::keyClick(box, Qt::Key_Escape);
            else
                box->close();
        });
        click(controlOf(form7, u"Command1"_s));
        QCOMPARE(boxes.seen.size(), std::size_t(1));
        const BoxWatcher::Seen &box = boxes.seen[0];
        QCOMPARE(box.kind, u"MessageBox"_s);
        QCOMPARE(box.title, u"Конец теста"_s);
        QCOMPARE(box.text, u"Количество правильных ответов:  0"_s);
        QCOMPARE(box.buttonCount, 1);
        QCOMPARE(box.buttons, QMessageBox::Ok);
        QCOMPARE(box.icon, QMessageBox::NoIcon);
        QCOMPARE(box.windows, QStringList{u"MessageBox"_s}); // every form has left the screen
        QVERIFY(program.hasEnded());
        QCOMPARE(program.exitStatus(), 0);
        QCOMPARE(shownWindows(), QStringList{});
        for (int n = 1; n <= 7; ++n)
            QVERIFY(!program.find(formName(n))->Visible());
    }

    // Borrows the rows of the scoring test, which have the one column read here, form.
    void theScoreOverflowsAt32767_data() { onlyTheRightOptionScores_data(); }
    void theScoreOverflowsAt32767()
    {
        QFETCH(int, form);
        forms::Program program(u"wordquiz"_s);
        forms::Form &question = startAt(program, form);
        // 32767 is the top of a signed 16-bit integer, so the next point must raise error 6 and
        // leave the value as it was instead of wrapping to -32768.
        CorrectCount = 32767;
        BoxWatcher boxes;
        click(controlOf(question, rightOption(form)));
        QCOMPARE(int(CorrectCount), 32767);
        QCOMPARE(boxes.seen.size(), std::size_t(1));
        QCOMPARE(boxes.seen[0].kind, u"ErrorBox"_s);
        QVERIFY2(boxes.seen[0].text.startsWith(u"Ошибка выполнения 6:"_s), qPrintable(boxes.seen[0].text));
        QVERIFY(program.hasEnded());
        QCOMPARE(program.exitStatus(), 1);
    }

    // A failed call stops its handler at once: the error box, and nothing after it.
    void failedCallsAreReportedAndGoNoFurther_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<forms::Call>("call");
        QTest::addColumn<QString>("target");
        // Seven rows for hiding, one per form, and six for reading: Form1 comes before the
        // questions and has no right option to read.
        for (int form = 1; form <= 7; ++form)
            QTest::addRow("hiding %s", qPrintable(formName(form)))
                << form << forms::Call::SetVisible << formName(form);
        for (int form = 2; form <= 7; ++form) {
            const QString target = formName(form) + u"."_s + rightOption(form);
            QTest::addRow("reading %s", qPrintable(target)) << form << forms::Call::GetValue << target;
        }
    }
    void failedCallsAreReportedAndGoNoFurther()
    {
        QFETCH(int, form);
        QFETCH(forms::Call, call);
        QFETCH(QString, target);
        forms::Program program(u"wordquiz"_s);
        forms::Form &current = startAt(program, form);
        // Armed once the form is up, since showing it is a SetVisible call on the same target and
        // would take the failure early.
        program.failNextCall(call, target, forms::ErrorNumber::OutOfMemory);
        BoxWatcher boxes;
        // Pressing Command1 hides the current form, while clicking the right option reads its
        // value, so the kind of call decides which control to click.
        if (call == forms::Call::SetVisible)
            click(controlOf(current, u"Command1"_s));
        else
            click(controlOf(current, rightOption(form)));
        QCOMPARE(boxes.seen.size(), std::size_t(1)); // no result box after the error box
        QCOMPARE(boxes.seen[0].kind, u"ErrorBox"_s);
        QVERIFY2(boxes.seen[0].text.startsWith(u"Ошибка выполнения 7:"_s), qPrintable(boxes.seen[0].text));
        QVERIFY(boxes.seen[0].text.endsWith(target));
        QCOMPARE(int(CorrectCount), 0);
        // The hide comes before the next form is created, so after a failure that form must not
        // exist; Form7 has no successor.
        if (form < 7)
            QVERIFY(!program.find(formName(form + 1)));
        QVERIFY(program.hasEnded());
        QCOMPARE(program.exitStatus(), 1);
        QCOMPARE(shownWindows(), QStringList{});
    }

    void theCloseBoxEndsTheProgram_data()
    {
        QTest::addColumn<int>("form");
        // The first form, one in the middle and the last stand for the chain.
        for (int form : {1, 4, 7})
            QTest::addRow("%s", qPrintable(formName(form))) << form;
    }
    void theCloseBoxEndsTheProgram()
    {
        QFETCH(int, form);
        forms::Program program(u"wordquiz"_s);
        forms::Form &current = startAt(program, form);
        BoxWatcher boxes;
        current.window()->close();
        QVERIFY(program.hasEnded());
        QCOMPARE(program.exitStatus(), 0);
        // Closing Form7 ends the run without the result box, unlike pressing its Command1.
        QVERIFY(boxes.seen.empty());
        QCOMPARE(shownWindows(), QStringList{});
    }
};

QTEST_MAIN(WordquizFlowTest)
#include "wordquiz_flow_test.moc"
