#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

namespace tremolas {

// Writes `bytes` to a temporary file beside `target` and renames it over the
// target, so a failed write leaves an existing file as it was.
[[nodiscard]] bool WriteFileReplacing(const std::filesystem::path& target,
                                      std::span<const std::uint8_t> bytes);

}  // namespace tremolas
