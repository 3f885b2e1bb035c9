#pragma once

#include <string>

#include "tools/curve_log.h"

namespace tremolas {

// The passes of the curve tools as JSON, in the order drawn:
//   {"curves": [{"tool": "asymptotic", "start": [x0, y0], "points": [[x, y, z], ...],
//                "overflow": false}, ...]}
// with numbers of 21 significant digits, so that a long double comes back the
// same. A value beyond what a double holds (or not finite) is null, and its
// pass has "overflow": true.
std::string CurvesJson(const CurveLog& log);

}  // namespace tremolas
