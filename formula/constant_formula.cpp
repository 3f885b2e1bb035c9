/*
 * Reads a text that may hold no variable, evaluates it once at an arbitrary point, and turns a
 * fault of either step into an error code.
 */
#include "constant_formula.h"

#include "formula.h"

namespace tremolas {

ConstantReading ReadConstantFormula(std::string_view text) {
  Formula formula;
  if (const ErrorCode code = formula.Read(text, FormulaVariables::kNone); code != error::kNone) {
    return {0, code, formula.lastFaultAt()};
  }
  const Real value = formula.EvalSurface(0, 0);
  if (formula.lastFlags().evalError != EvalError::kNone || formula.lastFlags().overflowed) {
    return {0, error::kBadFieldNumber, 0};
  }
  return {value, error::kNone, 0};
}

}  // namespace tremolas
