/*
 * Asks the second question, where the first option is the right one. Option clicks go to the
 * form's own score object as they happen, so the button has nothing left to evaluate and just
 * swaps this form for the next.
 */
#include "Form3.h"

#include "Form4.h"

#include "forms/program.h"

namespace wordquiz {
namespace {

constexpr forms::Font msSansSerif{"MS Sans Serif", 13.5, 400, false, forms::cyrillicCharset};

// clang-format off
constexpr forms::Control controls[] = {
    forms::optionButton("Option1", "le snowboarding\r\n", 8280, 1560, 3135, 615, 0, msSansSerif),
    forms::optionButton("Option2", "le scateboarding", 8280, 3480, 3135, 735, 1, msSansSerif),
    forms::optionButton("Option3", "le katsurfing", 8280, 5520, 3375, 855, 2, msSansSerif),
    forms::commandButton("Command1", "ДАЛЕЕ", 4920, 7440, 1935, 615, 3),
    forms::image("Image1", ":/wordquiz/question2.jpg", 1560, 1800, 5250, 3690),
};
// clang-format on

constexpr forms::FormLayout storedLayout{"Form3", "Вопрос 2", 12285, 9390, 3, forms::noColor, controls};

} // namespace

Form3::Form3()
    : FormOf(storedLayout, {{"Command1", forms::Event::Click, &Form3::Command1_Click},
                            {"Option1", forms::Event::Click, &Form3::Option1_Click},
                            {"Option2", forms::Event::Click, &Form3::Option2_Click},
                            {"Option3", forms::Event::Click, &Form3::Option3_Click}})
{
}

// Hides this form before showing the next; the choice plays no part, so an unanswered question is
// passed over as well.
void Form3::Command1_Click()
{
    forms::instance<Form3>().setVisible(false);
    forms::instance<Form4>().setVisible(true);
}

// The snowboarder: "le snowboarding" is the right answer.
void Form3::Option1_Click()
{
    if (Value("Option1") == forms::True)
        score_.rightChosen();
}

// Options 2 and 3 make the same report, so the score is not told which wrong answer was picked.
void Form3::Option2_Click()
{
    if (Value("Option2") == forms::True)
        score_.otherChosen();
}

void Form3::Option3_Click()
{
    if (Value("Option3") == forms::True)
        score_.otherChosen();
}

} // namespace wordquiz
