/*
 * Translates typed function names into the one-letter codes of the normalised formula. Several
 * spellings share an operation, so SIN and SEN come out as the same letter and the later stages
 * need not tell them apart.
 */
#include "function_names.h"

namespace tremolas {

const std::array<FunctionEntry, kFunctionNameCount>& FunctionNameTable() {
  // Static storage keeps the returned reference valid after the call. With fewer entries than
  // kFunctionNameCount the rest would be filled with empty names, so the count must change along
  // with the list.
  static constexpr std::array<FunctionEntry, kFunctionNameCount> kTable{{
      {"COS", Operation::kCos},        {"SIN", Operation::kSin},       {"SEN", Operation::kSin},
      {"EXP", Operation::kExp},        {"SQR", Operation::kSquare},    {"SQRT", Operation::kSqrt},
      {"LN", Operation::kLn},          {"LOG", Operation::kLn},        {"TG", Operation::kTan},
      {"TAN", Operation::kTan},        {"SH", Operation::kSinh},       {"SINH", Operation::kSinh},
      {"CH", Operation::kCosh},        {"COSH", Operation::kCosh},     {"TH", Operation::kTanh},
      {"TANH", Operation::kTanh},      {"ARCSEN", Operation::kArcsin}, {"ASEN", Operation::kArcsin},
      {"ARCSIN", Operation::kArcsin},  {"ASIN", Operation::kArcsin},   {"ARCCOS", Operation::kArccos},
      {"ACOS", Operation::kArccos},    {"ARCOS", Operation::kArccos},  {"ARCTG", Operation::kArctan},
      {"ARCTAN", Operation::kArctan},  {"ATAN", Operation::kArctan},   {"ABS", Operation::kAbs},
      {"COTG", Operation::kCot},       {"COTAN", Operation::kCot},     {"COT", Operation::kCot},
      {"ARGCH", Operation::kArcosh},   {"ACOSH", Operation::kArcosh},  {"ARCCOSH", Operation::kArcosh},
      {"ARCTANH", Operation::kArtanh}, {"ARGTH", Operation::kArtanh},  {"ATANH", Operation::kArtanh},
      {"ARCSINH", Operation::kArsinh}, {"ASINH", Operation::kArsinh},  {"ARGSH", Operation::kArsinh},
  }};
  return kTable;
}

char LookUpFunctionCode(std::string_view upperCaseName) {
  for (const FunctionEntry& entry : FunctionNameTable()) {
    // The whole name must match, case included: "SQR" finds the square and never the root "SQRT".
    if (entry.name == upperCaseName) return CodeOf(entry.operation);
  }
  // This lies outside 'A' to 'Z', so IsFunctionCode is false for it.
  return '?';
}

}  // namespace tremolas
