#pragma once

#include <array>
#include <optional>

#include "formula/formula.h"
#include "surface/domain_sample.h"
#include "surface/screen_point.h"
#include "surface/view_setup.h"

namespace tremolas {

// The domain's corners on the screen, in the cyclic order (xmin, ymin),
// (xmin + sx, ymin), (xmin + sx, ymin + sy), (xmin, ymin + sy): on the
// scaffold floor and on the surface, unrounded and as far off the window as
// a magnified picture puts them. A corner with no finite image is empty.
struct CornerPoints {
  std::array<std::optional<RealScreenPoint>, 4> floorCorners;
  std::array<std::optional<RealScreenPoint>, 4> surfaceCorners;
};

CornerPoints ComputeCornerPoints(Formula& formula, const DomainSample& sample, const ViewSetup& view);

}  // namespace tremolas
