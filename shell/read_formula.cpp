/*
 * Stores the cut text before parsing it and only raises formulaChanged, never clears it; clearing
 * is the caller's part.
 */
#include "shell/read_formula.h"

#include "shell/text_prefix.h"

namespace tremolas {

ErrorCode ReadFormula(ProgramState& state, std::string_view typed) {
  state.formulaText = std::string(CharacterPrefix(typed, kFormulaFieldLength));
  const ErrorCode code = state.formula.Read(state.formulaText);
  if (code == error::kNone) state.formulaChanged = true;
  return code;
}

}  // namespace tremolas
