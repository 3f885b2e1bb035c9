#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace tremolas {

// Positions are 0-based indices into a normalised formula.

// The end of the operand that starts at `i`: the closing bracket of a group
// or of a function's argument, or `i` itself for a letter or an operator.
// The last position when the text ends before the bracket closes.
std::size_t OperandEnd(std::string_view text, std::size_t i);

// The end of the factor that starts at `i`: its operand, or the exponent's
// end when the operand is raised to a power.
std::size_t FactorEnd(std::string_view text, std::size_t i);

// Tests every pair of adjacent characters of a normalised formula (as if
// "(" stood before it) and its last character. «x^y^a», «x/-y», «+-x», «()»,
// «x+» and «B()» are refused; «(x^y)^a» and «x^(-a)» pass.
[[nodiscard]] bool CheckFormulaSyntax(std::string_view normalised);

// Where that check fails: the position of the first character that may not
// follow the one before it, or the text's length when its last character
// may not end it; none for a text that passes.
[[nodiscard]] std::optional<std::size_t> FirstSyntaxFault(std::string_view normalised);

}  // namespace tremolas
