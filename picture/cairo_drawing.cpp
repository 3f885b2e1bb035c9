/*
 * Passes each drawing request on to functions looked up at the moment of the call, through one
 * source pointer shared by the whole program. Without a source, or when it gives null, the caller
 * gets an empty result instead of a drawing.
 */
#include "picture/cairo_drawing.h"

#include <atomic>

namespace tremolas {
namespace {
// Initialised at compile time, so a source set by another file's static initialiser is not
// overwritten later by this null.
std::atomic<CairoFunctionsSource> current{nullptr};
}  // namespace

void SetCairoFunctionsSource(CairoFunctionsSource source) noexcept { current.store(source); }

const CairoFunctions* AvailableCairoFunctions() {
  // Loaded once, so the pointer tested is the pointer called even if another thread sets a new
  // source in between.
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

bool PaintSmoothLinesIfAvailable(const Picture& picture, ClientSize client, std::int32_t scale, std::int32_t pixelRatio,
                                 std::span<std::uint8_t> pixels, ClientSize drawn, std::span<const PixelBox> repaint,
                                 std::int32_t top, std::int32_t bottom) {
  const CairoFunctions* functions = AvailableCairoFunctions();
  if (functions == nullptr) return false;
  return functions->paintSmoothLines(picture, client, scale, pixelRatio, pixels, drawn, repaint, top, bottom);
}

}  // namespace tremolas
