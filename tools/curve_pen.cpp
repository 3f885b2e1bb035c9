#include "tools/curve_pen.h"

namespace tremolas {

void CurvePen::BeginPass(CurveTool tool, Vector2 start) {
  if (log_ != nullptr) log_->push_back({tool, start, {}});
}

void CurvePen::DrawPiece(const Point3& a, const Point3& b) {
  drawer_.DrawVisibleSegment(a, b, side_, hideHidden_);
  if (log_ == nullptr || log_->empty()) return;
  std::vector<Point3>& points = log_->back().points;
  if (points.empty()) points.push_back(a);
  points.push_back(b);
}

}  // namespace tremolas
