#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "error_code.h"
#include "formula_variables.h"
#include "real.h"

namespace tremolas {

// A typed formula rewritten over a small alphabet: constants become the
// slot letters "a".."v" (their values in `constants`, in slot order),
// function names their codes "A".."R", every bracket a parenthesis; "*" and
// spaces are dropped. `code` is 0 when the text was accepted.
struct TokenisedFormula {
  std::string normalised;
  std::vector<Real> constants;
  ErrorCode code = error::kNone;
  // For each character of `normalised`, where its element starts in the text.
  std::vector<std::size_t> sources;
  // Where in the text a rejected formula's fault was found (its length when
  // the text ended too soon).
  std::size_t faultAt = 0;
};

// Normalises a typed formula whose variables are named as `variables` says.
// The constants are collected apart, so the slots of the formula in force
// are not touched.
[[nodiscard]] TokenisedFormula TokeniseFormula(std::string_view text,
                                               FormulaVariables variables = FormulaVariables::kXY);

// Where a function name that starts at `position` ends.
struct FunctionNameReading {
  char code;             // the function code, or '?' when the name fails
  std::size_t position;  // on success, the character before the bracket
};

// Reads the name whose first letter is at `position`: letters, then optional
// spaces, then "(", "[" or "{". «sin x», «sinx» and «e^x» fail.
[[nodiscard]] FunctionNameReading ReadFunctionName(std::string_view text, std::size_t position);

// A number read from a formula: digit groups separated by spaces, whose
// value is the product of the groups («2 3» is 6).
struct FormulaNumberReading {
  std::optional<Real> value;  // empty when a group is not a valid number
  std::size_t last;           // the number's last character (digit, point or space)
};

// Reads the number whose first digit is at `position`.
[[nodiscard]] FormulaNumberReading ReadFormulaNumber(std::string_view text, std::size_t position);

}  // namespace tremolas
