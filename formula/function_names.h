#pragma once

#include <array>
#include <string_view>

#include "formula/operation.h"

namespace tremolas {

// One name a function may be typed with, and its operation, whose code
// ("A".."R") it becomes in the normalised formula.
struct FunctionEntry {
  std::string_view name;  // upper case, at most 7 letters
  Operation operation;
};

constexpr std::size_t kFunctionNameCount = 39;

// The names in the order they are searched.
const std::array<FunctionEntry, kFunctionNameCount>& FunctionNameTable();

// The code of an upper-case name, or '?' when the table has no such name.
char LookUpFunctionCode(std::string_view upperCaseName);

// True for the one-letter codes of the normalised formula ("A".."Z").
constexpr bool IsFunctionCode(char c) { return c >= 'A' && c <= 'Z'; }

}  // namespace tremolas
