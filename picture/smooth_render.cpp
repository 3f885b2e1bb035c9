#include "picture/smooth_render.h"

#include <cairo.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <new>
#include <vector>

#include "picture/cairo_device.h"
#include "picture/vector_replay.h"

namespace tremolas {
namespace {

// Passes on the copy-mode strokes and the text only.
class CopiedPartsOnly final : public VectorDevice {
 public:
  explicit CopiedPartsOnly(VectorDevice& target) : target_(target) {}
  void Begin(ClientSize size, CaptionExtent caption) override { target_.Begin(size, caption); }
  void Draw(const Stroke& stroke) override {
    if (stroke.blend == StrokeBlend::Copy) target_.Draw(stroke);
  }
  void Draw(const TextLine& line) override { target_.Draw(line); }

 private:
  VectorDevice& target_;
};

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

std::optional<PixelCanvas> RenderSmoothPicture(const Picture& picture, ClientSize size, std::int32_t scale,
                                               std::int32_t pixelRatio) {
  const ClientSize client{std::max(size.width, 0), std::max(size.height, 0)};
  const std::int64_t width = std::int64_t{client.width} * scale;
  const std::int64_t height = std::int64_t{client.height} * scale;
  if (scale < 1 || pixelRatio < 1 || width > kLargestSmoothSide || height > kLargestSmoothSide) return std::nullopt;
  PixelCanvas canvas({static_cast<std::int32_t>(width), static_cast<std::int32_t>(height)});
  canvas.SetPixelRatio(scale * pixelRatio);
  const ClientSize drawn = canvas.Size();
  if (drawn.width == 0 || drawn.height == 0) return canvas;
  const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, drawn.width, drawn.height), cairo_surface_destroy);
  {
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()), cairo_destroy);
    CairoDevice device(context.get(),
                       {.scale = static_cast<long double>(scale),
                        .lineWidth = static_cast<long double>(scale) * pixelRatio,
                        .penOffset = pixelRatio / 2.0L,
                        .glyphScale = static_cast<long double>(pixelRatio),
                        .dash = static_cast<long double>(scale) * pixelRatio * PixelDashes::kDashPixels,
                        .dashGap = static_cast<long double>(scale) * pixelRatio * PixelDashes::kGapPixels});
    CopiedPartsOnly copied(device);
    ReplayOnto(picture, client, copied);
  }
  cairo_surface_flush(surface.get());
  if (!Succeeded(cairo_surface_status(surface.get()))) return std::nullopt;

  // Cairo's pixels are 32-bit words 0x00RRGGBB.
  const unsigned char* data = cairo_image_surface_get_data(surface.get());
  const int stride = cairo_image_surface_get_stride(surface.get());
  std::vector<std::uint8_t> bgrx(static_cast<std::size_t>(drawn.width) * drawn.height * PixelCanvas::kBytesPerPixel);
  std::uint8_t* out = bgrx.data();
  for (int y = 0; y < drawn.height; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < drawn.width; ++x, out += PixelCanvas::kBytesPerPixel) {
      out[0] = static_cast<std::uint8_t>(row[x]);
      out[1] = static_cast<std::uint8_t>(row[x] >> 8);
      out[2] = static_cast<std::uint8_t>(row[x] >> 16);
      out[3] = 255;
    }
  }
  canvas.SetPixels(bgrx);
  CombiningLinesOnly combining(canvas, scale);
  picture.PlayOnto(combining);
  return canvas;
}

}  // namespace tremolas
