#pragma once

#include <cstdint>
#include <optional>

#include "surface/client_metrics.h"
#include "surface/computation_watch.h"
#include "surface/contour_list.h"
#include "surface/magnification.h"
#include "surface/parametric_contour.h"
#include "surface/parametric_sample.h"
#include "surface/point3.h"
#include "surface/surface.h"
#include "surface/tessellation_visibility.h"
#include "surface/view_setup.h"
#include "surface/worker_pool.h"

namespace tremolas {

// The picture of a surface given by a map p(u, v) (any Surface but the
// graph, whose own pipeline is surface_picture.h), stage by stage:
//   picture.sample = SampleParametricSurface(surface);
//   picture.view   = ComputeParametricViewSetup(picture.sample, viewpoint, metrics, magnification);
//                                  // stop unless view.proportionOk (refused as the graph's view is)
//   ComputeParametricOutline(surface, picture, pool);  // contour, border, visibility
// or all of it by ComputeParametricPicture. Then the outline is drawn as the
// graph's is, by DrawSurface (surface_drawing.h) through a drawer that
// tests points by the picture's own rule:
//   VisibleSegmentDrawer drawer(..., picture.view, picture.visibility, canvas);
//   DrawSurface(picture.contour, drawer, mode, watch);
// The mesh, curves and tools' drawings use the same drawer.
struct ParametricPicture {
  ParametricSample sample;
  ViewSetup view;
  // The apparent contour, the zero set of G(u, v) = (V − p)·(p_u × p_v), in
  // curve order, then the border: the rectangle's edges whose EdgeJoin is
  // kBorder. Seams and collapsed edges are not drawn.
  ContourList contour;
  TessellationVisibility visibility;
  ParametricTracing tracing;  // the grid the contour was traced on
};

// The view of the sample's box from `viewpoint`, fitted to the metrics'
// frame and magnified as the graph's view is (ComputeViewSetup): the same
// projection, the same refusals (a figure far taller than wide, or partly
// on or behind the viewer's plane, as from inside a closed surface).
ViewSetup ComputeParametricViewSetup(const ParametricSample& sample, const Point3& viewpoint,
                                     const ClientMetrics& metrics, const Magnification& magnification = {});

// The stages after an accepted view set-up: the apparent contour with its
// border pieces and the tessellation that tells what is seen. False when
// the watch abandoned it: the picture is then incomplete.
bool ComputeParametricOutline(Surface& surface, ParametricPicture& picture, WorkerPool& pool,
                              ComputationWatch* watch = nullptr);

enum class ParametricOutcome : std::uint8_t {
  kReady,      // the picture is complete, ready to draw
  kRefused,    // the view cannot show the surface (view.proportionOk is false, view.behindViewer says why)
  kAbandoned,  // the watch stopped it
};

// Every stage at once; `viewpoint` none for the automatic one.
ParametricOutcome ComputeParametricPicture(Surface& surface, const std::optional<Point3>& viewpoint,
                                           const ClientMetrics& metrics, const Magnification& magnification,
                                           ParametricPicture& picture, WorkerPool& pool,
                                           ComputationWatch* watch = nullptr);

}  // namespace tremolas
