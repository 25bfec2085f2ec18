#pragma once

// What the benchmark programs share. Each is run by bench/run, once per sample, and prints one
// "label value" line per figure it measures:
//
//   bench-X startup      shows the startup form and exits at its first paint
//   bench-X startmemory  the same; the peak resident memory in KiB once that paint is done
//   bench-X transitions  presses through a whole run; milliseconds from each press to the first
//                        paint of what it opens
//   bench-X memory       a whole run, every form loaded; the peak resident memory in KiB
//
// bench-bare does the same with plain windows of the given client size, bench-handwritten the
// start-up modes with each program's title form written by hand.

#include <QString>

#include <functional>
#include <vector>

namespace bench {

struct Step {
    QString label;
    std::function<void()> press; // presses the button that moves on
    QString opens;               // objectName of the window it opens
};

struct Run {
    std::function<void()> start;                 // creates, loads and shows the startup form
    QString startupForm;                         // its objectName
    std::function<std::vector<Step>(int)> steps; // the presses of one whole run; sample number given
    std::function<void()> stop;                  // releases what start made, before the application goes
};

int main(int argc, char *argv[], const Run &run);

} // namespace bench
