#include "surface/worker_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cfenv>
#include <chrono>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "tests/address_space_room.h"

namespace tremolas {
namespace {

using namespace std::chrono_literals;

// Jobs shared among the workers from their first task on.
constexpr std::chrono::nanoseconds kShareAtOnce{0};

// The threads of this process, from the kernel's account of it.
int ThreadsOfThisProcess() {
  std::ifstream status("/proc/self/status");
  std::string field;
  while (status >> field) {
    if (field == "Threads:") {
      int threads = 0;
      status >> threads;
      return threads;
    }
  }
  return -1;
}

TEST(WorkerPool, RunsEveryTaskOnceOnAWorkerOfThePoolJobAfterJob) {
  for (const unsigned workers : {1u, 2u, 7u}) {
    WorkerPool pool(workers, kShareAtOnce);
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
  WorkerPool pool(4, kShareAtOnce);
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
    WorkerPool pool(workers, kShareAtOnce);
    // The other workers' first tasks wait until the caller has abandoned
    // the job, so that however the threads are scheduled its second question
    // comes before the last task; there are too many for them to take all
    // in the moment between the caller's "no" and its closing the job.
    std::vector<std::atomic<int>> runs(1'000'000);
    std::atomic<bool> abandoned = false;
    int asked = 0;
    const bool complete = pool.Run(
        runs.size(),
        [&](std::size_t index, unsigned worker) {
          ++runs[index];
          if (worker != 0) abandoned.wait(false);
        },
        [&](std::size_t) {
          if (++asked < 2) return true;
          abandoned = true;
          abandoned.notify_all();
          return false;
        });
    EXPECT_FALSE(complete) << workers;
    EXPECT_EQ(asked, 2) << workers;
    std::size_t ran = 0;
    for (const std::atomic<int>& r : runs) {
      ASSERT_LE(r.load(), 1);
      ran += static_cast<std::size_t>(r.load());
    }
    EXPECT_LT(ran, runs.size()) << workers;
    std::atomic<int> done = 0;
    EXPECT_TRUE(pool.Run(
        50, [&](std::size_t, unsigned) { ++done; }, [](std::size_t) { return true; }));
    EXPECT_EQ(done.load(), 50);
  }
}

TEST(WorkerPool, TasksRunInTheCallersRoundingMode) {
  WorkerPool pool(4, kShareAtOnce);
  const int before = std::fegetround();
  ASSERT_EQ(std::fesetround(FE_UPWARD), 0);
  std::vector<int> modes(64);
  pool.Run(modes.size(), [&](std::size_t index, unsigned) { modes[index] = std::fegetround(); });
  std::fesetround(before);
  for (const int mode : modes) EXPECT_EQ(mode, FE_UPWARD);
}

// A job done before its time alone is up runs wholly on the calling thread
// and starts no thread; one that outlasts it is shared, its first task
// having run on the calling thread.
TEST(WorkerPool, SharesOnlyAJobThatOutlastsItsTimeAlone) {
  const int threadsBefore = ThreadsOfThisProcess();
  WorkerPool quick(8, 1h);
  std::vector<unsigned> ranOn(200, 99);
  quick.Run(ranOn.size(), [&](std::size_t index, unsigned worker) { ranOn[index] = worker; });
  EXPECT_EQ(ranOn, std::vector<unsigned>(200, 0));
  EXPECT_EQ(ThreadsOfThisProcess(), threadsBefore);

  WorkerPool slow(4, 1ms);
  std::vector<std::atomic<unsigned>> slowRanOn(40);
  slow.Run(slowRanOn.size(), [&](std::size_t index, unsigned worker) {
    slowRanOn[index] = worker;
    std::this_thread::sleep_for(2ms);
  });
  EXPECT_EQ(slowRanOn[0].load(), 0u);
  bool shared = false;
  for (const std::atomic<unsigned>& worker : slowRanOn) shared = shared || worker.load() != 0;
  EXPECT_TRUE(shared);
  EXPECT_GT(ThreadsOfThisProcess(), threadsBefore);
}

// A failure while the caller is still alone is thrown once the job is done,
// as a shared job's is.
TEST(WorkerPool, AFailureBeforeTheJobIsSharedIsThrownAfterTheOthers) {
  WorkerPool pool(4, 1ms);
  std::atomic<int> done = 0;
  EXPECT_THROW(pool.Run(40,
                        [&](std::size_t index, unsigned) {
                          if (index == 0) throw std::runtime_error("task 0");
                          std::this_thread::sleep_for(1ms);
                          ++done;
                        }),
               std::runtime_error);
  EXPECT_EQ(done.load(), 39);
}

// Where the system gives fewer threads than asked (too little address space
// for their stacks here), the pool works with those it could start: each of
// three jobs runs every task once, on a worker within the pool's size.
// Returns what the test's process exits with: 0 when so.
int RunJobsWithRoomForAFewStacks() {
  // Room for a few stacks of 8 MB, not for 63.
  if (!testing::LeaveAddressSpaceRoom(std::size_t{40} << 20)) return 2;
  WorkerPool pool(64, kShareAtOnce);
  std::vector<std::atomic<int>> runs(1000);
  std::atomic<bool> outside = false;
  for (int job = 0; job < 3; ++job) {
    pool.Run(runs.size(), [&](std::size_t index, unsigned worker) {
      if (worker >= pool.size()) outside = true;
      ++runs[index];
    });
  }
  for (const std::atomic<int>& r : runs) {
    if (r.load() != 3) return 3;
  }
  return outside || pool.size() >= 64 ? 4 : 0;
}

TEST(WorkerPool, WithFewerThreadsThanAskedRunsEveryTaskOnThoseStarted) {
  EXPECT_EXIT(std::_Exit(RunJobsWithRoomForAFewStacks()), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace tremolas
