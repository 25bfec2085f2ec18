/*
 * Declares the second question's form, which keeps a score object separate from the first
 * question's.
 */
#pragma once

#include "Score.h"

#include "forms/form.h"

namespace wordquiz {

// Question 2.
class Form3 final : public forms::FormOf<Form3> {
public:
    Form3();

private:
    void Command1_Click();
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();

    Score score_;
};

} // namespace wordquiz
