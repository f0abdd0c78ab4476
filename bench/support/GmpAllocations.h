#pragma once

#include <cstdint>

namespace bench {

// Routes GMP's allocations through a counter (call once, before any big integer is made).
void countGmpAllocations();
// Heap allocations since the program started: operator new's and, once counted, GMP's.
std::uint64_t allocationsWithGmp();

}  // namespace bench
