#pragma once

#include <cstddef>

namespace tremolas::testing {

// The executable that links failing_allocations.cpp replaces the global
// operator new: it counts allocations and can make one of them throw
// std::bad_alloc, as when memory runs out part-way through a computation.

// Allocations made since the program started.
[[nodiscard]] std::size_t AllocationCount();

// The `n`-th allocation from now on (1 = the next one) throws, once.
void FailAllocation(std::size_t n);

// Whether the failure asked for has happened; a pending one is withdrawn.
[[nodiscard]] bool AllocationFailed();

}  // namespace tremolas::testing
