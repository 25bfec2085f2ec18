#pragma once

namespace wordquiz {

// Whether the right option of one question is its chosen one. A changed answer takes the point
// back, so CorrectCount stays the number of right answers however often the pupil changes them.
class Score {
public:
    // The right option became the chosen one: one more right answer.
    void rightChosen();
    // Another option became the chosen one: if the right one was chosen, one right answer less.
    void otherChosen();

private:
    bool counted_ = false;
};

} // namespace wordquiz
