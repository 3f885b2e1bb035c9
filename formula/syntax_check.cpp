/*
 * Judges a normalised formula in one pass from left to right, each character by the one before it;
 * only after "^" does it look ahead, past the whole exponent. The first refusal gives the fault's
 * position, and the plain check passes when there is none. Bracket balance is not tested: "(x"
 * passes. The operand and factor searches need a start index inside the text.
 */
#include "syntax_check.h"

#include "function_names.h"

namespace tremolas {
namespace {

bool IsSign(char c) { return c == '+' || c == '-'; }

// What may not follow an operator that needs an operand after it.
bool CannotStartOperand(char c) { return c == ')' || IsSign(c) || c == '/' || c == '^'; }

std::size_t ClosingBracket(std::string_view text, std::size_t open) {
  int depth = 0;
  for (std::size_t i = open; i < text.size(); ++i) {
    if (text[i] == '(') ++depth;
    if (text[i] == ')' && --depth == 0) return i;
  }
  return text.size() - 1;
}

}  // namespace

std::size_t OperandEnd(std::string_view text, std::size_t i) {
  if (text[i] == '(') return ClosingBracket(text, i);
  if (IsFunctionCode(text[i])) {
    if (i + 1 >= text.size()) return text.size() - 1;
    return ClosingBracket(text, i + 1);
  }
  return i;
}

std::size_t FactorEnd(std::string_view text, std::size_t i) {
  const std::size_t j = OperandEnd(text, i);
  if (j + 1 >= text.size() || text[j + 1] != '^') return j;
  if (j + 2 >= text.size()) return text.size() - 1;
  return OperandEnd(text, j + 2);
}

namespace {

// Whether the character at `i` may follow the one before it.
bool MayFollow(std::string_view normalised, std::size_t i, char previous) {
  const char current = normalised[i];
  if (IsFunctionCode(previous)) return current == '(';
  if (previous == '(') return !(current == ')' || current == '/' || current == '^');
  if (IsSign(previous) || previous == '/') return !CannotStartOperand(current);
  if (previous == '^') {
    if (CannotStartOperand(current)) return false;
    // A power may be neither the base nor the exponent of another power.
    const std::size_t j = OperandEnd(normalised, i);
    // In "x^y^a" the exponent y ends at index 2 and "^" follows, so the fault is reported at 2,
    // not at the second "^".
    return !(j + 1 < normalised.size() && normalised[j + 1] == '^');
  }
  // After a slot letter or ")" anything may follow, so "xy" and "x(" pass.
  return true;
}

}  // namespace

bool CheckFormulaSyntax(std::string_view normalised) { return !FirstSyntaxFault(normalised); }

std::optional<std::size_t> FirstSyntaxFault(std::string_view normalised) {
  if (normalised.empty()) return 0;
  // This start lets a sign lead: "-x" passes, while "/x" fails at 0.
  char previous = '(';
  for (std::size_t i = 0; i < normalised.size(); ++i) {
    if (!MayFollow(normalised, i, previous)) return i;
    previous = normalised[i];
  }
  if (previous == '(' || IsSign(previous) || previous == '/' || previous == '^' || IsFunctionCode(previous)) {
    return normalised.size();
  }
  return std::nullopt;
}

}  // namespace tremolas
