#pragma once

#include "forms/form.h"
#include "forms/integer.h"

#include <array>
#include <cstddef>
#include <utility>

namespace tallyquiz {

// The questionnaire: ten questions, each answered by an option left of a square, a circle or a
// triangle, and "РЕЗУЛЬТАТ", which opens the verdict of the largest tally.
class Form2 final : public forms::FormOf<Form2> {
public:
    Form2();

    forms::Integer SquareCount;
    forms::Integer CircleCount;
    forms::Integer TriangleCount;

private:
    template <std::size_t... I> explicit Form2(std::index_sequence<I...>);

    void Form_Load();
    void Command1_Click();
    // One handler per option, all alike: N is the option's number.
    template <int N> void Option_Click() { count(N); }
    void count(int option);

    // The tally each question counts in now; a question without an answer counts in none.
    std::array<forms::Integer *, 10> countedIn_{};
};

} // namespace tallyquiz
