#pragma once

#include <sys/resource.h>
#include <unistd.h>

#include <cstddef>
#include <fstream>

namespace tremolas::testing {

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
