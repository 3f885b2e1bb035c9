#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "picture/client_size.h"

namespace tremolas {

// The pixels [left, right) x [top, bottom).
struct PixelBox {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;
  bool operator==(const PixelBox&) const = default;
};

// Where a canvas has changed: the canvas cut into tiles, each holding the
// stamp of its last change. Stamps only grow, so whoever noted Now() can
// later ask which tiles changed since, while others ask the same of their
// own stamps. A tile changed is no promise that any of its pixels did.
class TileChanges {
 public:
  using Stamp = std::uint64_t;
  // One cache line of pixels across, a few rows down: small enough that the
  // tiles a line crosses hold little else.
  static constexpr std::int32_t kTileWidth = 16;
  static constexpr std::int32_t kTileHeight = 8;

  // Tiles for a canvas of `size`, every one changed now.
  void Resize(ClientSize size);
  [[nodiscard]] ClientSize Size() const { return size_; }
  // The stamp of the latest change; a later change has a larger one.
  [[nodiscard]] Stamp Now() const { return now_; }

  void MarkAll();
  // The pixels of `box` that lie on the canvas.
  void MarkBox(const PixelBox& box);
  // Every pixel (x, y) with |x - sx| <= reach and |y - sy| <= reach for a
  // point (sx, sy) of the segment from (ax, ay) to (bx, by), all in pixels.
  void MarkSegment(double ax, double ay, double bx, double by, double reach);
  // The tiles that changed after `since`, again now.
  void MarkChangedAfter(Stamp since);
  // The tiles `other`, cut alike, has changed after `since`.
  void MarkChangedIn(const TileChanges& other, Stamp since);

  [[nodiscard]] bool ChangedAfter(std::int32_t column, std::int32_t row, Stamp since) const {
    return stamps_[static_cast<std::size_t>(row) * columns_ + column] > since;
  }

  // Calls f(box) with each run of tiles in a row that changed after
  // `since`, left to right and top to bottom, clipped to the canvas.
  template <class F>
  void ForEachRunChangedAfter(Stamp since, F&& f) const {
    for (std::int32_t row = 0; row < rows_; ++row) {
      const Stamp* stamps = stamps_.data() + static_cast<std::size_t>(row) * columns_;
      for (std::int32_t column = 0; column < columns_;) {
        if (stamps[column] <= since) {
          ++column;
          continue;
        }
        const std::int32_t first = column;
        while (column < columns_ && stamps[column] > since) ++column;
        f(PixelBox{first * kTileWidth, row * kTileHeight, std::min(column * kTileWidth, size_.width),
                   std::min((row + 1) * kTileHeight, size_.height)});
      }
    }
  }

 private:
  // Stamps the tiles [first, end) of one row.
  void MarkRun(std::int32_t row, std::int32_t first, std::int32_t end);

  ClientSize size_;
  std::int32_t columns_ = 0;
  std::int32_t rows_ = 0;
  std::vector<Stamp> stamps_;
  Stamp now_ = 0;
};

}  // namespace tremolas
