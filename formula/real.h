#pragma once

#include <cmath>
#include <cstdint>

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

// A real rounded as above straight into an integer: one fistp in the current
// rounding mode, where a cast would switch the x87 control word to truncate
// and back. A value beyond the 64-bit range gives the lowest one.
inline std::int64_t RoundToInteger(Real v) {
#if defined(__x86_64__) || defined(__i386__)
  std::int64_t result;
  asm("fistpll %0" : "=m"(result) : "t"(v) : "st");
  return result;
#else
  return std::llrint(v);
#endif
}

}  // namespace tremolas
