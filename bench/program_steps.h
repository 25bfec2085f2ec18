#pragma once

// Driving a program of the forms run time from a benchmark.

#include "forms/program.h"

#include <QString>

#include <memory>

namespace bench {

// The run being measured; released by stopProgram() while the application still exists.
std::unique_ptr<forms::Program> &program();
void stopProgram();

// Starts a run of the program whose startup form is F.
template <class F> void startProgram()
{
    program() = std::make_unique<forms::Program>(QStringLiteral("bench"));
    program()->start<F>();
}

// Presses a button of a form of the running program, as a click would.
void press(const QString &form, const QString &control);

} // namespace bench
