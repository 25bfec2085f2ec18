/*
 * Declares a question form that keeps its own score_, so changing an answer here affects only this
 * question's point.
 */
#pragma once

#include "Score.h"

#include "forms/form.h"

namespace wordquiz {

// Question 4.
class Form5 final : public forms::FormOf<Form5> {
public:
    Form5();

private:
    void Command1_Click();
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();

    Score score_;
};

} // namespace wordquiz
