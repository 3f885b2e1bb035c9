/*
 * Lifts each parameter point to the surface, draws the piece from the previous joint, and adds it
 * to the mark and any log; last_ carries each piece's end into the next.
 */
#include "tools/curve_pen.h"

namespace tremolas {

void CurvePen::BeginPass(PassKind kind, Vector2 start) {
  if (log_ != nullptr) log_->push_back({kind, side_, start, {}});
}

void CurvePen::MoveTo(Vector2 uv) {
  const SurfacePoint p = drawer_.Lift(uv);
  last_ = drawer_.Joint(p, side_, mode_);
  drawn_.colour = colour_;
  drawn_.runs.push_back({p});
}

void CurvePen::LineTo(Vector2 uv) {
  const SurfacePoint p = drawer_.Lift(uv);
  const VisibleSegmentDrawer::SurfaceJoint end = drawer_.Joint(p, side_, mode_);
  drawer_.DrawVisibleSegment(last_, end, side_, mode_);
  if (drawn_.runs.empty()) drawn_.runs.push_back({last_.point});
  drawn_.runs.back().push_back(p);
  if (log_ != nullptr && !log_->empty()) {
    std::vector<Point3>& points = log_->back().points;
    // The start is logged only with the first piece, so a MoveTo alone logs no point.
    if (points.empty()) points.push_back(last_.point.p);
    points.push_back(p.p);
  }
  last_ = end;
}

}  // namespace tremolas
