#pragma once

#include <cstdint>

namespace tremolas {

// The names a formula's variables are typed with. Either pair becomes the
// same two arguments, "x" and "y" of the normalised formula, so the parsed
// and compiled forms do not depend on it; a letter that is not a variable
// of the formula is read as the start of a function name, and so refused
// as a misspelt one.
enum class FormulaVariables : std::uint8_t {
  kXY,    // a graph's f(x, y)
  kUV,    // a parametric surface's x(u, v), y(u, v) and z(u, v)
  kNone,  // a constant, such as an interval's end: "2*pi", "-pi/2"
};

}  // namespace tremolas
