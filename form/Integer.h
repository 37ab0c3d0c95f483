#pragma once

#include <cstdint>
#include <string>

namespace form {

// The form's variables are 16-bit signed integers with 16-bit arithmetic.
using Integer = std::int16_t;

// A flag holds -1 for true and 0 for false.
inline constexpr Integer flagTrue = -1;
inline constexpr Integer flagFalse = 0;

// Brings a result worked in wider arithmetic back into 16 bits.
constexpr Integer integer(int value) {
    return static_cast<Integer>(value);
}

// A real stored into an integer is rounded to the nearest, a half to the even neighbour.
Integer roundHalfEven(double value);

// A number as a read-out shows it: its digits, a leading minus when negative, no blank.
inline std::string readOut(Integer value) {
    return std::to_string(value);
}

} // namespace form
