#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "picture/cairo_module.h"

namespace tremolas {

// Where a program's drawing through cairo comes from: the functions linked
// into it (a program that links them draws with them from the start), or a
// module it loads when it first needs them (tremolas-render, so that its
// other runs map no cairo library). The source is asked whenever a picture is
// drawn through cairo; a program sets it before it draws.
using CairoFunctionsSource = const CairoFunctions* (*)();
void SetCairoFunctionsSource(CairoFunctionsSource source) noexcept;

// The source's functions; none without a source, or where it has none.
[[nodiscard]] const CairoFunctions* AvailableCairoFunctions();

// EncodePdf, RenderSmoothPicture and PaintSmoothLines through the source:
// no bytes, no canvas, and false, when it has no functions.
[[nodiscard]] std::vector<std::uint8_t> EncodePdfIfAvailable(const Picture& picture, ClientSize size,
                                                             const PaperStyle& style, std::string_view title = {});
[[nodiscard]] std::optional<PixelCanvas> RenderSmoothPictureIfAvailable(const Picture& picture, ClientSize size,
                                                                        std::int32_t scale,
                                                                        std::int32_t pixelRatio = 1);
[[nodiscard]] bool PaintSmoothLinesIfAvailable(const Picture& picture, ClientSize client, std::int32_t scale,
                                               std::int32_t pixelRatio, std::span<std::uint8_t> pixels,
                                               ClientSize drawn, std::span<const PixelBox> repaint, std::int32_t top,
                                               std::int32_t bottom);

}  // namespace tremolas
