#pragma once

#include <cstdint>

namespace bench {

// Number of global operator new calls since the program started. Benchmarks read it before
// and after a steady-state loop to report heap allocations per iteration.
std::uint64_t allocationCount();

}  // namespace bench
