/*
 * Hands GMP a set of malloc-based functions that count its requests, and adds that count to the
 * one for operator new.
 */
#include "bench/support/GmpAllocations.h"

#include <gmp.h>

#include <cstddef>
#include <cstdlib>

#include "bench/support/AllocationCounter.h"

namespace {

std::uint64_t gmpAllocations = 0;

void* countedAlloc(std::size_t size) {
  ++gmpAllocations;
  return std::malloc(size);
}
void* countedRealloc(void* block, std::size_t, std::size_t size) {
  // A resize counts as one allocation, even when the block stays where it is.
  ++gmpAllocations;
  return std::realloc(block, size);
}
void countedFree(void* block, std::size_t) { std::free(block); }

}  // namespace

namespace bench {

void countGmpAllocations() { mp_set_memory_functions(countedAlloc, countedRealloc, countedFree); }

std::uint64_t allocationsWithGmp() { return allocationCount() + gmpAllocations; }

}  // namespace bench
