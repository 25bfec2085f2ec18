#pragma once

// Each program's title form, Form1, written by hand in plain Qt with no forms run time: the same
// caption, client size, picture, credit line in its font and button, at the same places. It is
// the floor that bench/run holds the programs' start-up and memory against.

#include <memory>

class QString;
class QWidget;

namespace bench {

// Shows the window of Form1 of "wordquiz" or "tallyquiz"; nullptr for any other name.
std::unique_ptr<QWidget> showHandwrittenTitleForm(const QString &program);

} // namespace bench
