#include "picture/combining_lines.h"

#include <algorithm>
#include <limits>
#include <string_view>

namespace tremolas {
namespace {

// Passes on only the lines drawn in a mode that combines with the pixels,
// their points `scale` times farther from the corner.
class CombiningLinesOnly final : public DrawingContext {
 public:
  CombiningLinesOnly(PixelCanvas& target, std::int32_t scale) : target_(target), scale_(scale) {}
  void SetMode(DrawMode mode) override {
    mode_ = mode;
    target_.SetMode(mode);
  }
  void SelectPen(Colour colour) override { target_.SelectPen(colour); }
  void SetLineStyle(LineStyle style) override { target_.SetLineStyle(style); }
  void MoveTo(PicturePoint to) override { target_.MoveTo(Scaled(to)); }
  void LineTo(PicturePoint to) override {
    if (mode_ == DrawMode::CopyPen) {
      target_.MoveTo(Scaled(to));
    } else {
      target_.LineTo(Scaled(to));
    }
  }
  void TextOut(std::int16_t, std::int16_t, std::string_view) override {}

 private:
  // A canvas is at most kLargestSmoothSide wide and tall, so only a point
  // far outside it is moved to the edge of the coordinates.
  [[nodiscard]] PicturePoint Scaled(PicturePoint p) const {
    static constexpr std::int64_t kLimit =
        std::int64_t{std::numeric_limits<std::int16_t>::max()} * PicturePoint::kUnitsPerPixel;
    const auto scaled = [this](std::int32_t c) {
      return static_cast<std::int32_t>(std::clamp(std::int64_t{c} * scale_, -kLimit, kLimit));
    };
    return {scaled(p.x), scaled(p.y)};
  }

  PixelCanvas& target_;
  std::int32_t scale_;
  DrawMode mode_ = DrawMode::CopyPen;
};

}  // namespace

void CombineExactLines(const Picture& picture, std::int32_t scale, PixelCanvas& canvas) {
  CombiningLinesOnly combining(canvas, scale);
  picture.PlayOnto(combining);
}

}  // namespace tremolas
