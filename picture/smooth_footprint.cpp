#include "picture/smooth_footprint.h"

#include <string_view>

#include "picture/bitmap_font.h"

namespace tremolas {
namespace {

// Marks the tiles each line and text line of a picture reaches.
class FootprintMarker final : public DrawingContext {
 public:
  FootprintMarker(std::int32_t scale, std::int32_t pixelRatio, TileChanges& tiles)
      : scale_(scale), pixelRatio_(pixelRatio), tiles_(tiles) {}

  void SetMode(DrawMode) override {}
  void SelectPen(Colour) override {}
  void SetLineStyle(LineStyle) override {}
  void MoveTo(PicturePoint to) override { at_ = to; }
  void LineTo(PicturePoint to) override {
    // A smooth line runs half its width right of and below its points and
    // is that wide, with soft edges a pixel beyond; a line drawn exactly
    // over it covers the same square of the width from each point.
    const double width = static_cast<double>(scale_) * pixelRatio_;
    const double reach = width / 2 + 2;
    tiles_.MarkSegment(Centre(at_.x), Centre(at_.y), Centre(to.x), Centre(to.y), reach);
    at_ = to;
  }
  void TextOut(std::int16_t x, std::int16_t y, std::string_view text) override {
    // Each character fills at most one cell (a UTF-8 character has at least
    // one byte); an outline letter may reach a cell's height beyond the row.
    const std::int32_t cell = scale_ * pixelRatio_;
    const std::int32_t spill = kGlyphHeight * cell;
    const auto left = static_cast<std::int32_t>(x) * scale_;
    const auto top = static_cast<std::int32_t>(y) * scale_;
    tiles_.MarkBox({left - spill, top - spill,
                    left + static_cast<std::int32_t>(text.size()) * kGlyphWidth * cell + spill, top + 2 * spill});
  }

 private:
  [[nodiscard]] double Centre(std::int32_t units) const {
    return (static_cast<double>(PicturePoint::InPixels(units)) + pixelRatio_ / 2.0) * scale_;
  }

  std::int32_t scale_;
  std::int32_t pixelRatio_;
  TileChanges& tiles_;
  PicturePoint at_;
};

}  // namespace

void MarkSmoothFootprint(const Picture& picture, std::int32_t scale, std::int32_t pixelRatio, TileChanges& tiles) {
  FootprintMarker marker(scale, pixelRatio, tiles);
  picture.PlayOnto(marker);
}

}  // namespace tremolas
