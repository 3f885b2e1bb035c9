#pragma once

#include <cstddef>
#include <vector>

#include "surface/screen_point.h"

namespace tremolas {

// One projected segment of the outline, its ends as the projection gives
// them, before rounding.
struct ContourNode {
  RealScreenPoint p1;
  RealScreenPoint p2;
  // True: the surface lies below it on the screen, so it hides deeper things
  // below it (the upper-edge block of the visibility map); false: above it.
  bool upperEdge = false;
  bool border = false;  // a piece of the domain's border, not of the apparent contour

  bool operator==(const ContourNode&) const = default;
};

// The outline of the picture: the apparent contour first, its pieces in the
// order of the curves they make up, then the border round the domain.
class ContourList {
 public:
  void AppendContourNode(const ContourNode& node) {
    nodes_.push_back(node);
    if (node.border) ++borderCount_;
  }
  void Clear() {
    nodes_.clear();
    borderCount_ = 0;
  }
  // Room for `nodes` nodes in all, so that appending them moves none.
  void Reserve(std::size_t nodes) { nodes_.reserve(nodes); }

  const std::vector<ContourNode>& nodes() const { return nodes_; }
  std::size_t size() const { return nodes_.size(); }
  bool empty() const { return nodes_.empty(); }
  std::size_t borderSegmentCount() const { return borderCount_; }
  std::size_t contourSegmentCount() const { return nodes_.size() - borderCount_; }

 private:
  std::vector<ContourNode> nodes_;
  std::size_t borderCount_ = 0;
};

// Releases the nodes of the previous computation.
inline void FreeContourList(ContourList& list) { list.Clear(); }

}  // namespace tremolas
