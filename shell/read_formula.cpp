#include "shell/read_formula.h"

namespace tremolas {
namespace {

// The prefix of UTF-8 `text` with at most `limit` characters.
std::string_view CutToCharacters(std::string_view text, std::size_t limit) {
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool startsCharacter = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
    if (startsCharacter && characters++ == limit) return text.substr(0, i);
  }
  return text;
}

}  // namespace

ErrorCode ReadFormula(ProgramState& state, std::string_view typed) {
  state.formulaText = std::string(CutToCharacters(typed, kFormulaFieldLength));
  const ErrorCode code = state.formula.Read(state.formulaText);
  if (code == error::kNone) state.formulaChanged = true;
  return code;
}

}  // namespace tremolas
