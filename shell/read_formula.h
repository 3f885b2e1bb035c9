#pragma once

#include <string_view>

#include "formula/error_code.h"
#include "shell/program_state.h"

namespace tremolas {

// The longest formula the data-entry field takes, in characters.
constexpr std::size_t kFormulaFieldLength = 254;

// The formula step of confirming the data-entry dialog: keeps the typed
// text (cut to the field's length) as formulaText, even when it is then
// rejected; an accepted formula replaces the one in force and sets
// formulaChanged. Returns 0 or the code of the fault.
[[nodiscard]] ErrorCode ReadFormula(ProgramState& state, std::string_view typed);

}  // namespace tremolas
