/*
 * Asks which of three photographs fits the caption and passes the choice to score_, which adds the
 * point to CorrectCount or takes it back. The options and photographs are separate controls,
 * paired only by their positions in the table.
 */
#include "Form6.h"

#include "Form7.h"

#include "forms/program.h"

namespace wordquiz {
namespace {

constexpr forms::Font candara{"Candara", 24, 700, true, forms::cyrillicCharset};

// The options have no caption: each stands under its photograph.
// clang-format off
constexpr forms::Control controls[] = {
    forms::label("Label1", "le ski alpin", 3840, 480, 6255, 735, 0, candara, forms::Alignment::Center),
    forms::commandButton("Command1", "ДАЛЕЕ", 6240, 8400, 2775, 735, 1),
    forms::optionButton("Option1", "", 1800, 6480, 375, 495, 2),
    forms::optionButton("Option2", "", 6480, 6600, 495, 375, 3),
    forms::optionButton("Option3", "", 10680, 6360, 495, 615, 4),
    forms::image("Image1", ":/wordquiz/question5a.jpg", 360, 1800, 3975, 4500),
    forms::image("Image2", ":/wordquiz/question5b.jpg", 4680, 1800, 4125, 4500),
    forms::image("Image3", ":/wordquiz/question5c.jpg", 9120, 1800, 3810, 4500),
};
// clang-format on

constexpr forms::FormLayout storedLayout{"Form6", "Вопрос 5", 13215, 9465, 3, forms::noColor, controls};

} // namespace

Form6::Form6()
    : FormOf(storedLayout, {{"Command1", forms::Event::Click, &Form6::Command1_Click},
                            {"Option1", forms::Event::Click, &Form6::Option1_Click},
                            {"Option2", forms::Event::Click, &Form6::Option2_Click},
                            {"Option3", forms::Event::Click, &Form6::Option3_Click}})
{
}

void Form6::Command1_Click()
{
    // No option has to be chosen before moving on: an unanswered question leaves CorrectCount as
    // it was.
    forms::instance<Form6>().setVisible(false);
    forms::instance<Form7>().setVisible(true);
}

// The alpine skier, under the left photograph, is the right answer.
void Form6::Option1_Click()
{
    // Option1 spans 1800 to 2175 across, within the 360 to 4335 of Image1, and its top at 6480
    // lies below the picture's bottom edge at 6300. Swapping pictures in the table therefore means
    // moving the rightChosen call too.
    if (Value("Option1") == forms::True)
        score_.rightChosen();
}

void Form6::Option2_Click()
{
    if (Value("Option2") == forms::True)
        score_.otherChosen();
}

void Form6::Option3_Click()
{
    if (Value("Option3") == forms::True)
        score_.otherChosen();
}

} // namespace wordquiz
