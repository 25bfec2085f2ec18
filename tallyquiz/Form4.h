#pragma once

#include "forms/form.h"

namespace tallyquiz {

// The verdict for a majority of circles; "Выход" ends the program.
class Form4 final : public forms::FormOf<Form4> {
public:
    Form4();

private:
    void Command1_Click();
};

} // namespace tallyquiz
