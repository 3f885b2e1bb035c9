/*
 * Runs numbered tasks in a plain loop on the calling thread and, when that lasts too long, across
 * threads that sleep between jobs. Run hands the rest to Share, which publishes the job under the
 * mutex; Serve copies it out, and both take indexes in Work by compare-and-swap on next_. The
 * members hold one job at a time, so calls to Run must not overlap.
 */
#include "surface/worker_pool.h"

#include <algorithm>
#include <system_error>
#include <utility>

namespace tremolas {

WorkerPool::WorkerPool(unsigned workers, std::chrono::nanoseconds aloneFor)
    : workers_(std::max(workers, 1u)), aloneFor_(aloneFor) {}

WorkerPool::~WorkerPool() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

bool WorkerPool::Run(std::size_t count, const std::function<void(std::size_t, unsigned)>& task,
                     const std::function<bool(std::size_t)>& keepGoing) {
  const auto shareFrom = std::chrono::steady_clock::now() + aloneFor_;
  std::exception_ptr failure;
  for (std::size_t index = 0; index < count; ++index) {
    // The last task is never shared: the other workers would find nothing to take.
    if (workers_ > 1 && index + 1 < count && std::chrono::steady_clock::now() >= shareFrom) {
      return Share(index, count, task, keepGoing, failure);
    }
    if (keepGoing && !keepGoing(index)) {
      if (failure) std::rethrow_exception(failure);
      return false;
    }
    try {
      task(index, 0);
    } catch (...) {
      if (!failure) failure = std::current_exception();
    }
  }
  if (failure) std::rethrow_exception(failure);
  return true;
}

bool WorkerPool::Share(std::size_t first, std::size_t count, const std::function<void(std::size_t, unsigned)>& task,
                       const std::function<bool(std::size_t)>& keepGoing, std::exception_ptr failure) {
  if (threads_.empty()) Start();
  Job job;
  {
    const std::lock_guard lock(mutex_);
    std::fegetenv(&environment_);
    job = {&task, count, job_.generation + 1};
    job_ = job;
    failure_ = std::move(failure);
    completed_.store(first);
    toComplete_.store(count);
    // Stored last, because indexes are taken without the mutex: whoever gets one of this job finds
    // the counters already set. Generation 3 from index 5 gives 3 * 2^32 + 5.
    next_.store((std::uint64_t{job.generation} << 32) + first);
  }
  wake_.notify_all();
  const std::size_t taken = Work(0, job, keepGoing ? &keepGoing : nullptr);
  // When 6 of 10 tasks were taken before the job was abandoned, the last to finish must compare
  // with 6; if it finished before this store, the wait below sees the 6 for itself.
  toComplete_.store(taken);
  {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return completed_.load() == taken; });
    failure = std::exchange(failure_, nullptr);
  }
  if (failure) std::rethrow_exception(failure);
  return taken == count;
}

// A thread the system will not start (no room for its stack) leaves the
// pool with the workers it has.
void WorkerPool::Start() {
  threads_.reserve(workers_ - 1);
  try {
    for (unsigned worker = 1; worker < workers_; ++worker) threads_.emplace_back([this, worker] { Serve(worker); });
  } catch (const std::system_error&) {
    // The started threads hold the numbers 1 to size without a gap; with none, the caller still
    // does the whole job.
    workers_ = static_cast<unsigned>(threads_.size()) + 1;
  }
}

void WorkerPool::Serve(unsigned worker) {
  std::uint32_t seen = 0;
  for (;;) {
    Job job;
    std::fenv_t environment;
    {
      std::unique_lock lock(mutex_);
      // The first job has generation 1, so a thread that comes up after it was published still
      // finds it.
      wake_.wait(lock, [&] { return stopping_ || job_.generation != seen; });
      if (stopping_) return;
      job = job_;
      seen = job.generation;
      environment = environment_;
    }
    std::fesetenv(&environment);
    Work(worker, job);
  }
}

bool WorkerPool::KeptGoing(const std::function<bool(std::size_t)>& keepGoing) {
  try {
    return keepGoing(completed_.load());
  } catch (...) {
    const std::lock_guard lock(mutex_);
    if (!failure_) failure_ = std::current_exception();
    return false;
  }
}

std::size_t WorkerPool::Work(unsigned worker, const Job& job, const std::function<bool(std::size_t)>* keepGoing) {
  const std::uint64_t first = std::uint64_t{job.generation} << 32;
  const std::uint64_t end = first + job.count;
  std::uint64_t next = next_.load();
  for (;;) {
    if (next < first || next >= end) return job.count;  // another job's, or none left
    if (keepGoing && !KeptGoing(*keepGoing)) {
      // If the others take the last tasks before this swap succeeds, nothing is left out and the
      // job counts as complete.
      while (!next_.compare_exchange_weak(next, end)) {
        if (next >= end) return job.count;
      }
      return static_cast<std::size_t>(next - first);
    }
    if (!next_.compare_exchange_weak(next, next + 1)) continue;
    try {
      (*job.task)(static_cast<std::size_t>(next - first), worker);
    } catch (...) {
      const std::lock_guard lock(mutex_);
      if (!failure_) failure_ = std::current_exception();
    }
    if (completed_.fetch_add(1) + 1 == toComplete_.load()) {
      // Without the lock the signal could fall between the caller's test of the count and its
      // sleep, and be lost.
      const std::lock_guard lock(mutex_);
      done_.notify_one();
    }
    next = next_.load();
  }
}

}  // namespace tremolas
