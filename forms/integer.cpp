/*
 * Steps a 16-bit counter by one, testing the limit before the store, so 32767 or -32768 survives
 * the throw.
 */
#include "integer.h"

#include "errors.h"

#include <limits>

namespace forms {

void Integer::increment()
{
    if (value_ == std::numeric_limits<std::int16_t>::max())
        throw RuntimeError(ErrorNumber::Overflow);
    ++value_;
}

void Integer::decrement()
{
    if (value_ == std::numeric_limits<std::int16_t>::min())
        throw RuntimeError(ErrorNumber::Overflow);
    --value_;
}

} // namespace forms
