#pragma once

#include <string>

#include "tools/curve_log.h"

namespace tremolas {

// The passes of the curve tools as JSON, in the order drawn:
//   {"curves": [{"tool": "asymptotic", "start": [x0, y0], "points": [[x, y, z], ...]}, ...]}
// with numbers of 17 significant digits (null where a value is not finite).
std::string CurvesJson(const CurveLog& log);

}  // namespace tremolas
