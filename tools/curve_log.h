#pragma once

#include <cstdint>
#include <vector>

#include "surface/point3.h"

namespace tremolas {

// The curve tools, as a drawn pass names them.
enum class CurveTool : std::uint8_t { kAsymptotic, kCurvature, kGeodesic, kCoordinate };

// One pass of a curve tool as drawn: the picked parameter point, the start
// of the first piece and the end of every piece, on the surface.
struct LoggedCurve {
  CurveTool tool;
  Vector2 start;
  std::vector<Point3> points;
};

// The passes of the curve tools in the order they were drawn.
using CurveLog = std::vector<LoggedCurve>;

}  // namespace tremolas
