/*
 * Lays out ten questions, keeps a running tally per shape and picks the verdict form from the
 * tallies. The answers table drives this: the constructor makes one click handler per row, each
 * handler passes its option number to count(), and count() looks up the row's question and tally.
 * countedIn_ remembers where each question counts, so a changed answer moves from one tally to
 * another instead of adding up. Form_Load must zero the tallies before the first click;
 * Command1_Click then compares them and opens Form3, Form4 or Form5.
 */
#include "Form2.h"

#include "Form3.h"
#include "Form4.h"
#include "Form5.h"

#include "forms/program.h"

#include <cstdint>

namespace tallyquiz {
namespace {

constexpr forms::Font arialBold{"Arial", 15.75, 700, false, forms::cyrillicCharset};
constexpr auto back = forms::systemHighlightText;

// Question n lies in Frame n, its picture Image n; the options run three to a question, left to
// right, except that the options of question 5 come after those of question 10.
// clang-format off
constexpr forms::Control controls[] = {
    forms::commandButton("Command1", "РЕЗУЛЬТАТ", 10560, 5160, 375, 4095, 40, arialBold),

    forms::frame("Frame1", "1", 240, 120, 9375, 1095, 0, back),
    forms::image("Image1", ":/tallyquiz/question1.bmp", 960, 120, 6690, 930, "Frame1"),
    forms::optionButton("Option1", "", 1440, 600, 255, 255, 1, {}, "Frame1", back),
    forms::optionButton("Option2", "", 3480, 600, 255, 255, 2, {}, "Frame1", back),
    forms::optionButton("Option3", "", 5400, 600, 255, 255, 3, {}, "Frame1", back),

    forms::frame("Frame2", "2", 240, 1200, 9375, 1095, 4, back),
    forms::image("Image2", ":/tallyquiz/question2.bmp", 600, 240, 7545, 765, "Frame2"),
    forms::optionButton("Option4", "", 1200, 600, 255, 255, 5, {}, "Frame2", back),
    forms::optionButton("Option5", "", 3240, 600, 255, 255, 6, {}, "Frame2", back),
    forms::optionButton("Option6", "", 5280, 480, 255, 375, 7, {}, "Frame2", back),

    forms::frame("Frame3", "3", 240, 2280, 9375, 975, 8, back),
    forms::image("Image3", ":/tallyquiz/question3.bmp", 480, 120, 6840, 810, "Frame3"),
    forms::optionButton("Option7", "", 1080, 600, 255, 255, 9, {}, "Frame3", back),
    forms::optionButton("Option8", "", 3240, 600, 255, 255, 10, {}, "Frame3", back),
    forms::optionButton("Option9", "", 5160, 600, 255, 255, 11, {}, "Frame3", back),

    forms::frame("Frame4", "4", 240, 3240, 9375, 975, 12, back),
    forms::image("Image4", ":/tallyquiz/question4.bmp", 360, 120, 7065, 765, "Frame4"),
    forms::optionButton("Option10", "", 1080, 480, 255, 255, 13, {}, "Frame4", back),
    forms::optionButton("Option11", "", 3120, 480, 255, 255, 14, {}, "Frame4", back),
    forms::optionButton("Option12", "", 4920, 480, 255, 255, 15, {}, "Frame4", back),

    forms::frame("Frame5", "5", 240, 4200, 9375, 975, 16, back),
    forms::image("Image5", ":/tallyquiz/question5.bmp", 720, 240, 6765, 690, "Frame5"),
    forms::optionButton("Option28", "", 960, 600, 255, 255, 37, {}, "Frame5", back),
    forms::optionButton("Option29", "", 3000, 600, 255, 255, 38, {}, "Frame5", back),
    forms::optionButton("Option30", "", 5040, 480, 255, 255, 39, {}, "Frame5", back),

    forms::frame("Frame6", "6", 240, 5160, 9375, 1215, 17, back),
    forms::image("Image6", ":/tallyquiz/question6.bmp", 360, 120, 7545, 960, "Frame6"),
    forms::optionButton("Option13", "", 480, 600, 255, 255, 18, {}, "Frame6", back),
    forms::optionButton("Option14", "", 2880, 600, 255, 255, 19, {}, "Frame6", back),
    forms::optionButton("Option15", "", 5280, 600, 255, 255, 20, {}, "Frame6", back),

    forms::frame("Frame7", "7", 240, 6360, 9375, 1215, 21, back),
    forms::image("Image7", ":/tallyquiz/question7.bmp", 240, 240, 7545, 810, "Frame7"),
    forms::optionButton("Option16", "", 840, 600, 255, 255, 22, {}, "Frame7", back),
    forms::optionButton("Option17", "", 2640, 600, 255, 255, 23, {}, "Frame7", back),
    forms::optionButton("Option18", "", 4920, 600, 255, 375, 24, {}, "Frame7", back),

    forms::frame("Frame8", "8", 240, 7560, 9375, 1215, 25, back),
    forms::image("Image8", ":/tallyquiz/question8.bmp", 360, 240, 7020, 915, "Frame8"),
    forms::optionButton("Option19", "", 840, 720, 255, 255, 26, {}, "Frame8", back),
    forms::optionButton("Option20", "", 2760, 600, 255, 255, 27, {}, "Frame8", back),
    forms::optionButton("Option21", "", 5040, 600, 255, 255, 28, {}, "Frame8", back),

    forms::frame("Frame9", "9", 240, 8880, 9375, 1215, 29, back),
    forms::image("Image9", ":/tallyquiz/question9.bmp", 360, 240, 7545, 570, "Frame9"),
    forms::optionButton("Option22", "", 960, 480, 255, 375, 30, {}, "Frame9", back),
    forms::optionButton("Option23", "", 2760, 480, 255, 255, 31, {}, "Frame9", back),
    forms::optionButton("Option24", "", 5040, 480, 255, 255, 32, {}, "Frame9", back),

    forms::frame("Frame10", "10", 240, 10080, 9375, 1215, 33, back),
    forms::image("Image10", ":/tallyquiz/question10.bmp", 480, 360, 7545, 600, "Frame10"),
    forms::optionButton("Option25", "", 1200, 720, 255, 255, 34, {}, "Frame10", back),
    forms::optionButton("Option26", "", 2880, 600, 255, 375, 35, {}, "Frame10", back),
    forms::optionButton("Option27", "", 5040, 600, 255, 255, 36, {}, "Frame10", back),
};

// Option N answers answers[N - 1].question and counts in the tally of its column: the left option
// of a question for squares, the middle one for circles, the right one for triangles.
struct Answer {
    // Must equal a control name above; it is used both to bind the click and to read the option's
    // value.
    const char *option;
    int question;
    // A pointer to member, because the table is constant and no Form2 object exists when it is
    // built.
    forms::Integer Form2::*tally;
};
constexpr auto square = &Form2::SquareCount;
constexpr auto circle = &Form2::CircleCount;
constexpr auto triangle = &Form2::TriangleCount;
constexpr Answer answers[] = {
    {"Option1", 1, square},   {"Option2", 1, circle},   {"Option3", 1, triangle},
    {"Option4", 2, square},   {"Option5", 2, circle},   {"Option6", 2, triangle},
    {"Option7", 3, square},   {"Option8", 3, circle},   {"Option9", 3, triangle},
    {"Option10", 4, square},  {"Option11", 4, circle},  {"Option12", 4, triangle},
    {"Option13", 6, square},  {"Option14", 6, circle},  {"Option15", 6, triangle},
    {"Option16", 7, square},  {"Option17", 7, circle},  {"Option18", 7, triangle},
    {"Option19", 8, square},  {"Option20", 8, circle},  {"Option21", 8, triangle},
    {"Option22", 9, square},  {"Option23", 9, circle},  {"Option24", 9, triangle},
    {"Option25", 10, square}, {"Option26", 10, circle}, {"Option27", 10, triangle},
    {"Option28", 5, square},  {"Option29", 5, circle},  {"Option30", 5, triangle},
};
// clang-format on

constexpr forms::FormLayout formLayout{"Form2", "Testez-vous:", 12555, 11520, 3, back, controls};

} // namespace

// Expands answers into one binding per row at compile time: I = 0 gives "Option1" with
// Option_Click<1>, I = 29 gives "Option30" with Option_Click<30>.
template <std::size_t... I>
Form2::Form2(std::index_sequence<I...>)
    : FormOf(formLayout, {{forms::formItself, forms::Event::Load, &Form2::Form_Load},
                          {"Command1", forms::Event::Click, &Form2::Command1_Click},
                          {answers[I].option, forms::Event::Click, &Form2::Option_Click<int(I) + 1>}...})
{
}

// Delegates with the indexes 0 to 29, so a row added to answers gets its handler without a change
// here.
Form2::Form2() : Form2(std::make_index_sequence<std::size(answers)>{}) {}

// Runs when the form is loaded, ahead of any answer. countedIn_ starts all null from its
// initialiser, which matches tallies of zero.
void Form2::Form_Load()
{
    SquareCount = 0;
    CircleCount = 0;
    TriangleCount = 0;
}

// Makes the option the one answer counted for its question. With a circle chosen for question 3
// (Option8), a click on Option9 raises TriangleCount and then lowers CircleCount, so the tallies
// still add up to the number of questions answered. option must lie in 1 to 30.
void Form2::count(int option)
{
    const Answer &answer = answers[option - 1];
    // A click that leaves the option unchosen must not move the count.
    if (Value(answer.option) != forms::True)
        return;
    // A reference to the slot itself, so that the assignment at the end updates countedIn_ and not
    // a copy.
    forms::Integer *&counted = countedIn_[std::size_t(answer.question - 1)];
    forms::Integer &raised = this->*answer.tally;
    // Raise first: an overflow then leaves every tally and the counted answer as they were.
    raised.increment();
    // Null means this is the question's first answer, with nothing to take back. Otherwise the old
    // tally holds at least this one answer, so it cannot drop below zero.
    if (counted)
        counted->decrement();
    counted = &raised;
}

void Form2::Command1_Click()
{
    // The verdict is settled before any form changes; a shared lead goes to squares before
    // circles, and to circles before triangles.
    const bool squaresLead = SquareCount >= CircleCount;
    // The larger of the first two tallies. With 2 squares, 4 circles and 4 triangles it is 4, and
    // triangles do not win because 4 < 4 is false; circles take the verdict.
    const std::int16_t lead = squaresLead ? SquareCount : CircleCount;
    const bool trianglesWin = lead < TriangleCount;

    forms::instance<Form2>().setVisible(false);
    // With nothing answered all tallies are 0, so squaresLead holds and Form3 opens.
    if (trianglesWin)
        forms::instance<Form5>().setVisible(true);
    else if (squaresLead)
        forms::instance<Form3>().setVisible(true);
    else
        forms::instance<Form4>().setVisible(true);
}

} // namespace tallyquiz
