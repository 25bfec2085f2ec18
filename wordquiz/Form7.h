/*
 * Declares the last question form, whose Command1_Click shows the total and ends the run.
 */
#pragma once

#include "Score.h"

#include "forms/form.h"

namespace wordquiz {

// Question 6.
class Form7 final : public forms::FormOf<Form7> {
public:
    Form7();

private:
    void Command1_Click();
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();

    Score score_;
};

} // namespace wordquiz
