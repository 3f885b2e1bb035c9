#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "formula/real.h"
#include "surface/contour_function.h"

namespace tremolas {

// The heights G took at the points where cells were subdivided, kept from
// one outline to the next: the cells along the contour from a nearby
// viewpoint are mostly the same, and their points have the same coordinates
// to the last bit. While an outline is traced the kept points are only read
// (from any thread); what it evaluated anew is kept when it ends.
class CellHeights {
 public:
  // A point evaluated anew by an outline.
  struct Point {
    Real x;
    Real y;
    ContourHeights heights;
  };

  // The heights kept at exactly (x, y), or none.
  [[nodiscard]] const ContourHeights* Find(Real x, Real y) const;

  // After an outline: keeps the points it evaluated anew, and now and then
  // forgets the points that none of the last outlines used.
  void EndOutline(const std::vector<std::vector<Point>>& fresh);

  [[nodiscard]] std::size_t size() const { return entries_.size(); }

 private:
  // The two coordinates' significant bytes: equal keys are equal bits
  // (so 0 and -0 are apart).
  using Key = std::array<std::uint64_t, 4>;
  struct KeyHash {
    std::size_t operator()(const Key& key) const;
  };
  static Key KeyOf(Real x, Real y);

  struct Entry {
    Entry(const ContourHeights& h, std::uint32_t outline) : heights(h), lastUsed(outline) {}
    ContourHeights heights;
    // The last outline that found it; set by any thread that finds it.
    mutable std::atomic<std::uint32_t> lastUsed;
  };

  std::unordered_map<Key, Entry, KeyHash> entries_;
  std::uint32_t outline_ = 0;
};

}  // namespace tremolas
