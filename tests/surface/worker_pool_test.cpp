#include "surface/worker_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cfenv>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

namespace tremolas {
namespace {

TEST(WorkerPool, RunsEveryTaskOnceOnAWorkerOfThePoolJobAfterJob) {
  for (const unsigned workers : {1u, 2u, 7u}) {
    WorkerPool pool(workers);
    EXPECT_EQ(pool.size(), workers);
    // Jobs of every size, many in a row: a worker late to one job must not
    // take a task of the next.
    for (std::size_t count = 0; count < 300; count += 7) {
      std::vector<std::atomic<int>> runs(count);
      std::vector<std::atomic<int>> busy(workers);
      std::atomic<bool> overlap = false;
      pool.Run(count, [&](std::size_t index, unsigned worker) {
        ASSERT_LT(worker, workers);
        if (busy[worker].fetch_add(1) != 0) overlap = true;
        ++runs[index];
        busy[worker].fetch_sub(1);
      });
      for (std::size_t i = 0; i < count; ++i) ASSERT_EQ(runs[i].load(), 1) << workers << " workers, task " << i;
      EXPECT_FALSE(overlap) << "a worker ran two tasks at once";
    }
  }
}

TEST(WorkerPool, AFailingTaskIsReportedAfterTheOthersAndThePoolGoesOn) {
  WorkerPool pool(4);
  std::atomic<int> done = 0;
  EXPECT_THROW(pool.Run(50,
                        [&](std::size_t index, unsigned) {
                          if (index == 17) throw std::runtime_error("task 17");
                          ++done;
                        }),
               std::runtime_error);
  EXPECT_EQ(done.load(), 49);
  done = 0;
  pool.Run(50, [&](std::size_t, unsigned) { ++done; });
  EXPECT_EQ(done.load(), 50);
}

TEST(WorkerPool, AJobAbandonedByTheCallerLeavesTheRestOutAndThePoolGoesOn) {
  for (const unsigned workers : {1u, 4u}) {
    WorkerPool pool(workers);
    // Tasks that take a while, so that the caller's second question comes long before the last task.
    std::vector<std::atomic<int>> runs(500);
    int asked = 0;
    const bool complete = pool.Run(
        runs.size(),
        [&](std::size_t index, unsigned) {
          ++runs[index];
          std::this_thread::sleep_for(std::chrono::microseconds(200));
        },
        [&](std::size_t) { return ++asked < 2; });
    EXPECT_FALSE(complete) << workers;
    int ran = 0;
    for (const std::atomic<int>& r : runs) {
      ASSERT_LE(r.load(), 1);
      ran += r.load();
    }
    EXPECT_LT(ran, 500) << workers;
    std::atomic<int> done = 0;
    EXPECT_TRUE(pool.Run(
        50, [&](std::size_t, unsigned) { ++done; }, [](std::size_t) { return true; }));
    EXPECT_EQ(done.load(), 50);
  }
}

TEST(WorkerPool, TasksRunInTheCallersRoundingMode) {
  WorkerPool pool(4);
  const int before = std::fegetround();
  ASSERT_EQ(std::fesetround(FE_UPWARD), 0);
  std::vector<int> modes(64);
  pool.Run(modes.size(), [&](std::size_t index, unsigned) { modes[index] = std::fegetround(); });
  std::fesetround(before);
  for (const int mode : modes) EXPECT_EQ(mode, FE_UPWARD);
}

}  // namespace
}  // namespace tremolas
