#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "picture/client_size.h"
#include "picture/picture.h"
#include "picture/write_outcome.h"

namespace tremolas {

// The picture as a Windows metafile: the 18-byte header (no placeable
// header) and one record per drawing record, coordinates in client pixels,
// text in Windows-1252.
[[nodiscard]] std::vector<std::uint8_t> EncodeWmf(const Picture& picture);

// The metafile needs no size; the parameter keeps the writers alike.
WriteOutcome WriteWmfFile(const Picture& picture, ClientSize size,
                          const std::filesystem::path& path);

}  // namespace tremolas
