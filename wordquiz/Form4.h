/*
 * Declares a question form whose click handlers feed score_, which remembers whether its point is
 * counted.
 */
#pragma once

#include "Score.h"

#include "forms/form.h"

namespace wordquiz {

// Question 3.
class Form4 final : public forms::FormOf<Form4> {
public:
    Form4();

private:
    void Command1_Click();
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();

    Score score_;
};

} // namespace wordquiz
