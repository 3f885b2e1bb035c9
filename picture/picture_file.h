#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "picture/client_size.h"
#include "picture/picture.h"
#include "picture/write_outcome.h"

namespace tremolas {

enum class PictureFileFormat { Wmf, Svg, Png, Pdf };

// The format named by the file's extension (".wmf", ".svg", ".png", ".pdf", in any
// letter case); none for another extension.
[[nodiscard]] std::optional<PictureFileFormat> PictureFileFormatOf(const std::filesystem::path& path);

// A PNG is drawn `pixelScale` times larger than the client size, with lines
// and text as many times thicker; the other formats are not pixels.
WriteOutcome WritePictureFile(const Picture& picture, ClientSize size,
                              const std::filesystem::path& path, PictureFileFormat format,
                              std::int32_t pixelScale = 1);

}  // namespace tremolas
