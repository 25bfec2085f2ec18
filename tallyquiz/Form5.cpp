/*
 * Shows the triangle verdict as a picture with one button, whose click handler ends the program.
 */
#include "Form5.h"

#include "forms/program.h"

namespace tallyquiz {
namespace {

constexpr forms::Control controls[] = {
    forms::image("Image1", ":/tallyquiz/verdict_triangle.bmp", 480, 720, 6255, 1365),
    forms::commandButton("Command1", "Выход", 2880, 2640, 2175, 735, 0),
};

constexpr forms::FormLayout formLayout{"Form5", "Form5", 7440, 3660, 3, forms::systemHighlightText, controls};

} // namespace

Form5::Form5() : FormOf(formLayout, {{"Command1", forms::Event::Click, &Form5::Command1_Click}}) {}

void Form5::Command1_Click()
{
    // Control does not come back from end(), so this must stay the last statement.
    forms::end();
}

} // namespace tallyquiz
