#pragma once

#include <cstdint>

#include "surface/surface.h"
#include "surface/surface_picture.h"

namespace tremolas {

// How the pick finds the sheets of the surface under a pixel.
enum class SheetSearch : std::uint8_t {
  kVisibilityMap,  // the graph's: the contour points of the pixel's column bound each sheet
  kLineOfSight,    // any surface: every meeting of the line of sight with it, nearest first
};

// The surface the tools work on: the surface in force and the results of
// the last computation, with the last column that carries visibility data
// as the main window sees it (the client width minus 1). The picture's
// domain sample measures the surface's parameter rectangle (its centre,
// sides, corner and sum of sides); its tracing parameters give the steps
// of the tools' differences; its view the projection. The visibility map
// is read only by the graph's pick.
struct ToolSurface {
  Surface& surface;
  SurfacePicture& picture;
  std::int32_t clientW;
  SheetSearch sheets = SheetSearch::kVisibilityMap;
};

// What the tools read of a picture drawn by another pipeline than the
// graph's: its view, the parameter rectangle's measures as a domain sample,
// difference steps of kToolStepShare of each side and the tracers'
// tolerances kToolToleranceShare of the graph's. It has no visibility map:
// its ToolSurface searches along the line of sight.
SurfacePicture ToolPictureOf(const ParameterDomain& domain, const ViewSetup& view);

inline constexpr Real kToolStepShare = 1e-6L;
// A torus's geodesic, 4·S long, keeps Clairaut's quantity within 0.4 %
// with it (within 15 % with the graph's tolerance, where it crosses the
// inner equator).
inline constexpr Real kToolToleranceShare = 0.03L;

}  // namespace tremolas
