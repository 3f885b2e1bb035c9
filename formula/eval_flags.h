#pragma once

#include <cstdint>

namespace tremolas {

// What the guards of one evaluation reported.
struct EvalFlags {
  static constexpr std::int16_t kOverflow = 1;      // exp, sinh, cosh, quotient, tan and cot poles, range
  static constexpr std::int16_t kNegativeRoot = 3;  // square root of a negative number
  static constexpr std::int16_t kOutOfDomain = 5;   // ln, arcsin, arccos, arcosh, artanh

  std::int16_t evalError = 0;  // the last guard that fired, 0 for none
  bool overflowed = false;     // an overflow guard fired somewhere in the evaluation

  void Raise(std::int16_t kind) {
    evalError = kind;
    if (kind == kOverflow) overflowed = true;
  }
  bool operator==(const EvalFlags&) const = default;
};

}  // namespace tremolas
