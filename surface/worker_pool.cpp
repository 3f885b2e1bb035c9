#include "surface/worker_pool.h"

#include <algorithm>
#include <utility>

namespace tremolas {

WorkerPool::WorkerPool(unsigned workers) : workers_(std::max(workers, 1u)) {}

WorkerPool::WorkerPool() : WorkerPool(std::max(1u, std::thread::hardware_concurrency())) {}

WorkerPool::~WorkerPool() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

void WorkerPool::Run(std::size_t count, const std::function<void(std::size_t, unsigned)>& task) {
  if (workers_ == 1 || count <= 1) {
    for (std::size_t index = 0; index < count; ++index) task(index, 0);
    return;
  }
  if (threads_.empty()) Start();
  Job job;
  {
    const std::lock_guard lock(mutex_);
    std::fegetenv(&environment_);
    job = {&task, count, job_.generation + 1};
    job_ = job;
    failure_ = nullptr;
    completed_.store(0);
    next_.store(std::uint64_t{job.generation} << 32);
  }
  wake_.notify_all();
  Work(0, job);
  std::exception_ptr failure;
  {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return completed_.load() == count; });
    failure = std::exchange(failure_, nullptr);
  }
  if (failure) std::rethrow_exception(failure);
}

void WorkerPool::Start() {
  for (unsigned worker = 1; worker < workers_; ++worker) threads_.emplace_back([this, worker] { Serve(worker); });
}

void WorkerPool::Serve(unsigned worker) {
  std::uint32_t seen = 0;
  for (;;) {
    Job job;
    std::fenv_t environment;
    {
      std::unique_lock lock(mutex_);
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

void WorkerPool::Work(unsigned worker, const Job& job) {
  const std::uint64_t first = std::uint64_t{job.generation} << 32;
  const std::uint64_t end = first + job.count;
  std::uint64_t next = next_.load();
  for (;;) {
    if (next < first || next >= end) return;  // another job's, or none left
    if (!next_.compare_exchange_weak(next, next + 1)) continue;
    try {
      (*job.task)(static_cast<std::size_t>(next - first), worker);
    } catch (...) {
      const std::lock_guard lock(mutex_);
      if (!failure_) failure_ = std::current_exception();
    }
    if (completed_.fetch_add(1) + 1 == job.count) {
      const std::lock_guard lock(mutex_);
      done_.notify_one();
    }
    next = next_.load();
  }
}

}  // namespace tremolas
