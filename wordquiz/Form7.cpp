#include "Form7.h"

#include "Модуль1.h"

#include "forms/program.h"

namespace wordquiz {
namespace {

using namespace Qt::Literals::StringLiterals;

constexpr forms::Font candara{"Candara", 24, 700, true, forms::cyrillicCharset};

// Image3 reaches 14 pixels past the right edge of the client area, as the form was drawn.
// clang-format off
constexpr forms::Control controls[] = {
    forms::optionButton("Option1", "", 1440, 6480, 375, 615, 0),
    forms::optionButton("Option2", "", 5880, 6480, 375, 495, 1),
    forms::optionButton("Option3", "", 10680, 6600, 495, 495, 2),
    forms::label("Label1", "le scateboarding", 1920, 240, 8295, 855, 3, candara, forms::Alignment::Center),
    forms::commandButton("Command1", "РЕЗУЛЬТАТ", 5040, 8160, 2775, 735, 4),
    forms::image("Image1", ":/wordquiz/question6a.jpg", 240, 1800, 3375, 4500),
    forms::image("Image2", ":/wordquiz/question6b.jpg", 4200, 1800, 4335, 4500),
    forms::image("Image3", ":/wordquiz/question6c.jpg", 8880, 1800, 4215, 4500),
};
// clang-format on

constexpr forms::FormLayout storedLayout{"Form7", "Вопрос 6", 12885, 9360, 3, forms::noColor, controls};

} // namespace

Form7::Form7()
    : FormOf(storedLayout, {{"Command1", forms::Event::Click, &Form7::Command1_Click},
                            {"Option1", forms::Event::Click, &Form7::Option1_Click},
                            {"Option2", forms::Event::Click, &Form7::Option2_Click},
                            {"Option3", forms::Event::Click, &Form7::Option3_Click}})
{
}

// The result: the form leaves the screen, the score is shown, and the run is over.
void Form7::Command1_Click()
{
    forms::instance<Form7>().setVisible(false);
    const QString prompt =
        forms::join(u"Количество правильных ответов: "_s, forms::numberToText(Модуль1::CorrectCount));
    forms::messageBox(prompt, forms::okOnly, u"Конец теста"_s);
    forms::end();
}

void Form7::Option1_Click()
{
    if (Value("Option1") == forms::True)
        score_.otherChosen();
}

// The skateboarder, under the middle photograph, is the right answer.
void Form7::Option2_Click()
{
    if (Value("Option2") == forms::True)
        score_.rightChosen();
}

void Form7::Option3_Click()
{
    if (Value("Option3") == forms::True)
        score_.otherChosen();
}

} // namespace wordquiz
