/*
 * Declares a question form whose option handlers report to score_, while Command1_Click handles
 * only the move onward.
 */
#pragma once

#include "Score.h"

#include "forms/form.h"

namespace wordquiz {

// Question 5.
class Form6 final : public forms::FormOf<Form6> {
public:
    Form6();

private:
    void Command1_Click();
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();

    Score score_;
};

} // namespace wordquiz
