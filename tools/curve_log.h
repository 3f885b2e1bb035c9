#pragma once

#include <cstdint>
#include <vector>

#include "surface/lines_side.h"
#include "surface/point3.h"

namespace tremolas {

// The curve tools, as a drawn pass names them.
enum class CurveTool : std::uint8_t { kAsymptotic, kCurvature, kGeodesic, kCoordinate };

// Which of its tool's two families a pass's line belongs to: the first or
// the second root of the direction field (asymptotic lines, lines of
// curvature), the line along x or the line along y (coordinate lines). A
// geodesic has none.
enum class CurveFamily : std::uint8_t { kNone, kFirst, kSecond };

// Which way a pass runs from the picked point: along the direction its line
// starts with there (the way of the drag for a geodesic, of growing x or y
// for a coordinate line), or against it.
enum class PassDirection : std::uint8_t { kForward, kBackward };

// What a pass is, as its tool begins it.
struct PassKind {
  CurveTool tool{};
  CurveFamily family = CurveFamily::kNone;
  PassDirection direction = PassDirection::kForward;
};

// One pass of a curve tool as drawn: what it is, the lines side it was
// drawn with, the picked parameter point, the start of the first piece and
// the end of every piece, on the surface.
struct LoggedCurve {
  PassKind kind;
  LinesSide side = LinesSide::kAbove;
  Vector2 start;
  std::vector<Point3> points;
};

// The passes of the curve tools in the order they were drawn.
using CurveLog = std::vector<LoggedCurve>;

}  // namespace tremolas
