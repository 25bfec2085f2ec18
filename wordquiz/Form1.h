#pragma once

#include "forms/form.h"

namespace wordquiz {

// The title form and the startup form.
class Form1 final : public forms::FormOf<Form1> {
public:
    Form1();

private:
    void Form_Load();
    void Command1_Click();
};

} // namespace wordquiz
