/*
 * Shows the square verdict as a picture with one button, whose click handler ends the program.
 */
#include "Form3.h"

#include "forms/program.h"

namespace tallyquiz {
namespace {

constexpr forms::Control controls[] = {
    forms::image("Image1", ":/tallyquiz/verdict_square.bmp", 600, 960, 6630, 975),
    forms::commandButton("Command1", "Выход", 1920, 2280, 2775, 615, 0),
};

constexpr forms::FormLayout formLayout{"Form3", "Form3", 7530, 3240, 3, forms::systemHighlightText, controls};

} // namespace

Form3::Form3() : FormOf(formLayout, {{"Command1", forms::Event::Click, &Form3::Command1_Click}}) {}

void Form3::Command1_Click()
{
    // end() does not return here, so nothing placed after it would run.
    forms::end();
}

} // namespace tallyquiz
