#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "picture/write_outcome.h"

namespace tremolas {

// The longest name of a file and the longest path the systems the program
// runs on take, in bytes.
constexpr std::size_t kLongestFileName = 255;
constexpr std::size_t kLongestPath = 4095;

// Writes `bytes` to a temporary file beside `target` and renames it over the
// target, so a failed write leaves an existing file as it was. What the user
// had is kept: a symbolic link is written through to the file it names, and
// the new file gets the old one's mode (and owner and group where the user
// may give them). A file with several hard links, and a device, are written
// in place, so that every name keeps showing the file; room for the new
// contents is taken first. A temporary left behind by a write that was cut
// off is removed by the next write of the same target.
WriteOutcome WriteFileReplacing(const std::filesystem::path& target, std::span<const std::uint8_t> bytes);

// The start of the names of the temporaries of `target`, which end in six
// more characters: ".NAME.HASH.tremolas-", NAME cut at a character boundary
// so that the whole fits in a 255-byte name, and HASH a digest of the whole.
std::string TemporaryNamePrefix(const std::filesystem::path& target);

}  // namespace tremolas
