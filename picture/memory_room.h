#pragma once

#include <cstdint>

namespace tremolas {

// The most memory one picture may take: half the machine's physical memory.
// A picture beyond it would be swapped in and out for minutes before it
// failed, and take the rest of the machine with it; one within it leaves
// room for the system and the other programs.
[[nodiscard]] std::uint64_t LargestPictureMemory();

// Throws std::bad_alloc, the program's "not enough memory", when a picture
// needs more than LargestPictureMemory() bytes.
void RequirePictureMemory(std::uint64_t bytes);

}  // namespace tremolas
