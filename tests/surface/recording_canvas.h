/*
 * Records drawing for tests: each LineTo becomes a RecordedLine from the current position, which
 * then moves to the line's end, while pens, modes and text are ignored.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "picture/drawing_context.h"

namespace tremolas::testing {

struct RecordedLine {
  std::int16_t x1, y1, x2, y2;
  // Direction counts: a line drawn from its other end compares unequal.
  bool operator==(const RecordedLine&) const = default;
};

// Keeps the lines drawn onto it, each a move followed by a line.
class RecordingCanvas : public DrawingContext {
 public:
  void SetMode(DrawMode) override {}
  void SelectPen(Colour) override {}
  void MoveTo(std::int16_t x, std::int16_t y) override {
    x_ = x;
    y_ = y;
  }
  void LineTo(std::int16_t x, std::int16_t y) override {
    lines.push_back({x_, y_, x, y});
    x_ = x;
    y_ = y;
  }
  void TextOut(std::int16_t, std::int16_t, std::string_view) override {}

  std::vector<RecordedLine> lines;

 private:
  std::int16_t x_ = 0;
  std::int16_t y_ = 0;
};

}  // namespace tremolas::testing
