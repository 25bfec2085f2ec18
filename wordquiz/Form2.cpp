/*
 * Asks the first question and leads on to the second. A click on an option reads that option's
 * value and, if it is set, reports a right or other choice to this form's score object. The button
 * then swaps the forms.
 */
#include "Form2.h"

#include "Form3.h"

#include "forms/program.h"

namespace wordquiz {
namespace {

constexpr forms::Font msSansSerif{"MS Sans Serif", 13.5, 400, false, forms::cyrillicCharset};

// clang-format off
constexpr forms::Control controls[] = {
    forms::optionButton("Option1", "le ski nautique \r\n", 1440, 7680, 2295, 735, 0, msSansSerif),
    forms::optionButton("Option2", "le dyving", 4800, 7680, 3135, 735, 1, msSansSerif),
    forms::optionButton("Option3", "le snowboarding", 8400, 7680, 3015, 735, 2, msSansSerif),
    forms::commandButton("Command1", "ДАЛЕЕ", 4920, 8760, 2775, 735, 3),
    forms::image("Image1", ":/wordquiz/question1.jpg", 1920, 120, 9000, 7395),
};
// clang-format on

constexpr forms::FormLayout storedLayout{"Form2", "Вопрос 1", 12270, 9660, 3, forms::noColor, controls};

} // namespace

Form2::Form2()
    : FormOf(storedLayout, {{"Command1", forms::Event::Click, &Form2::Command1_Click},
                            {"Option1", forms::Event::Click, &Form2::Option1_Click},
                            {"Option2", forms::Event::Click, &Form2::Option2_Click},
                            {"Option3", forms::Event::Click, &Form2::Option3_Click}})
{
}

// Nothing checks that an option was chosen, so the question can be passed without any report to
// the score.
void Form2::Command1_Click()
{
    forms::instance<Form2>().setVisible(false);
    forms::instance<Form3>().setVisible(true);
}

// The water-skier: "le ski nautique" is the right answer.
void Form2::Option1_Click()
{
    if (Value("Option1") == forms::True)
        score_.rightChosen();
}

// The value is tested first, so a click event that finds the option unset reports nothing.
void Form2::Option2_Click()
{
    if (Value("Option2") == forms::True)
        score_.otherChosen();
}

void Form2::Option3_Click()
{
    if (Value("Option3") == forms::True)
        score_.otherChosen();
}

} // namespace wordquiz
