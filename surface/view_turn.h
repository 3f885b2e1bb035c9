#pragma once

#include <functional>

#include "surface/point3.h"

namespace tremolas {

// A move of the viewpoint about the view's target point: around the
// vertical line through it, up or down at the same distance, and nearer or
// farther.
struct ViewTurn {
  Real aroundDegrees = 0;  // counter-clockwise seen from above
  Real upDegrees = 0;      // elevation above the target's horizontal plane
  Real distanceFactor = 1;
};

// The viewpoint moved by `turn` about `target`, in the order around, up,
// distance. The elevation stays within 89.9° of the horizontal, so the
// viewpoint never passes over the vertical line.
[[nodiscard]] Point3 TurnViewpoint(const Point3& viewpoint, const Point3& target, const ViewTurn& turn);

// Where a turn held within limits ended, and whether a limit stopped it
// short of the whole turn asked for.
struct LimitedTurn {
  Point3 viewpoint;
  bool stoppedAtLimit = false;
};

// The same, step by step, where each step that would take the viewpoint to
// a position that `allowed` refuses stops at the last position it accepts
// on the way (found by halving).
[[nodiscard]] LimitedTurn TurnViewpointWithin(const Point3& viewpoint, const Point3& target, const ViewTurn& turn,
                                              const std::function<bool(const Point3&)>& allowed);

}  // namespace tremolas
