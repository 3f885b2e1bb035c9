/*
 * Records changes by writing a rising counter, now_, into the stamps of the tiles touched. A
 * marking call clips its area to the canvas, raises now_ once, then stamps the tiles, mostly row
 * by row through MarkRun. MarkRun neither clips nor raises the counter, so its callers must do
 * both first.
 */
#include "picture/tile_changes.h"

#include <cmath>
#include <utility>

namespace tremolas {
namespace {

// Beyond what rounding can move a computed end: a tile too many is harmless,
// one too few leaves a change unseen.
constexpr double kSlack = 0.5;

// The tile holding pixel coordinate `c`, held within [0, count).
std::int32_t TileOf(double c, std::int32_t tile, std::int32_t count) {
  // Clamping before the cast keeps huge coordinates from overflowing the integer. The results -1
  // and `count` mean off the canvas: with 5 columns of 16 pixels, -3 gives -1 and 1000 gives 5, so
  // a range wholly outside comes out empty.
  return static_cast<std::int32_t>(std::clamp(std::floor(c / tile), -1.0, static_cast<double>(count)));
}

}  // namespace

void TileChanges::Resize(ClientSize size) {
  size_ = {std::max(size.width, 0), std::max(size.height, 0)};
  columns_ = (size_.width + kTileWidth - 1) / kTileWidth;
  rows_ = (size_.height + kTileHeight - 1) / kTileHeight;
  // now_ is not reset, so stamps noted before a resize still compare as older.
  stamps_.assign(static_cast<std::size_t>(columns_) * rows_, 0);
  MarkAll();
}

void TileChanges::MarkAll() { std::fill(stamps_.begin(), stamps_.end(), ++now_); }

void TileChanges::MarkRun(std::int32_t row, std::int32_t first, std::int32_t end) {
  Stamp* stamps = stamps_.data() + static_cast<std::size_t>(row) * columns_;
  std::fill(stamps + first, stamps + end, now_);
}

void TileChanges::MarkBox(const PixelBox& box) {
  const std::int32_t left = std::max(box.left, 0);
  const std::int32_t right = std::min(box.right, size_.width);
  const std::int32_t top = std::max(box.top, 0);
  const std::int32_t bottom = std::min(box.bottom, size_.height);
  if (left >= right || top >= bottom) return;
  ++now_;
  // `bottom` is exclusive: a box ending at 16 stops in row 1 (15 / 8), not row 2.
  for (std::int32_t row = top / kTileHeight; row <= (bottom - 1) / kTileHeight; ++row) {
    MarkRun(row, left / kTileWidth, (right - 1) / kTileWidth + 1);
  }
}

void TileChanges::MarkSegment(double ax, double ay, double bx, double by, double reach) {
  const double grow = reach + kSlack;
  const std::int32_t firstRow = std::max(TileOf(std::min(ay, by) - grow, kTileHeight, rows_), 0);
  const std::int32_t lastRow = std::min(TileOf(std::max(ay, by) + grow, kTileHeight, rows_), rows_ - 1);
  if (firstRow > lastRow || columns_ == 0) return;
  ++now_;
  if (lastRow - firstRow < 2) {
    // A short line: the tiles of its box, one more at most.
    const std::int32_t first = std::max(TileOf(std::min(ax, bx) - grow, kTileWidth, columns_), 0);
    const std::int32_t last = std::min(TileOf(std::max(ax, bx) + grow, kTileWidth, columns_), columns_ - 1);
    for (std::int32_t row = firstRow; row <= lastRow && first <= last; ++row) MarkRun(row, first, last + 1);
    return;
  }
  for (std::int32_t row = firstRow; row <= lastRow; ++row) {
    // The stretch of the segment that reaches the row's pixels.
    double from = 0;
    double to = 1;
    // A level segment with a large reach can span many rows; it skips the division by zero and
    // keeps its whole length.
    if (ay != by) {
      // For row 2 and reach 1, grow is 1.5 and the band is 14.5 to 24.5; a segment from y 0 to 100
      // gives from 0.145, to 0.245.
      const double low = static_cast<double>(row) * kTileHeight - grow;
      const double high = static_cast<double>(row + 1) * kTileHeight - 1 + grow;
      from = (low - ay) / (by - ay);
      to = (high - ay) / (by - ay);
      // A segment running upwards meets the band's high edge first.
      if (from > to) std::swap(from, to);
      from = std::max(from, 0.0);
      to = std::min(to, 1.0);
      if (from > to) continue;
    }
    const double x0 = ax + from * (bx - ax);
    const double x1 = ax + to * (bx - ax);
    const std::int32_t first = std::max(TileOf(std::min(x0, x1) - grow, kTileWidth, columns_), 0);
    const std::int32_t last = std::min(TileOf(std::max(x0, x1) + grow, kTileWidth, columns_), columns_ - 1);
    if (first <= last) MarkRun(row, first, last + 1);
  }
}

void TileChanges::MarkChangedAfter(Stamp since) {
  ++now_;
  for (Stamp& stamp : stamps_) {
    if (stamp > since) stamp = now_;
  }
}

// `since` counts in the other's stamps, but the tiles get this object's own now_, as the two
// counters are unrelated.
void TileChanges::MarkChangedIn(const TileChanges& other, Stamp since) {
  if (other.stamps_.size() != stamps_.size()) {
    MarkAll();
    return;
  }
  ++now_;
  for (std::size_t i = 0; i < stamps_.size(); ++i) {
    if (other.stamps_[i] > since) stamps_[i] = now_;
  }
}

}  // namespace tremolas
