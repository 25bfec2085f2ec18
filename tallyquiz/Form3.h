#pragma once

#include "forms/form.h"

namespace tallyquiz {

// The verdict for a majority of squares; "Выход" ends the program.
class Form3 final : public forms::FormOf<Form3> {
public:
    Form3();

private:
    void Command1_Click();
};

} // namespace tallyquiz
