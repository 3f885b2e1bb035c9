/*
 * Draws the kept marks again for a picture's view. Both ways of hiding, by the picture's map or by
 * a given visibility, meet in DrawMarkWith, which picks the routine from the type the mark holds;
 * a new drawer is built for each mark.
 */
#include "surface/surface_marks.h"

#include "surface/mesh_overlay.h"
#include "surface/scaffold_overlay.h"
#include "surface/visible_segment.h"

namespace tremolas {
namespace {

void DrawCurve(const CurveMark& curve, VisibleSegmentDrawer& drawer, DrawingContext& canvas) {
  // Black is selected again after the runs because a scaffold takes the pen it finds: after a red
  // curve it would otherwise come out red.
  canvas.SelectPen(curve.colour);
  for (const std::vector<SurfacePoint>& run : curve.runs) drawer.DrawVisiblePath(run, curve.side, curve.surfaceMode);
  canvas.SelectPen(kBlack);
}

void DrawMarkWith(const SurfaceMark& mark, VisibleSegmentDrawer& drawer, const SurfacePicture& picture,
                  const ClientMetrics& metrics, DrawingContext& canvas) {
  if (const auto* curve = std::get_if<CurveMark>(&mark)) {
    DrawCurve(*curve, drawer, canvas);
  } else if (const auto* mesh = std::get_if<MeshMark>(&mark)) {
    DrawMesh(mesh->points, drawer, canvas, mesh->side, mesh->surfaceMode);
  } else if (const auto* scaffold = std::get_if<ScaffoldMark>(&mark)) {
    // A scaffold mark holds no points, so `picture.corners` must already be computed for this same
    // view.
    DrawScaffold(picture.corners, drawer, metrics, scaffold->surfaceMode);
  }
}

}  // namespace

// The drawer lives for this one mark, so no drawing state in it reaches the next.
void DrawSurfaceMark(const SurfaceMark& mark, Surface& surface, const SurfacePicture& picture,
                     const ClientMetrics& metrics, DrawingContext& canvas) {
  VisibleSegmentDrawer drawer(surface, picture.view, picture.map, canvas);
  DrawMarkWith(mark, drawer, picture, metrics, canvas);
}

void DrawSurfaceMarks(const SurfaceMarks& marks, Surface& surface, const SurfacePicture& picture,
                      const ClientMetrics& metrics, DrawingContext& canvas) {
  for (const SurfaceMark& mark : marks) DrawSurfaceMark(mark, surface, picture, metrics, canvas);
}

void DrawSurfaceMarks(const SurfaceMarks& marks, Surface& surface, const SurfacePicture& picture,
                      const SurfaceVisibility& visibility, const ClientMetrics& metrics, DrawingContext& canvas) {
  for (const SurfaceMark& mark : marks) {
    // A drawer a mark: the dashed mode's style ends with it.
    VisibleSegmentDrawer drawer(surface, picture.view, visibility, canvas);
    DrawMarkWith(mark, drawer, picture, metrics, canvas);
  }
}

}  // namespace tremolas
