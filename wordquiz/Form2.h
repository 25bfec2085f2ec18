/*
 * Declares the first question's form, whose option handlers all report to one score object.
 */
#pragma once

#include "Score.h"

#include "forms/form.h"

namespace wordquiz {

// Question 1.
class Form2 final : public forms::FormOf<Form2> {
public:
    Form2();

private:
    void Command1_Click();
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();

    Score score_;
};

} // namespace wordquiz
