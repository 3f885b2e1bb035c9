/*
 * Takes the limit on a picture's memory from sysconf, asked anew at each check.
 */
#include "picture/memory_room.h"

#include <unistd.h>

#include <limits>
#include <new>

namespace tremolas {

std::uint64_t LargestPictureMemory() {
  const long pages = ::sysconf(_SC_PHYS_PAGES);
  const long pageSize = ::sysconf(_SC_PAGESIZE);
  // sysconf gives -1 for a value it cannot tell; then nothing is refused.
  if (pages <= 0 || pageSize <= 0) return std::numeric_limits<std::uint64_t>::max();
  return static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize) / 2;
}

void RequirePictureMemory(std::uint64_t bytes) {
  if (bytes > LargestPictureMemory()) throw std::bad_alloc();
}

}  // namespace tremolas
