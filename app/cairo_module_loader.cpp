// The drawing through cairo of a program that does not link cairo: each
// function loads the module that holds it when first called, and then calls
// it there. Without the module nothing is drawn, after saying why on stderr.
#include <cstdio>
#include <string>
#include <variant>

#include "app/module_loader.h"
#include "picture/cairo_module.h"

namespace tremolas {
namespace {

const CairoFunctions* LoadedFunctions() {
  static const CairoFunctions* const functions = [] {
    const std::variant<void*, std::string> entry =
        LoadModuleEntry(kCairoModuleFile, kCairoModuleEntry, kCairoModuleInterface);
    if (void* const* address = std::get_if<void*>(&entry)) {
      return reinterpret_cast<CairoModuleEntry>(*address)();
    }
    std::fprintf(stderr, "tremolas-render: no se pueden dibujar PDF ni líneas suaves: %s\n",
                 std::get<std::string>(entry).c_str());
    return static_cast<const CairoFunctions*>(nullptr);
  }();
  return functions;
}

}  // namespace

std::vector<std::uint8_t> EncodePdf(const Picture& picture, ClientSize size, const PaperStyle& style,
                                    std::string_view title) {
  const CairoFunctions* functions = LoadedFunctions();
  if (functions == nullptr) return {};
  return functions->encodePdf(picture, size, style, title);
}

std::optional<PixelCanvas> RenderSmoothPicture(const Picture& picture, ClientSize size, std::int32_t scale,
                                               std::int32_t pixelRatio) {
  const CairoFunctions* functions = LoadedFunctions();
  if (functions == nullptr) return std::nullopt;
  return functions->renderSmoothPicture(picture, size, scale, pixelRatio);
}

}  // namespace tremolas
