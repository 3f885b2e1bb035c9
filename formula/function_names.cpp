#include "function_names.h"

namespace tremolas {

const std::array<FunctionEntry, kFunctionNameCount>& FunctionNameTable() {
  static constexpr std::array<FunctionEntry, kFunctionNameCount> kTable{{
      {"COS", 'A'},     {"SIN", 'B'},     {"SEN", 'B'},     {"EXP", 'C'},    {"SQR", 'D'},
      {"SQRT", 'E'},    {"LN", 'F'},      {"LOG", 'F'},     {"TG", 'G'},     {"TAN", 'G'},
      {"SH", 'H'},      {"SINH", 'H'},    {"CH", 'I'},      {"COSH", 'I'},   {"TH", 'J'},
      {"TANH", 'J'},    {"ARCSEN", 'K'},  {"ASEN", 'K'},    {"ARCSIN", 'K'}, {"ASIN", 'K'},
      {"ARCCOS", 'L'},  {"ACOS", 'L'},    {"ARCOS", 'L'},   {"ARCTG", 'M'},  {"ARCTAN", 'M'},
      {"ATAN", 'M'},    {"ABS", 'N'},     {"COTG", 'O'},    {"COTAN", 'O'},  {"COT", 'O'},
      {"ARGCH", 'P'},   {"ACOSH", 'P'},   {"ARCCOSH", 'P'}, {"ARCTANH", 'Q'}, {"ARGTH", 'Q'},
      {"ATANH", 'Q'},   {"ARCSINH", 'R'}, {"ASINH", 'R'},   {"ARGSH", 'R'},
  }};
  return kTable;
}

char LookUpFunctionCode(std::string_view upperCaseName) {
  for (const FunctionEntry& entry : FunctionNameTable()) {
    if (entry.name == upperCaseName) return entry.code;
  }
  return '?';
}

}  // namespace tremolas
