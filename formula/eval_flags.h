#pragma once

#include <cstdint>

namespace tremolas {

// A guard of the evaluation. The x87 program writes the negative root's
// code as a number, so the codes are fixed.
enum class EvalError : std::int16_t {
  kNone = 0,
  kOverflow = 1,      // exp, sinh, cosh, quotient, tan and cot poles, range
  kNegativeRoot = 3,  // square root of a negative number
  kOutOfDomain = 5,   // ln, arcsin, arccos, arcosh, artanh
};

// What the guards of one evaluation reported.
struct EvalFlags {
  EvalError evalError = EvalError::kNone;  // the last guard that fired
  bool overflowed = false;                 // an overflow guard fired somewhere in the evaluation

  void Raise(EvalError error) {
    evalError = error;
    if (error == EvalError::kOverflow) overflowed = true;
  }
  bool operator==(const EvalFlags&) const = default;
};

}  // namespace tremolas
