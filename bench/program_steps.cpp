/*
 * Holds the one running program for the benchmarks and presses its buttons by form and control
 * name.
 */
#include "program_steps.h"

#include "forms/form.h"

#include <QAbstractButton>

namespace bench {

std::unique_ptr<forms::Program> &program()
{
    static std::unique_ptr<forms::Program> run;
    return run;
}

void stopProgram()
{
    program().reset();
}

// A missing form or button is skipped silently; the harness then reports the expected window as
// never painted.
void press(const QString &form, const QString &control)
{
    forms::Form *found = forms::Program::current().find(form);
    if (auto *button = found ? qobject_cast<QAbstractButton *>(found->control(control)) : nullptr)
        button->click();
}

} // namespace bench
