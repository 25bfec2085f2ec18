// wordquiz against a small model of its behaviour, under many seeded random sequences of what a
// pupil can do. A failing row names its seed; replay it with: wordquiz_model_test "randomRuns:seed N".
#include "support.h"
#include "user_actions.h"

#include "forms/form.h"
#include "forms/program.h"
#include "forms/text.h"
#include "wordquiz/Form1.h"
#ifndef Q_MOC_RUN // moc cannot parse the module's Cyrillic name
#include "wordquiz/Модуль1.h"
#endif

#include <QRadioButton>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int lastForm = 7;
// The right option of each question form, by form number.
constexpr int rightOption[lastForm + 1] = {0, 0, 1, 1, 3, 2, 1, 2};

// What the program should look like from outside. It holds no score: that is read from the options
// on the forms.
struct Model {
    // Goes up by one with each press of Command1 before the last form and never down.
    int visible = 1; // the one form shown
    bool ended = false;
};

QString formName(int form)
{
    return u"Form%1"_s.arg(form);
}

// A form or option that does not exist counts as not chosen, so rightAnswers can ask about forms
// the run has not reached yet.
bool chosen(forms::Program &program, int form, int option)
{
    forms::Form *f = program.find(formName(form));
    auto *button = f ? qobject_cast<QRadioButton *>(f->control(u"Option%1"_s.arg(option))) : nullptr;
    return button && button->isChecked();
}

// The score the run has earned so far: one for each question whose right option is chosen.
int rightAnswers(forms::Program &program)
{
    int right = 0;
    // Starts at 2 because Form1 asks nothing; the first two entries of rightOption only make the
    // form number usable as the index.
    for (int form = 2; form <= lastForm; ++form)
        right += chosen(program, form, rightOption[form]) ? 1 : 0;
    return right;
}

// Returns an empty string when program and model agree, otherwise the first difference. The end is
// compared first, since after it only the exit status is checked.
QString mismatch(const Model &model, forms::Program &program)
{
    if (program.hasEnded() != model.ended)
        return model.ended ? u"the program should have ended"_s : u"the program ended"_s;
    if (model.ended)
        return program.exitStatus() == 0 ? QString() : u"exit status %1"_s.arg(program.exitStatus());
    // With visible at 3, Form1 and Form2 must be loaded but hidden, Form3 visible, and Form4 to
    // Form7 must not exist.
    for (int form = 1; form <= lastForm; ++form) {
        forms::Form *f = program.find(formName(form));
        if (form > model.visible && f)
            return formName(form) + u" exists before its turn"_s;
        if (form <= model.visible && !(f && f->isLoaded()))
            return formName(form) + u" is not loaded"_s;
        if (f && f->Visible() != (form == model.visible))
            return formName(form) + (f->Visible() ? u" is visible"_s : u" is hidden"_s);
    }
    if (int(wordquiz::Модуль1::CorrectCount) != rightAnswers(program))
        return u"CorrectCount is %1, %2 right answers are chosen"_s.arg(int(wordquiz::Модуль1::CorrectCount))
            .arg(rightAnswers(program));
    return {};
}

} // namespace

class WordquizModelTest : public QObject {
    Q_OBJECT

    int runsToTheEnd = 0;
    // Both counters add up over all the seed rows, since the rows run on one test object;
    // cleanupTestCase reads them after the last.
    int runs = 0;

private Q_SLOTS:
    void cleanupTestCase() { testing::verifyEnoughRunsReachedTheEnd(runsToTheEnd, runs); }
    void randomRuns_data() { testing::addSeedRows(150); }

    void randomRuns()
    {
        QFETCH(quint32, seed);
        ++runs;
        QRandomGenerator random(seed);
        forms::Program program(u"wordquiz"_s);
        program.start<wordquiz::Form1>();
        Model model;
        QStringList log;
        // A run may use up its 60 steps without ending. That is no failure here, and it is left
        // out of runsToTheEnd.
        for (int step = 0; step < 60 && !model.ended; ++step) {
            QWidget *window = program.find(formName(model.visible))->window();
            const testing::Step next = testing::randomStep(window, random);
            const bool presses = next.pressesCommand1;
            log << next.description;

            QString shownPrompt;
            // Taken before the step, while the forms can still be read: the press on the last form
            // ends the program.
            const int score = rightAnswers(program);
            // The answer is arranged before the press, because a modal box holds up the press
            // until it is closed.
            if (presses && model.visible == lastForm)
                testing::whenMessageBoxShown([&](QMessageBox *box) {
                    shownPrompt = box->text();
                    box->accept();
                });
            testing::perform(next.action, window, next.point);

            // Closing the window ends the program from any form and does not count as reaching the
            // result.
            if (next.action == testing::Action::Close) {
                model.ended = true;
            } else if (presses && model.visible < lastForm) {
                ++model.visible;
            } else if (presses) {
                model.ended = true;
                ++runsToTheEnd;
                const QString expected = u"Количество правильных ответов: "_s + forms::numberToText(score);
                if (shownPrompt != expected)
                    QFAIL(qPrintable(u"result box read \"%1\", not \"%2\"\n  "_s.arg(shownPrompt, expected) +
                                     log.join(u"\n  "_s)));
            }
            // Compared after each step, so the log in the message ends with the step that broke
            // the agreement.
            const QString wrong = mismatch(model, program);
            if (!wrong.isEmpty())
                QFAIL(qPrintable(u"after step %1: %2\n  "_s.arg(step + 1).arg(wrong) + log.join(u"\n  "_s)));
        }
    }
};

QTEST_MAIN(WordquizModelTest)
#include "wordquiz_model_test.moc"
