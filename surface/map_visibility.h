#pragma once

#include "surface/surface.h"
#include "surface/surface_point.h"
#include "surface/surface_visibility.h"
#include "surface/view_setup.h"
#include "surface/visibility_map.h"

namespace tremolas {

// The graph's hidden-surface rule: a point is tested against the nearer
// upper and lower edges of its column in the visibility map, and a point of
// the surface is seen on a face only where that face is turned to the viewer.
class MapVisibility final : public SurfaceVisibility {
 public:
  MapVisibility(Surface& surface, const ViewSetup& view, const VisibilityMap& map)
      : surface_(surface), view_(view), map_(map) {}

  [[nodiscard]] bool SeesSurfacePoint(const SurfacePoint& p, const ScreenPoint& pixel, LinesSide side) const override;
  [[nodiscard]] bool SeesScreenPoint(const RealScreenPoint& p, LinesSide side) const override;

 private:
  Surface& surface_;
  const ViewSetup& view_;
  const VisibilityMap& map_;
};

}  // namespace tremolas
