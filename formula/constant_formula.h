#pragma once

#include <cstddef>
#include <string_view>

#include "error_code.h"
#include "real.h"

namespace tremolas {

// A constant read through the formula language: a number or a formula with
// no variables ("0", "2*pi", "-pi/2", "ln(2)").
struct ConstantReading {
  Real value = 0;
  ErrorCode code = error::kNone;  // 0 when the text was accepted
  std::size_t faultAt = 0;        // where a rejected text's fault was found
};

// Reads and evaluates `text`. A letter x, y, u or v is refused as a misspelt
// function name, as any other unknown name is; a value that only a guard of
// the evaluation gives ("1/0", "ln(0)", "sqrt(-1)") is refused as a wrong
// number, since no constant has it.
[[nodiscard]] ConstantReading ReadConstantFormula(std::string_view text);

}  // namespace tremolas
