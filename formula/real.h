#pragma once

#include <cmath>

namespace tremolas {

// Every real of the program is the 80-bit extended type.
using Real = long double;

// A real becomes an integer by rounding to the nearest, halves to even
// (the default rounding mode; rint, unlike nearbyint, need not save the
// floating-point environment).
inline Real RoundHalfEven(Real v) { return std::rint(v); }

// Whether v is a whole number. Rounding in the current mode needs no change
// of the x87 control word, which truncation does at many times the cost.
inline bool IsWhole(Real v) { return v == RoundHalfEven(v); }

}  // namespace tremolas
