#pragma once

#include <cstdint>

namespace testing_support {

// Counts the heap allocations (malloc and operator new alike) this thread makes while the
// object lives; one at a time per thread. It counts through AddressSanitizer's allocator hooks, so the program keeps
// the sanitizer's own allocator; without AddressSanitizer there is nothing to count with
// and available() is false.
class AllocationCount {
 public:
  static bool available();

  AllocationCount();
  ~AllocationCount();
  AllocationCount(const AllocationCount&) = delete;
  AllocationCount& operator=(const AllocationCount&) = delete;

  std::uint64_t count() const { return m_count; }

 private:
  std::uint64_t m_count = 0;
};

}  // namespace testing_support
