#include "surface/available_processors.h"

#include <sched.h>

#include <algorithm>
#include <thread>

namespace tremolas {

unsigned AvailableProcessors() {
  // The mask is read in a set large enough for any machine the kernel
  // supports; the fixed cpu_set_t holds only 1024.
  constexpr int kMostProcessors = 8192;
  cpu_set_t* set = CPU_ALLOC(kMostProcessors);
  if (set != nullptr) {
    const std::size_t size = CPU_ALLOC_SIZE(kMostProcessors);
    CPU_ZERO_S(size, set);
    const int count = sched_getaffinity(0, size, set) == 0 ? CPU_COUNT_S(size, set) : 0;
    CPU_FREE(set);
    if (count > 0) return static_cast<unsigned>(count);
  }
  return std::max(std::thread::hardware_concurrency(), 1u);
}

}  // namespace tremolas
