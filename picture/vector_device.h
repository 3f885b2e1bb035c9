#pragma once

#include <span>
#include <string_view>

#include "picture/client_size.h"
#include "picture/drawing_context.h"
#include "picture/paper_layout.h"
#include "picture/picture_point.h"
#include "picture/pixel_point.h"

namespace tremolas {

// How a stroke meets what is under it on the screen: its pen replaces the
// pixels, or is combined with them by exclusive-or, or the pixels are
// inverted whatever the pen.
enum class StrokeBlend : std::uint8_t { Copy, ExclusiveOr, Invert };

// One polyline of the picture: at least two points, each different from the
// one before it, in 256ths of a client pixel, all in one pen, blend and line
// style.
struct Stroke {
  std::span<const PicturePoint> points;
  Colour pen;
  StrokeBlend blend;
  LineStyle style = LineStyle::kSolid;
};

// The dashes of a dashed stroke in the vector files, in points.
inline constexpr long double kDashPoints = 3;
inline constexpr long double kDashGapPoints = 2;

// The colour a stroke shows on the white page: the pen itself, the pen
// combined with white, or white inverted.
[[nodiscard]] Colour ColourOnWhite(const Stroke& stroke);

// A line of the caption: its top-left corner in client pixels, the text as
// the screen shows it (UTF-8, only characters of the canvas font, control
// characters as "?") and the number of the font's cells it fills.
struct TextLine {
  PixelPoint topLeft;
  std::string_view text;
  int cells;
};

// Where a recorded picture goes as lines and text rather than pixels: a PDF
// page, a TikZ picture, an anti-aliased image. The device gets the picture's
// client size and the extent of its caption first, then its strokes and
// texts in drawing order.
class VectorDevice {
 public:
  virtual ~VectorDevice() = default;
  virtual void Begin(ClientSize size, CaptionExtent caption) = 0;
  virtual void Draw(const Stroke& stroke) = 0;
  virtual void Draw(const TextLine& line) = 0;
};

}  // namespace tremolas
