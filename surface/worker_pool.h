#pragma once

#include <atomic>
#include <cfenv>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace tremolas {

// Threads kept for the computations of the picture: a job's tasks are shared
// out among them and the calling thread, which waits for the last. Each
// worker starts a job in the calling thread's floating-point environment, so
// a task gives the same numbers on whichever worker runs it.
//
// A job starts on the calling thread alone and is shared only once it has
// run for `aloneFor` with tasks left: a small job costs no thread start and
// no wake-up, and which worker runs a task never changes what it computes.
class WorkerPool {
 public:
  // Long enough that starting or waking the other workers is a small part of
  // a job that outlasts it.
  static constexpr std::chrono::microseconds kAloneFor{500};

  // `workers` counts the calling thread; with 1 (or 0) every task runs on
  // it. The threads start with the first job that is shared; if the system
  // starts fewer, the pool has as many workers as it started.
  explicit WorkerPool(unsigned workers, std::chrono::nanoseconds aloneFor = kAloneFor);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  [[nodiscard]] unsigned size() const { return workers_; }

  // Calls task(index, worker) once for every index in [0, count), worker
  // being in [0, size()) and never running two tasks at once; returns when
  // all have returned. An exception from a task is thrown here, once the
  // others are done. When given, `keepGoing` is asked on the calling thread
  // before each task it takes, with the number of tasks done; once it says
  // no, the tasks not yet started are left out and Run returns false.
  bool Run(std::size_t count, const std::function<void(std::size_t index, unsigned worker)>& task,
           const std::function<bool(std::size_t done)>& keepGoing = {});

 private:
  // One job as a worker sees it.
  struct Job {
    const std::function<void(std::size_t, unsigned)>* task = nullptr;
    std::size_t count = 0;
    std::uint32_t generation = 0;
  };

  void Start();
  void Serve(unsigned worker);
  // keepGoing's answer; an exception from it abandons the job and is thrown by Run.
  bool KeptGoing(const std::function<bool(std::size_t)>& keepGoing);
  // Runs the job's tasks from `first` on with the other workers.
  bool Share(std::size_t first, std::size_t count, const std::function<void(std::size_t, unsigned)>& task,
             const std::function<bool(std::size_t)>& keepGoing, std::exception_ptr failure);
  // Runs tasks of the job until none is left to take, or until `keepGoing`
  // (on the calling thread) says no: then no task is left to take for
  // anyone. Returns how many tasks were taken in all when it stopped.
  std::size_t Work(unsigned worker, const Job& job, const std::function<bool(std::size_t)>* keepGoing = nullptr);

  unsigned workers_;
  std::chrono::nanoseconds aloneFor_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  // Guarded by mutex_: the job in hand, the caller's floating-point
  // environment, the first failure.
  Job job_;
  std::fenv_t environment_{};
  bool stopping_ = false;
  std::exception_ptr failure_;
  // The job's generation (high half) and next task to take (low half), so
  // that a worker late to a job never takes a task of the next one.
  std::atomic<std::uint64_t> next_{0};
  std::atomic<std::size_t> completed_{0};   // counting the tasks the caller ran alone
  std::atomic<std::size_t> toComplete_{0};  // the job's count, or the tasks taken when it was abandoned
  std::vector<std::thread> threads_;
};

}  // namespace tremolas
