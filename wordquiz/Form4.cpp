/*
 * Asks the third question; here the last option is the right one, unlike in the two questions
 * before. Each option handler passes its verdict to the form's score object at once, and the
 * button moves on to the next form.
 */
#include "Form4.h"

#include "Form5.h"

#include "forms/program.h"

namespace wordquiz {
namespace {

constexpr forms::Font msSansSerif{"MS Sans Serif", 13.5, 400, false, forms::cyrillicCharset};

// clang-format off
constexpr forms::Control controls[] = {
    forms::optionButton("Option1", "le katsurfing", 480, 8400, 3375, 615, 0, msSansSerif),
    forms::optionButton("Option2", "Rafting", 5160, 8400, 3135, 735, 1, msSansSerif),
    forms::optionButton("Option3", "le  skycerfing", 9360, 8400, 2775, 735, 2, msSansSerif),
    forms::commandButton("Command1", "ДАЛЕЕ", 5280, 9480, 2895, 735, 3),
    forms::image("Image1", ":/wordquiz/question3.jpg", 240, 120, 12000, 8085),
};
// clang-format on

constexpr forms::FormLayout storedLayout{"Form4", "Вопрос 3", 12915, 10305, 3, forms::noColor, controls};

} // namespace

// Which answer counts as right is decided only by the handler bound to each name, so reordering
// the captions means changing the handlers too.
Form4::Form4()
    : FormOf(storedLayout, {{"Command1", forms::Event::Click, &Form4::Command1_Click},
                            {"Option1", forms::Event::Click, &Form4::Option1_Click},
                            {"Option2", forms::Event::Click, &Form4::Option2_Click},
                            {"Option3", forms::Event::Click, &Form4::Option3_Click}})
{
}

// Moves on whether or not an option is set, and reports nothing to the score.
void Form4::Command1_Click()
{
    forms::instance<Form4>().setVisible(false);
    forms::instance<Form5>().setVisible(true);
}

void Form4::Option1_Click()
{
    if (Value("Option1") == forms::True)
        score_.otherChosen();
}

void Form4::Option2_Click()
{
    if (Value("Option2") == forms::True)
        score_.otherChosen();
}

// The skydivers: "le  skycerfing" is the right answer.
void Form4::Option3_Click()
{
    if (Value("Option3") == forms::True)
        score_.rightChosen();
}

} // namespace wordquiz
