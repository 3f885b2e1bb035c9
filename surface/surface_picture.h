#pragma once

#include "formula/formula.h"
#include "surface/client_metrics.h"
#include "surface/computation_watch.h"
#include "surface/contour_list.h"
#include "surface/corner_points.h"
#include "surface/domain_sample.h"
#include "surface/outline_heights.h"
#include "surface/tracing_parameters.h"
#include "surface/view_setup.h"
#include "surface/visibility_map.h"
#include "surface/worker_pool.h"

namespace tremolas {

// Everything one computation of the picture produces, stage by stage:
//   sample   = SampleDomain(formula, inputs);
//   view     = ComputeViewSetup(formula, sample, ViewpointOf(sample, inputs), metrics);
//                                                    // stop unless view.proportionOk
//   ComputeOutline(formula, metrics, picture, pool, heights);  // corners, contour, map
// then DrawSurface through a VisibleSegmentDrawer. The map keeps its storage
// from one computation to the next.
struct SurfacePicture {
  DomainSample sample;
  ViewSetup view;
  CornerPoints corners;
  TracingParameters tracing;
  ContourList contour;
  VisibilityMap map;
};

// The stages after an accepted view set-up: the corner points, the contour
// with its border pieces, and the visibility map built from them; the
// evaluations are shared out among the pool's workers, and the heights that
// do not depend on the viewpoint are kept in `heights` for the formula's next
// outline. False when the watch abandoned it: the picture is then incomplete.
bool ComputeOutline(Formula& formula, const ClientMetrics& metrics, SurfacePicture& picture, WorkerPool& pool,
                    OutlineHeights& heights, ComputationWatch* watch = nullptr);

}  // namespace tremolas
