#pragma once

#include <string>
#include <vector>

#include "surface/surface_marks.h"
#include "tools/curve_log.h"

namespace tremolas {

// The passes of the curve tools that the picture shows, each kept with the
// mark its press left: undoing that mark, or going back to the surface
// alone, takes its passes away.
class ShownCurves {
 public:
  // Gives the passes logged since the last call (taken out of `logged`) to
  // the marks `marks` holds now beyond those already followed; a press that
  // kept no mark drew nothing, and a pass without a piece shows nothing.
  void Follow(const SurfaceMarks& marks, CurveLog& logged);

  // The passes shown, in the order drawn.
  [[nodiscard]] CurveLog Passes() const;

 private:
  std::vector<CurveLog> byMark_;  // the passes of each mark; none for a mesh or scaffold
};

// The passes of the curve tools as JSON, in the order drawn:
//   {"curves": [{"tool": "asymptotic", "family": 1, "direction": "forward",
//                "side": "above", "start": [x0, y0], "points": [[x, y, z], ...],
//                "overflow": false}, ...]}
// with numbers of 21 significant digits, so that a long double comes back the
// same. A value beyond what a double holds (or not finite) is null, and its
// pass has "overflow": true. The family is 1 or 2, null for a geodesic.
std::string CurvesJson(const CurveLog& log);

}  // namespace tremolas
