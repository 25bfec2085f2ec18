#pragma once

#include "forms/form.h"

namespace tallyquiz {

// The verdict for a majority of triangles; "Выход" ends the program.
class Form5 final : public forms::FormOf<Form5> {
public:
    Form5();

private:
    void Command1_Click();
};

} // namespace tallyquiz
