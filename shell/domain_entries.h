#pragma once

#include <string>

#include "formula/error_code.h"
#include "shell/program_state.h"

namespace tremolas {

// The texts of the dialog's numeric fields as typed.
struct DomainFieldTexts {
  std::string centreX;
  std::string centreY;
  std::string sideX;
  std::string sideY;
  std::string viewpointX;
  std::string viewpointY;
  std::string viewpointZ;
};

// The numbers step of confirming the data-entry dialog: converts and checks
// the centre, the sides and (when typed) the viewpoint, and stores them when
// they are accepted. A viewpoint whose foot is close to the rectangle gets
// warning 22; a later confirmation with the same values accepts them, one
// with other values is judged afresh. Updates the dialog state (with the
// field a refusal is about) and dataAccepted; returns 0 or the message code.
[[nodiscard]] ErrorCode ReadDomainEntries(ProgramState& state, const DomainFieldTexts& fields);

}  // namespace tremolas
