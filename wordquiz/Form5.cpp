/*
 * Shows one question as three options beside a picture and turns each choice into a change of the
 * shared CorrectCount. The constructor ties the controls of the table to the handlers by name, so
 * a control renamed in one place must be renamed in both, and in the Value calls. The count is
 * settled as options are clicked, so Command1 only swaps this form for Form6.
 */
#include "Form5.h"

#include "Form6.h"

#include "forms/program.h"

namespace wordquiz {
namespace {

constexpr forms::Font msSansSerif{"MS Sans Serif", 13.5, 400, false, forms::cyrillicCharset};

// The button comes first in the focus order here, before the options.
// clang-format off
constexpr forms::Control controls[] = {
    forms::commandButton("Command1", "ДАЛЕЕ", 4920, 7560, 2175, 735, 0),
    forms::optionButton("Option1", "Rafting", 6960, 1080, 4215, 735, 1, msSansSerif),
    forms::optionButton("Option2", "aquabaique\r\n", 6960, 3000, 4215, 735, 2, msSansSerif),
    forms::optionButton("Option3", "le ski nautique", 6960, 4920, 4455, 615, 3, msSansSerif),
    forms::image("Image1", ":/wordquiz/question4.jpg", 1680, 1800, 3750, 4530),
};
// clang-format on

constexpr forms::FormLayout storedLayout{"Form5", "Вопрос 4", 12990, 9360, 3, forms::noColor, controls};

} // namespace

Form5::Form5()
    : FormOf(storedLayout, {{"Command1", forms::Event::Click, &Form5::Command1_Click},
                            {"Option1", forms::Event::Click, &Form5::Option1_Click},
                            {"Option2", forms::Event::Click, &Form5::Option2_Click},
                            {"Option3", forms::Event::Click, &Form5::Option3_Click}})
{
}

void Form5::Command1_Click()
{
    forms::instance<Form5>().setVisible(false);
    forms::instance<Form6>().setVisible(true);
}

void Form5::Option1_Click()
{
    if (Value("Option1") == forms::True)
        score_.otherChosen();
}

// The jet-ski rider: "aquabaique" is the right answer.
void Form5::Option2_Click()
{
    if (Value("Option2") == forms::True)
        score_.rightChosen();
}

void Form5::Option3_Click()
{
    // With CorrectCount at 3, choosing Option2 makes it 4. Moving to Option3 brings it back to 3,
    // and going on to Option1 leaves 3, because score_ no longer holds a point.
    if (Value("Option3") == forms::True)
        score_.otherChosen();
}

} // namespace wordquiz
