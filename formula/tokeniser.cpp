#include "tokeniser.h"

#include <numbers>

#include "decimal_text.h"
#include "function_names.h"
#include "slot_table.h"

namespace tremolas {
namespace {

constexpr char kNoElement = '?';

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsOpeningBracket(char c) { return c == '(' || c == '[' || c == '{'; }
bool IsClosingBracket(char c) { return c == ')' || c == ']' || c == '}'; }
char ToUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
char ToLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// The scan's state: what the next step appends, the constants made so far
// and the bracket depth.
class Tokeniser {
 public:
  Tokeniser(std::string_view text, FormulaVariables variables) : text_(text), variables_(variables) {}

  TokenisedFormula Run() {
    for (std::size_t i = 0; i < text_.size() && result_.code == error::kNone; ++i) {
      const std::size_t start = i;
      result_.faultAt = start;
      const bool append = Step(i);
      if (result_.code != error::kNone) break;
      if (result_.constants.size() > SlotTable::kMaxConstants) {
        result_.code = error::kTooManyConstants;
        break;
      }
      if (append) {
        result_.normalised += last_;
        result_.sources.push_back(start);
      }
    }
    if (result_.code == error::kNone) {
      result_.faultAt = text_.size();
      if (depth_ > 0) {
        result_.code = error::kUnclosedBrackets;
      } else if (result_.normalised.empty()) {
        result_.code = error::kNothingSignificant;
      }
    }
    if (result_.code != error::kNone) {
      result_.normalised.clear();
      result_.constants.clear();
      result_.sources.clear();
    }
    return result_;
  }

 private:
  // Handles the character at `i` (and any it consumes, moving `i` to the
  // last one); returns whether the last element is appended.
  bool Step(std::size_t& i) {
    const char c = text_[i];
    if (IsOpeningBracket(c)) {
      last_ = '(';
      ++depth_;
    } else if (IsClosingBracket(c)) {
      last_ = ')';
      if (--depth_ < 0) result_.code = error::kStrayClosingBracket;
    } else if (c == '-' || c == '_') {
      last_ = '-';
    } else if (c == '+' || c == '/' || c == '^') {
      last_ = c;
    } else if (c == ' ' || c == '*') {
      return false;
    } else if (const char argument = ArgumentOf(c); argument != kNoElement) {
      last_ = argument;
    } else if (IsDigit(c)) {
      return Number(i);
    } else if (c == 'p' || c == 'P') {
      return Pi(i);
    } else if (IsLetter(c)) {
      const FunctionNameReading name = ReadFunctionName(text_, i);
      if (name.code == kNoElement) {
        result_.code = error::kBadFunctionName;
      } else {
        last_ = name.code;
        i = name.position;
      }
    } else {
      result_.code = error::kBadFormulaCharacter;
    }
    return true;
  }

  // The argument ("x" or "y") a variable's letter stands for, or
  // kNoElement when `c` names no variable of the formula.
  char ArgumentOf(char c) const {
    const char lower = ToLower(c);
    switch (variables_) {
      case FormulaVariables::kXY: return (lower == 'x' || lower == 'y') ? lower : kNoElement;
      case FormulaVariables::kUV: return lower == 'u' ? 'x' : lower == 'v' ? 'y' : kNoElement;
      case FormulaVariables::kNone: break;
    }
    return kNoElement;
  }

  bool LastIsNewestConstant() const { return !result_.constants.empty() && last_ == NewestConstantLetter(); }
  char NewestConstantLetter() const { return static_cast<char>('a' + result_.constants.size() - 1); }

  // A number next to the newest constant (with only spaces or "*" between)
  // is multiplied into it; otherwise it opens a new constant.
  bool Number(std::size_t& i) {
    const FormulaNumberReading number = ReadFormulaNumber(text_, i);
    if (!number.value) {
      result_.code = error::kBadFormulaNumber;
      return false;
    }
    i = number.last;
    if (LastIsNewestConstant()) {
      result_.constants.back() *= *number.value;
      // A digit, point or space: no slot letter, so a further number or
      // "pi" opens a constant of its own.
      last_ = text_[i];
      return false;
    }
    return NewConstant(*number.value);
  }

  bool Pi(std::size_t& i) {
    if (i + 1 >= text_.size() || (text_[i + 1] != 'i' && text_[i + 1] != 'I')) {
      result_.code = error::kPiMisspelt;
      return false;
    }
    ++i;
    if (LastIsNewestConstant()) {
      result_.constants.back() *= std::numbers::pi_v<Real>;
      return false;
    }
    return NewConstant(std::numbers::pi_v<Real>);
  }

  bool NewConstant(Real value) {
    result_.constants.push_back(value);
    last_ = NewestConstantLetter();
    return true;
  }

  std::string_view text_;
  FormulaVariables variables_;
  TokenisedFormula result_;
  char last_ = kNoElement;
  int depth_ = 0;
};

}  // namespace

TokenisedFormula TokeniseFormula(std::string_view text, FormulaVariables variables) {
  return Tokeniser(text, variables).Run();
}

FunctionNameReading ReadFunctionName(std::string_view text, std::size_t position) {
  constexpr FunctionNameReading kFailed{kNoElement, 0};
  std::string name(1, ToUpper(text[position]));
  bool spaceSeen = false;
  for (std::size_t i = position + 1; i < text.size(); ++i) {
    const char c = text[i];
    if (IsLetter(c)) {
      if (spaceSeen) return kFailed;
      name += ToUpper(c);
    } else if (c == ' ') {
      spaceSeen = true;
    } else if (IsOpeningBracket(c)) {
      const char code = LookUpFunctionCode(name);
      if (code == kNoElement) return kFailed;
      return {code, i - 1};
    } else {
      return kFailed;
    }
  }
  return kFailed;
}

FormulaNumberReading ReadFormulaNumber(std::string_view text, std::size_t position) {
  struct Group {
    std::size_t first;
    std::size_t last;
  };
  std::vector<Group> groups{{position, position}};
  std::size_t last = position;
  bool spaceSeen = false;
  for (std::size_t i = position + 1; i < text.size(); ++i) {
    const char c = text[i];
    if (IsDigit(c) || c == '.') {
      if (spaceSeen) groups.push_back({i, i});
      spaceSeen = false;
      groups.back().last = i;
    } else if (c == ' ') {
      spaceSeen = true;
    } else {
      break;
    }
    last = i;
  }
  // The value is the first group times the value of the rest, so the
  // product is formed from the last group backwards.
  Real value = 1;
  for (auto group = groups.rbegin(); group != groups.rend(); ++group) {
    const std::optional<Real> groupValue = ParseDecimalText(text.substr(group->first, group->last - group->first + 1));
    if (!groupValue) return {std::nullopt, last};
    value = group == groups.rbegin() ? *groupValue : *groupValue * value;
  }
  return {value, last};
}

}  // namespace tremolas
