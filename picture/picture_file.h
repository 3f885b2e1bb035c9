#pragma once

#include <filesystem>
#include <optional>

#include "picture/client_size.h"
#include "picture/picture.h"

namespace tremolas {

enum class PictureFileFormat { Wmf, Svg, Png, Pdf };

// The format named by the file's extension (".wmf", ".svg", ".png", ".pdf", in any
// letter case); none for another extension.
[[nodiscard]] std::optional<PictureFileFormat> PictureFileFormatOf(const std::filesystem::path& path);

[[nodiscard]] bool WritePictureFile(const Picture& picture, ClientSize size,
                                    const std::filesystem::path& path, PictureFileFormat format);

}  // namespace tremolas
