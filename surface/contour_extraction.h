#pragma once

#include "formula/formula.h"
#include "surface/client_metrics.h"
#include "surface/computation_watch.h"
#include "surface/contour_list.h"
#include "surface/domain_sample.h"
#include "surface/outline_heights.h"
#include "surface/tracing_parameters.h"
#include "surface/view_setup.h"
#include "surface/visibility_map.h"
#include "surface/worker_pool.h"

namespace tremolas {

// Empties the list and the visibility map, then traces the apparent contour
// over the whole domain: block by block, cell by cell, refining cells where G
// changes sign and is far from linear. Each cell's piece runs between the
// zeros of G on its edges and is cut until its chords follow the curve; the
// pieces are listed in the order of the curves they make up
// (ChainContourNodes). Returns the tracing parameters used, whose
// finite-difference steps serve the local-geometry tools afterwards.
// The evaluations are shared out among the pool's workers; the list is the
// same whatever their number. The heights of the block grids and of the
// subdivided cells are taken from `heights` when it keeps them for this
// rectangle and these steps, and kept there otherwise. A watch that abandons
// the tracing leaves the list incomplete and `abandoned` set.
TracingParameters ExtractContour(Formula& formula, const DomainSample& sample, const ViewSetup& view,
                                 const ClientMetrics& metrics, VisibilityMap& map, ContourList& list, WorkerPool& pool,
                                 OutlineHeights& heights, ComputationWatch* watch = nullptr, bool* abandoned = nullptr);

// Appends the four sides of the domain, each cut into 40·(blocksX + blocksY)
// pieces, evaluated by the pool's workers, and each piece cut again until its
// chords follow the projected side; the heights of the first cut are kept and
// taken from `heights` as above. False when `watch` abandoned it: then
// nothing is appended.
bool AddBorderSegments(Formula& formula, const DomainSample& sample, const ViewSetup& view,
                       const TracingParameters& tracing, ContourList& list, WorkerPool& pool, OutlineHeights& heights,
                       ComputationWatch* watch = nullptr);

// The part of the computation of the outline that the contour's stages (its
// grid, its cells, their pieces chained) take, for a watch's progress.
inline constexpr Real kGridShare = 0.2L;
inline constexpr Real kCellsShare = 0.6L;
inline constexpr Real kChainShare = 0.1L;

}  // namespace tremolas
