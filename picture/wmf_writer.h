#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "picture/client_size.h"
#include "picture/paper_style.h"
#include "picture/picture.h"
#include "picture/write_outcome.h"

namespace tremolas {

// The picture as a placeable Windows metafile laid out on paper in `style`
// as the SVG, PDF and TikZ files are (PaperLayout), so that other programs
// place it at its size: the 22-byte placeable header (the page's extent in
// logical units, their number per inch and the header's checksum), the
// 18-byte header, the window origin (0, 0) and extent (the page), then the
// drawing records. The logical units are as fine as the 16-bit coordinates
// allow for the page; pens are the style's line width; a dashed line is
// drawn as its dashes; the caption's lines are set in a font record of the
// caption's size whose characters are a cell wide, in Windows-1252.
[[nodiscard]] std::vector<std::uint8_t> EncodeWmf(const Picture& picture, ClientSize size,
                                                  const PaperStyle& style = {});

WriteOutcome WriteWmfFile(const Picture& picture, ClientSize size, const std::filesystem::path& path,
                          const PaperStyle& style = {});

}  // namespace tremolas
