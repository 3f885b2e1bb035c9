#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "surface/point3.h"
#include "surface/surface.h"
#include "surface/tracing_parameters.h"

namespace tremolas {

// The two line families the direction field gives.
enum class LineKind : std::uint8_t {
  kAsymptotic = 0,  // where the second fundamental form vanishes
  kCurvature = 1,   // the principal directions
};

// The two roots of the direction field's quadratic: one line of the family each.
enum class LineBranch : std::uint8_t { kPlusRoot, kMinusRoot };
inline constexpr std::array kLineBranches{LineBranch::kPlusRoot, LineBranch::kMinusRoot};

// The unit direction (in the parameter plane) of one of the two lines of
// `kind` through uv, from the fundamental forms there: `branch` picks the
// root, and the direction is turned to make a non-negative dot product with
// `reference`. None where the two roots are not real and distinct:
// asymptotic lines where the Gauss curvature is not negative, lines of
// curvature at an umbilic point.
std::optional<Vector2> DirectionField(Surface& surface, const TracingParameters& tracing, Vector2 uv, Vector2 reference,
                                      LineBranch branch, LineKind kind);

}  // namespace tremolas
