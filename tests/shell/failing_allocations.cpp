/*
 * Replaces the global operator new and delete so that these allocations go through Allocate, which
 * counts them and throws std::bad_alloc when the countdown set by FailAllocation reaches 0. Both
 * counters are atomic because several threads may allocate at once.
 */
#include "tests/shell/failing_allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace tremolas::testing {
namespace {

std::atomic<std::size_t> allocations{0};
// Allocations left before the one that fails; 0 when none is to fail.
std::atomic<std::size_t> countdown{0};

void* Allocate(std::size_t size) {
  ++allocations;
  if (countdown.load() != 0 && --countdown == 0) throw std::bad_alloc();
  // malloc may return null for size 0, which would pass for exhausted memory, so one byte is asked
  // for.
  if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
  throw std::bad_alloc();
}

}  // namespace

std::size_t AllocationCount() { return allocations.load(); }

void FailAllocation(std::size_t n) { countdown = n; }

// A countdown of 0 means that the failure came, but also that none was asked for.
bool AllocationFailed() { return countdown.exchange(0) == 0; }

}  // namespace tremolas::testing

void* operator new(std::size_t size) { return tremolas::testing::Allocate(size); }
void* operator new[](std::size_t size) { return tremolas::testing::Allocate(size); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
