/*
 * Connects AddressSanitizer's allocation hook to a per-thread pointer: a living counter aims it at
 * its own total, the hook increments through it, and the destructor sets it back to null.
 */
#include "tests/support/AllocationCount.h"

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*mallocHook)(const volatile void*, std::size_t),
                                                          void (*freeHook)(const volatile void*));
#endif

namespace testing_support {

namespace {

thread_local std::uint64_t* t_count = nullptr;

#if defined(__SANITIZE_ADDRESS__)
void onMalloc(const volatile void*, std::size_t) {
  if (t_count) ++*t_count;
}
void onFree(const volatile void*) {}
#endif

}  // namespace

bool AllocationCount::available() {
#if defined(__SANITIZE_ADDRESS__)
  // The static installs the hooks once, however many counters are made.
  static const bool installed = __sanitizer_install_malloc_and_free_hooks(&onMalloc, &onFree) != 0;
  return installed;
#else
  return false;
#endif
}

AllocationCount::AllocationCount() {
  available();
  t_count = &m_count;
}

AllocationCount::~AllocationCount() { t_count = nullptr; }

}  // namespace testing_support
