#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "picture/client_size.h"
#include "picture/picture.h"
#include "picture/write_outcome.h"

namespace tremolas {

// The picture as a Windows metafile: the 18-byte header (no placeable
// header), the window origin (0, 0) and extent (the client size), then one
// record per drawing record, coordinates in client pixels, text in
// Windows-1252.
[[nodiscard]] std::vector<std::uint8_t> EncodeWmf(const Picture& picture, ClientSize size);

WriteOutcome WriteWmfFile(const Picture& picture, ClientSize size, const std::filesystem::path& path);

}  // namespace tremolas
