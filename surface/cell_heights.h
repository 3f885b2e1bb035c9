#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "surface/contour_function.h"

namespace tremolas {

// The heights G took where the contour's cells were subdivided, kept from
// one outline to the next: from a nearby viewpoint the contour crosses
// mostly the same cells, and a part reached by the same halvings has the
// same points to the last bit. Each cell's parts are touched only by the
// task that traces that cell.
class CellHeights {
 public:
  // The points a part of a cell evaluates: its centre, then the middles of
  // its south, east, north and west edges.
  enum class PartPoint : std::uint8_t { kCentre, kSouth, kEast, kNorth, kWest };

  // One cell's parts: the cell itself, and the quarters it was cut into.
  class Tree {
   public:
    // The cell itself, looked into by this outline.
    [[nodiscard]] std::int32_t Whole();
    // The quarter (0 to 3, in the order of the cell's corners) of a part.
    [[nodiscard]] std::int32_t Quarter(std::int32_t part, int quarter);
    [[nodiscard]] const ContourHeights* Find(std::int32_t part, PartPoint point) const;
    void Keep(std::int32_t part, PartPoint point, const ContourHeights& heights);

   private:
    friend class CellHeights;
    struct Part {
      std::array<ContourHeights, 5> heights{};
      std::uint8_t known = 0;  // a bit for each point, in the order of PartPoint
      std::array<std::int32_t, 4> quarters{-1, -1, -1, -1};
    };
    std::vector<Part> parts_;
    std::uint32_t outline_ = 0;   // the outline being traced
    std::uint32_t lastUsed_ = 0;  // the last one that looked into the cell
  };

  // Before an outline of `cells` cells, numbered as its tasks are.
  void StartOutline(std::size_t cells);
  // The parts of one cell, for the task that traces it.
  Tree& ForCell(std::size_t cell);
  // After the outline: now and then forgets the parts of the cells that
  // none of the last outlines looked into.
  void EndOutline();

  // The parts kept, for all cells.
  [[nodiscard]] std::size_t PartCount() const;

 private:
  std::vector<Tree> trees_;
  std::uint32_t outline_ = 0;
};

}  // namespace tremolas
