#pragma once

#include <cstdint>
#include <variant>
#include <vector>

#include "picture/drawing_context.h"
#include "surface/lines_side.h"
#include "surface/point3.h"
#include "surface/surface.h"
#include "surface/surface_mode.h"
#include "surface/surface_picture.h"
#include "surface/surface_point.h"
#include "surface/surface_visibility.h"

namespace tremolas {

// What the user drew on the surface, kept as surface points with their
// parameter points (not as pixels), with the rules each was drawn by: so
// a picture from any viewpoint draws it again with its hidden parts left out
// as when it was first drawn.

// The lines of one run of a curve tool, in one colour: each run is the point
// the pen moved to and the ends of the pieces drawn from there.
struct CurveMark {
  Colour colour = kBlack;
  LinesSide side = LinesSide::kAbove;
  SurfaceMode surfaceMode = SurfaceMode::kTransparent;
  std::vector<std::vector<SurfacePoint>> runs;
};

// The mesh of `lines` lines of each family, with the points of its lines
// (lifted once); drawn in exclusive-or.
struct MeshMark {
  std::int16_t lines = 0;
  LinesSide side = LinesSide::kAbove;
  SurfaceMode surfaceMode = SurfaceMode::kTransparent;
  std::vector<std::vector<SurfacePoint>> points;
};

// The scaffold, in the pen the drawing has when it comes.
struct ScaffoldMark {
  SurfaceMode surfaceMode = SurfaceMode::kTransparent;
};

using SurfaceMark = std::variant<CurveMark, MeshMark, ScaffoldMark>;

// The marks in the order they were drawn.
using SurfaceMarks = std::vector<SurfaceMark>;

// Draws one mark on `canvas` for the view of `picture`, as it was first
// drawn; the client metrics size the scaffold's pieces.
void DrawSurfaceMark(const SurfaceMark& mark, Surface& surface, const SurfacePicture& picture,
                     const ClientMetrics& metrics, DrawingContext& canvas);

// Draws every mark in order.
void DrawSurfaceMarks(const SurfaceMarks& marks, Surface& surface, const SurfacePicture& picture,
                      const ClientMetrics& metrics, DrawingContext& canvas);
// The same with the hidden parts left out by `visibility` instead of the
// picture's visibility map.
void DrawSurfaceMarks(const SurfaceMarks& marks, Surface& surface, const SurfacePicture& picture,
                      const SurfaceVisibility& visibility, const ClientMetrics& metrics, DrawingContext& canvas);

}  // namespace tremolas
