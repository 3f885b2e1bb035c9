#include "picture/smooth_render.h"

#include <cairo.h>

#include <algorithm>
#include <bit>
#include <cstddef>
#include <limits>
#include <memory>
#include <new>
#include <span>

#include "picture/cairo_device.h"
#include "picture/combining_lines.h"
#include "picture/vector_replay.h"

namespace tremolas {
namespace {

// Passes on the copy-mode strokes and the text only; the page's white is
// laid on within the clip the context has, which it then drops, so that
// every stroke is drawn as it would be on the whole canvas.
class CopiedPartsOnly final : public VectorDevice {
 public:
  CopiedPartsOnly(VectorDevice& target, cairo_t* context) : target_(target), context_(context) {}
  void Begin(ClientSize size, CaptionExtent caption) override {
    target_.Begin(size, caption);
    cairo_reset_clip(context_);
  }
  void Draw(const Stroke& stroke) override {
    if (stroke.blend == StrokeBlend::Copy) target_.Draw(stroke);
  }
  void Draw(const TextLine& line) override { target_.Draw(line); }

 private:
  VectorDevice& target_;
  cairo_t* context_;
};

}  // namespace

bool PaintSmoothLines(const Picture& picture, ClientSize client, std::int32_t scale, std::int32_t pixelRatio,
                      std::span<std::uint8_t> pixels, ClientSize drawn, std::span<const PixelBox> repaint,
                      std::int32_t top, std::int32_t bottom) {
  top = std::max(top, 0);
  bottom = std::min(bottom, drawn.height);
  if (drawn.width == 0 || top >= bottom || repaint.empty()) return true;
  // Cairo's RGB24 pixels are 32-bit words 0x??RRGGBB, the canvas's own on a
  // little-endian machine.
  static_assert(std::endian::native == std::endian::little);
  const int stride = drawn.width * PixelCanvas::kBytesPerPixel;
  const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create_for_data(pixels.data() + static_cast<std::ptrdiff_t>(top) * stride, CAIRO_FORMAT_RGB24,
                                          drawn.width, bottom - top, stride),
      cairo_surface_destroy);
  if (!Succeeded(cairo_surface_status(surface.get()))) return false;
  {
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()), cairo_destroy);
    for (const PixelBox& box : repaint) {
      cairo_rectangle(context.get(), box.left, box.top - top, box.right - box.left, box.bottom - box.top);
    }
    cairo_clip(context.get());
    // The rows' surface starts at row `top`: a whole number of pixels
    // higher, the lines fall on its pixels exactly as on the canvas's.
    CairoDevice device(context.get(),
                       {.top = -static_cast<long double>(top),
                        .scale = static_cast<long double>(scale),
                        .lineWidth = static_cast<long double>(scale) * pixelRatio,
                        .penOffset = pixelRatio / 2.0L,
                        .glyphScale = static_cast<long double>(pixelRatio),
                        .dash = static_cast<long double>(scale) * pixelRatio * PixelDashes::kDashPixels,
                        .dashGap = static_cast<long double>(scale) * pixelRatio * PixelDashes::kGapPixels});
    CopiedPartsOnly copied(device, context.get());
    ReplayOnto(picture, client, copied);
    if (!Succeeded(cairo_status(context.get()))) return false;
  }
  cairo_surface_flush(surface.get());
  return Succeeded(cairo_surface_status(surface.get()));
}

bool PaintSmoothPicture(const Picture& picture, ClientSize client, std::int32_t scale, std::int32_t pixelRatio,
                        PixelCanvas& canvas, std::span<const PixelBox> repaint) {
  const ClientSize drawn = canvas.Size();
  const std::span<std::uint8_t> pixels = canvas.PixelsToWrite(repaint);
  if (!PaintSmoothLines(picture, client, scale, pixelRatio, pixels, drawn, repaint, 0, drawn.height)) return false;
  CombineExactLines(picture, scale, canvas);
  return true;
}

std::optional<PixelCanvas> RenderSmoothPicture(const Picture& picture, ClientSize size, std::int32_t scale,
                                               std::int32_t pixelRatio) {
  const ClientSize client{std::max(size.width, 0), std::max(size.height, 0)};
  const std::int64_t width = std::int64_t{client.width} * scale;
  const std::int64_t height = std::int64_t{client.height} * scale;
  if (scale < 1 || pixelRatio < 1 || width > kLargestSmoothSide || height > kLargestSmoothSide) return std::nullopt;
  PixelCanvas canvas({static_cast<std::int32_t>(width), static_cast<std::int32_t>(height)});
  canvas.SetPixelRatio(scale * pixelRatio);
  const ClientSize drawn = canvas.Size();
  const PixelBox whole{0, 0, drawn.width, drawn.height};
  if (!PaintSmoothPicture(picture, client, scale, pixelRatio, canvas, {&whole, 1})) return std::nullopt;
  // The fourth byte as the canvas keeps it, whatever cairo left there.
  const std::span<std::uint8_t> pixels = canvas.PixelsToWrite({});
  for (std::size_t i = PixelCanvas::kBytesPerPixel - 1; i < pixels.size(); i += PixelCanvas::kBytesPerPixel) {
    pixels[i] = 0xFF;
  }
  return canvas;
}

}  // namespace tremolas
