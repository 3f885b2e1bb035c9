#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "picture/client_size.h"
#include "picture/paper_length.h"
#include "picture/paper_style.h"
#include "picture/picture.h"
#include "picture/write_outcome.h"

namespace tremolas {

enum class PictureFileFormat { Wmf, Svg, Png, Pdf, Tex };

// The format named by the file's extension (".wmf", ".svg", ".png", ".pdf",
// ".tex" for a TikZ picture, in any letter case); none for another extension.
[[nodiscard]] std::optional<PictureFileFormat> PictureFileFormatOf(const std::filesystem::path& path);

// What a file of the picture is made with besides the picture itself.
struct PictureFileSettings {
  // A PNG is drawn this many times larger than the client size, with lines
  // and text as many times thicker; the other formats are not pixels.
  std::int32_t pixelScale = 1;
  // A PNG with its lines and caption anti-aliased, the mesh exact.
  bool smooth = false;
  // The title of an SVG, PDF or TikZ document (the formula), none when empty.
  std::string title{};
  // How the SVG, PDF and TikZ files are set on paper.
  PaperStyle paper{};
  // The width of a TikZ picture, when other than the paper's.
  std::optional<TexWidth> texWidth{};
  // A PNG's lines and text as a screen of this pixel ratio draws them.
  std::int32_t pixelRatio = 1;
};

// The memory the pixels of a file of the picture take while it is drawn:
// none for the formats that are not pixels.
[[nodiscard]] std::uint64_t PictureFileMemory(ClientSize size, PictureFileFormat format,
                                              const PictureFileSettings& settings);

WriteOutcome WritePictureFile(const Picture& picture, ClientSize size, const std::filesystem::path& path,
                              PictureFileFormat format, const PictureFileSettings& settings = {});

}  // namespace tremolas
