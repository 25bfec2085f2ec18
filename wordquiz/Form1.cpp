/*
 * Shows the quiz's title page, sets the shared count of right answers to zero when the form loads,
 * and hands over to the first question when the button is clicked.
 */
#include "Form1.h"

#include "Form2.h"
#include "Модуль1.h"

#include "forms/program.h"

namespace wordquiz {
namespace {

constexpr forms::Font candara{"Candara", 12, 700, true, forms::cyrillicCharset};

// clang-format off
constexpr forms::Control controls[] = {
    forms::label("Label2", "Тест разработала ученица 11 «А» класса средней школы № 3 города Зеленоборска "
                           "Иванова Мария   Руководитель работы: учитель информатики Петрова Е. В.",
                 480, 6240, 10935, 855, 0, candara, forms::Alignment::Center),
    forms::commandButton("Command1", "ДАЛЕЕ", 4080, 8160, 2655, 735, 1),
    forms::image("Image1", ":/wordquiz/title.bmp", 1560, 240, 8370, 5820),
};
// clang-format on

constexpr forms::FormLayout storedLayout{"Form1", "Тест \"Острые ощущения\"", 11685, 9255, 3, forms::noColor,
                                         controls};

} // namespace

// The names given here have to match those in the controls table, since they tie each event to its
// control.
Form1::Form1()
    : FormOf(storedLayout, {{forms::formItself, forms::Event::Load, &Form1::Form_Load},
                            {"Command1", forms::Event::Click, &Form1::Command1_Click}})
{
}

void Form1::Form_Load()
{
    Модуль1::CorrectCount = 0;
}

void Form1::Command1_Click()
{
    // The form is only hidden, and the count is not touched here, as its reset belongs to the load
    // handler.
    forms::instance<Form1>().setVisible(false);
    forms::instance<Form2>().setVisible(true);
}

} // namespace wordquiz
