#include "Score.h"

#include "Модуль1.h"

namespace wordquiz {

void Score::rightChosen()
{
    // On overflow the increment raises before the answer counts as given.
    Модуль1::CorrectCount.increment();
    counted_ = true;
}

void Score::otherChosen()
{
    if (!counted_)
        return;
    Модуль1::CorrectCount.decrement();
    counted_ = false;
}

} // namespace wordquiz
