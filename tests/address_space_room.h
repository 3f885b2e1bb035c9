#pragma once

#include <sys/resource.h>
#include <unistd.h>

#include <cstddef>
#include <fstream>

#if defined(__SANITIZE_ADDRESS__)
#define TREMOLAS_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TREMOLAS_ADDRESS_SANITIZER 1
#endif
#endif

namespace tremolas::testing {

// AddressSanitizer keeps its own books in the same address space: under a
// limit it aborts where the program would have been told memory ran out.
#ifdef TREMOLAS_ADDRESS_SANITIZER
inline constexpr bool kAddressSpaceCanBeLimited = false;
#else
inline constexpr bool kAddressSpaceCanBeLimited = true;
#endif

// Limits this process's address space to what it takes now and `room`
// bytes more, as memory or a ulimit running short would; for a death
// test's child. False where the system refuses.
inline bool LeaveAddressSpaceRoom(std::size_t room) {
  std::ifstream statm("/proc/self/statm");
  std::size_t pages = 0;
  if (!(statm >> pages)) return false;
  const rlim_t limit = static_cast<rlim_t>(pages) * static_cast<rlim_t>(::getpagesize()) + room;
  const rlimit space{limit, limit};
  return ::setrlimit(RLIMIT_AS, &space) == 0;
}

}  // namespace tremolas::testing
