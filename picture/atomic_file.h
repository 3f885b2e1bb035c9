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

// Writes `bytes` to a new file and puts it in the place of `target` in one
// step, so that every moment the name shows either the old file whole or
// the new one, whatever ends the write. The new file is made without a name
// where the file system allows it, and otherwise under a temporary name
// beside the target; a temporary left by a writer that is gone is removed
// by the next write of the same target, and one of a running writer is
// left alone, so that writes of the same name at the same time all succeed,
// the last one winning.
//
// What the user had is kept and respected: a file he may not write is
// refused, as the shell would refuse it; a symbolic link is written through
// to the file it names, except another user's link in a shared sticky
// folder; a device or a pipe is refused rather than written into; the new
// file gets the old one's mode (and owner and group where the user may give
// them). A file with several hard links is rewritten in place, so that
// every name keeps showing it, and a copy of its old contents is kept
// beside it until the new ones are whole; a copy left by a rewrite that was
// cut off is put back by the next write of the same name before it writes.
WriteOutcome WriteFileReplacing(const std::filesystem::path& target, std::span<const std::uint8_t> bytes);

// The start of the names of the temporaries of `target`, which end in six
// more characters: ".NAME.HASH.tremolas-", NAME cut at a character boundary
// so that the whole fits in a 255-byte name, and HASH a digest of the whole.
// The temporaries end in six digits, tried from 000000 up; the copy of a
// file with several names being rewritten ends in "previo".
std::string TemporaryNamePrefix(const std::filesystem::path& target);
std::filesystem::path KeptCopyOf(const std::filesystem::path& target);

// For tests of what a crash leaves: called before each system call of a
// write that changes a file or a name. None by default.
using WriteStepHook = void (*)();
void SetWriteStepHook(WriteStepHook hook);
// For tests of the file systems that make no file without a name: with
// `only`, every write goes through a named temporary.
void UseNamedTemporariesOnly(bool only);

}  // namespace tremolas
