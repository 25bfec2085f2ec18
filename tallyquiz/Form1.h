#pragma once

#include "forms/form.h"

namespace tallyquiz {

// The title form: the photograph, the credit line and "ДАЛЕЕ" to the questionnaire.
class Form1 final : public forms::FormOf<Form1> {
public:
    Form1();

private:
    void Command1_Click();
};

} // namespace tallyquiz
