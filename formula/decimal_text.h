#pragma once

#include <optional>
#include <string_view>

#include "real.h"

namespace tremolas {

// Checks one number text (a formula's digit group or a dialog's numeric
// field) and converts it; no value when the text is not accepted.
// « +5» is 5, «12 34» is 12, «-.5» is -0.5, «_3» is -3; «5.», «5-», «1,5»,
// «1e3», «» and a number beyond the largest real are refused; «-» and
// «--5» are accepted as 0, and so is a number below the smallest real.
[[nodiscard]] std::optional<Real> ParseDecimalText(std::string_view text);

// Plain decimal conversion of an optional "-", digits and an optional point
// with digits («.5» is 0.5); any other text gives 0.
Real ConvertDecimal(std::string_view collected);

}  // namespace tremolas
