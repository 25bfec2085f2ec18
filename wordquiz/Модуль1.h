#pragma once

#include "forms/integer.h"

// The one module of the quiz. Its namespace is kept to one line: clang-format 14 cannot write the
// closing comment of a namespace whose name is not ASCII.
namespace wordquiz::Модуль1 {
inline forms::Integer CorrectCount; // the number of questions whose right option is the chosen one
}
