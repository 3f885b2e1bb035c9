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

// A line as drawn, between points of a 256th of a pixel.
struct RecordedPictureLine {
  PicturePoint from;
  PicturePoint to;
  bool operator==(const RecordedPictureLine&) const = default;
};

// Keeps the lines drawn onto it: `lines` at the pixels the screen draws them
// between, `pictureLines` at the points given.
class RecordingCanvas : public DrawingContext {
 public:
  using DrawingContext::LineTo;
  using DrawingContext::MoveTo;
  void SetMode(DrawMode) override {}
  void SelectPen(Colour) override { style_ = LineStyle::kSolid; }
  void SetLineStyle(LineStyle style) override { style_ = style; }
  void MoveTo(PicturePoint to) override { at_ = to; }
  void LineTo(PicturePoint to) override {
    const PixelPoint a = at_.Pixel();
    const PixelPoint b = to.Pixel();
    lines.push_back({a.x, a.y, b.x, b.y});
    lineStyles.push_back(style_);
    pictureLines.push_back({at_, to});
    at_ = to;
  }
  void TextOut(std::int16_t, std::int16_t, std::string_view) override {}

  std::vector<RecordedLine> lines;
  std::vector<RecordedPictureLine> pictureLines;
  std::vector<LineStyle> lineStyles;  // of each of `lines`
  // The style the canvas is left in.
  [[nodiscard]] LineStyle Style() const { return style_; }

 private:
  PicturePoint at_;
  LineStyle style_ = LineStyle::kSolid;
};

}  // namespace tremolas::testing
