#include "picture/cairo_drawing.h"

#include <atomic>

namespace tremolas {
namespace {
std::atomic<CairoFunctionsSource> current{nullptr};
}  // namespace

void SetCairoFunctionsSource(CairoFunctionsSource source) noexcept { current.store(source); }

const CairoFunctions* AvailableCairoFunctions() {
  const CairoFunctionsSource from = current.load();
  return from == nullptr ? nullptr : from();
}

std::vector<std::uint8_t> EncodePdfIfAvailable(const Picture& picture, ClientSize size, const PaperStyle& style,
                                               std::string_view title) {
  const CairoFunctions* functions = AvailableCairoFunctions();
  if (functions == nullptr) return {};
  return functions->encodePdf(picture, size, style, title);
}

std::optional<PixelCanvas> RenderSmoothPictureIfAvailable(const Picture& picture, ClientSize size, std::int32_t scale,
                                                          std::int32_t pixelRatio) {
  const CairoFunctions* functions = AvailableCairoFunctions();
  if (functions == nullptr) return std::nullopt;
  return functions->renderSmoothPicture(picture, size, scale, pixelRatio);
}

bool PaintSmoothPictureIfAvailable(const Picture& picture, ClientSize client, std::int32_t scale,
                                   std::int32_t pixelRatio, PixelCanvas& canvas, std::span<const PixelBox> repaint) {
  const CairoFunctions* functions = AvailableCairoFunctions();
  if (functions == nullptr) return false;
  return functions->paintSmoothPicture(picture, client, scale, pixelRatio, canvas, repaint);
}

}  // namespace tremolas
