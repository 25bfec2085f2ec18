// tallyquiz against a small model of its behaviour, under many seeded random sequences of what a
// pupil can do. A failing row names its seed; replay it with: tallyquiz_model_test "randomRuns:seed N".
#include "support.h"
#include "user_actions.h"

#include "forms/form.h"
#include "forms/program.h"
#include "tallyquiz/Form1.h"
#include "tallyquiz/Form2.h"

#include <QRadioButton>

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace {

// The expected state, moved on by randomRuns after each step and compared with the real program by
// mismatch. The chosen answers are not kept here; they are read from the option buttons.
struct Model {
    int visible = 1; // the one form shown: 1, 2, or the verdict form 3, 4 or 5
    bool ended = false;
};

QString formName(int form)
{
    return u"Form%1"_s.arg(form);
}

// How many chosen answers stand in each column (square, circle, triangle): the options come in
// threes, left, middle and right of one question.
std::array<int, 3> chosenPerColumn(forms::Program &program)
{
    // All zero until Form2 exists, which is the case while Form1 is still showing.
    std::array<int, 3> columns{};
    forms::Form *form2 = program.find(u"Form2"_s);
    for (int option = 1; form2 && option <= 30; ++option)
        if (auto *button = qobject_cast<QRadioButton *>(form2->control(u"Option%1"_s.arg(option)));
            button && button->isChecked())
            ++columns[(option - 1) % 3];
    return columns;
}

// Ties go to the earlier column: squares win over equal circles, and triangles need strictly more
// than the better of the two. So 4, 4, 2 gives 3, then 3, 4, 3 gives 4, and 3, 3, 4 gives 5. With
// nothing chosen the verdict is form 3.
int verdictFor(const std::array<int, 3> &tallies)
{
    const bool squaresLead = tallies[0] >= tallies[1];
    const int lead = squaresLead ? tallies[0] : tallies[1];
    return lead < tallies[2] ? 5 : squaresLead ? 3 : 4;
}

// Returns an empty string when model and program agree, otherwise the first difference. Once the
// program has ended as expected, its exit status is the last thing compared.
QString mismatch(const Model &model, forms::Program &program)
{
    if (program.hasEnded() != model.ended)
        return model.ended ? u"the program should have ended"_s : u"the program ended"_s;
    if (model.ended)
        return program.exitStatus() == 0 ? QString() : u"exit status %1"_s.arg(program.exitStatus());
    for (int form = 1; form <= 5; ++form) {
        forms::Form *f = program.find(formName(form));
        // Forms 1 and 2 stay loaded but hidden once left, while a verdict form exists only when it
        // is the one shown. With visible at 4, forms 1, 2 and 4 must exist and 3 and 5 must not.
        const bool due = form == 1 || (form == 2 && model.visible >= 2) || form == model.visible;
        if (bool(f) != due)
            return formName(form) + (f ? u" exists"_s : u" does not exist"_s);
        if (f && f->Visible() != (form == model.visible))
            return formName(form) + (f->Visible() ? u" is visible"_s : u" is hidden"_s);
    }
    if (auto *form2 = static_cast<tallyquiz::Form2 *>(program.find(u"Form2"_s))) {
        const std::array<int, 3> tallies{form2->SquareCount, form2->CircleCount, form2->TriangleCount};
        if (tallies != chosenPerColumn(program))
            return u"tallies %1, %2, %3 do not match the chosen answers"_s.arg(tallies[0])
                .arg(tallies[1])
                .arg(tallies[2]);
    }
    return {};
}

} // namespace

class TallyquizModelTest : public QObject {
    Q_OBJECT

    int runsToTheEnd = 0;
    int runs = 0;

private Q_SLOTS:
    // Runs after the last row, when both counters are complete.
    void cleanupTestCase() { testing::verifyEnoughRunsReachedTheEnd(runsToTheEnd, runs); }
    void randomRuns_data() { testing::addSeedRows(150); }

    void randomRuns()
    {
        QFETCH(quint32, seed);
        ++runs;
        // The seed alone decides the random choices, which is what makes a failing row repeatable.
        QRandomGenerator random(seed);
        forms::Program program(u"tallyquiz"_s);
        program.start<tallyquiz::Form1>();
        Model model;
        QStringList log;
        for (int step = 0; step < 80 && !model.ended; ++step) {
            QWidget *window = program.find(formName(model.visible))->window();
            const testing::Step next = testing::randomStep(window, random);
            const bool presses = next.pressesCommand1;
            log << next.description;
            // Taken before the step is performed, so the prediction rests on the answers as they
            // stood when the button was pressed.
            const int verdict = verdictFor(chosenPerColumn(program));

            testing::perform(next.action, window, next.point);

            // model.visible still names the form the press landed on, so this must come before the
            // model moves on. Closing a window also ends the program but is not counted here.
            if (presses && model.visible >= 3)
                ++runsToTheEnd;
            if (next.action == testing::Action::Close || (presses && model.visible >= 3))
                model.ended = true;
            else if (presses)
                model.visible = model.visible == 1 ? 2 : verdict;
            const QString wrong = mismatch(model, program);
            if (!wrong.isEmpty())
                QFAIL(qPrintable(u"after step %1: %2\n  "_s.arg(step + 1).arg(wrong) + log.join(u"\n  "_s)));
        }
    }
};

QTEST_MAIN(TallyquizModelTest)
#include "tallyquiz_model_test.moc"
