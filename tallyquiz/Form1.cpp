/*
 * Lays out the title form and sends the user on to the questionnaire: the constructor binds the
 * button's click to a handler that swaps this form for Form2.
 */
#include "Form1.h"

#include "Form2.h"

#include "forms/program.h"

namespace tallyquiz {
namespace {

constexpr forms::Font candara{"Candara", 14.25, 700, true, forms::cyrillicCharset};

// clang-format off
constexpr forms::Control controls[] = {
    forms::label("Label1", "Тест разработала ученица 11 «А» класса средней школы № 3 города Зеленоборска "
                           "Иванова Мария   Руководитель работы: учитель информатики Петрова Е. В.",
                 120, 4560, 11295, 1455, 0, candara, forms::Alignment::Center),
    forms::commandButton("Command1", "ДАЛЕЕ", 4680, 6480, 2535, 855, 1),
    forms::image("Image1", ":/tallyquiz/title.jpg", 3840, 840, 4500, 3360),
};
// clang-format on

constexpr forms::FormLayout formLayout{
    "Form1", "Тест \"Проверь свою смелость\"", 12150, 8025, 3, forms::noColor, controls};

} // namespace

// A handler is bound by control name, so "Command1" must match a name in controls.
Form1::Form1() : FormOf(formLayout, {{"Command1", forms::Event::Click, &Form1::Command1_Click}}) {}

void Form1::Command1_Click()
{
    forms::instance<Form1>().setVisible(false);
    // The first showing also runs Form2's Form_Load, which zeroes the tallies.
    forms::instance<Form2>().setVisible(true);
}

} // namespace tallyquiz
