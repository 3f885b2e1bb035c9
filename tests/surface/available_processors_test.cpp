#include "surface/available_processors.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <cstdlib>

namespace tremolas {
namespace {

// The processors the process may run on, not the machine's: under a mask of one processor (taskset -c 0) there is one.
TEST(AvailableProcessors, CountsTheAffinityMask) {
  EXPECT_GE(AvailableProcessors(), 1u);
  EXPECT_EXIT(
      {
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(sched_getcpu(), &one);
        if (sched_setaffinity(0, sizeof one, &one) != 0) std::_Exit(2);
        std::_Exit(AvailableProcessors() == 1 ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace tremolas
