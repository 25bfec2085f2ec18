#pragma once

// The two value types the handlers compute with: 16-bit truth values and 16-bit counters.

#include <cstdint>

namespace forms {

using Boolean = std::int16_t;
inline constexpr Boolean True = -1;
inline constexpr Boolean False = 0;

// A 16-bit signed counter. Stepping past either end stores nothing and raises the overflow error.
class Integer {
public:
    constexpr Integer() = default;
    constexpr Integer(std::int16_t value) : value_(value) {}

    constexpr operator std::int16_t() const { return value_; }

    void increment();
    void decrement();

private:
    std::int16_t value_ = 0;
};

} // namespace forms
