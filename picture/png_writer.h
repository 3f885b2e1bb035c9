#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "picture/client_size.h"
#include "picture/palette_canvas.h"
#include "picture/picture.h"
#include "picture/pixel_canvas.h"
#include "picture/write_outcome.h"

namespace tremolas {

// The screen's resolution, which a PNG states so that it prints at the size
// it has on the screen: 96 pixels an inch, times the picture's scale and
// the screen's pixel ratio.
constexpr std::int32_t kScreenDotsPerInch = 96;

// The canvas as an indexed PNG: a palette of the colours on its pixels, at
// the smallest bit depth that holds them, with the screen's resolution
// times the canvas's scale and the sRGB colour space. Empty when the canvas
// has no pixels, its palette overflowed or the compression fails.
[[nodiscard]] std::vector<std::uint8_t> EncodePng(const PaletteCanvas& canvas);

// The canvas as an 8-bit RGB PNG, at the screen's resolution times the
// canvas's pixel ratio; empty when
// the canvas has no pixels or the compression fails.
[[nodiscard]] std::vector<std::uint8_t> EncodePng(const PixelCanvas& canvas);

// The picture played onto a fresh white canvas of the client size.
[[nodiscard]] PixelCanvas RenderPicture(const Picture& picture, ClientSize size, std::int32_t pixelRatio = 1);

// The picture drawn `scale` times larger than the client size (lines and
// text as many times thicker), its lines and text as the screen of
// `pixelRatio` draws them, and written as a PNG: indexed, or RGB when a
// picture at scale 1 has more colours than a palette holds.
WriteOutcome WritePngFile(const Picture& picture, ClientSize size, const std::filesystem::path& path,
                          std::int32_t scale = 1, std::int32_t pixelRatio = 1);

}  // namespace tremolas
