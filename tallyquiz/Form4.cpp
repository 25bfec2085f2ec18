/*
 * Shows the circle verdict as a picture with one button, whose click handler ends the program.
 */
#include "Form4.h"

#include "forms/program.h"

namespace tallyquiz {
namespace {

constexpr forms::Control controls[] = {
    forms::image("Image1", ":/tallyquiz/verdict_circle.bmp", 480, 840, 6930, 1080),
    forms::commandButton("Command1", "Выход", 2280, 2280, 2415, 615, 0),
};

constexpr forms::FormLayout formLayout{"Form4", "Form4", 8340, 3120, 3, forms::systemHighlightText, controls};

} // namespace

Form4::Form4() : FormOf(formLayout, {{"Command1", forms::Event::Click, &Form4::Command1_Click}}) {}

void Form4::Command1_Click()
{
    // end() leaves the handler at once; a statement after it would not run.
    forms::end();
}

} // namespace tallyquiz
