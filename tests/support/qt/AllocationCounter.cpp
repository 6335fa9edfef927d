// The allocator stand-ins: each forwards to glibc's own entry point and counts.
#include "support/qt/AllocationCounter.h"

#include <atomic>
#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define VERDELLE_COUNT_ALLOCATIONS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer)
#define VERDELLE_COUNT_ALLOCATIONS 0
#endif
#endif
#ifndef VERDELLE_COUNT_ALLOCATIONS
#define VERDELLE_COUNT_ALLOCATIONS 1
#endif

namespace {

// Both totals are constant-initialized, so allocations made by static constructors before main
// already find them ready.
std::atomic<uint64_t> count{0};
std::atomic<uint64_t> bytes{0};

// Must not allocate, or it would call itself through malloc. Relaxed order keeps each total exact
// but does not tie the two together.
inline void Count(size_t n) {
  count.fetch_add(1, std::memory_order_relaxed);
  bytes.fetch_add(n, std::memory_order_relaxed);
}

}  // namespace

#if VERDELLE_COUNT_ALLOCATIONS
extern "C" {
// These are glibc's own entry points; calling the public names instead would lead straight back
// into the functions below.
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void* __libc_memalign(size_t, size_t);

void* malloc(size_t n) {
  Count(n);
  return __libc_malloc(n);
}
void* calloc(size_t n, size_t size) {
  Count(n * size);
  return __libc_calloc(n, size);
}
void* realloc(void* p, size_t n) {
  // Counts the whole new size, not the growth: going from 100 to 150 bytes adds 150.
  Count(n);
  return __libc_realloc(p, n);
}
void* memalign(size_t alignment, size_t n) {
  Count(n);
  return __libc_memalign(alignment, n);
}
void* aligned_alloc(size_t alignment, size_t n) {
  Count(n);
  return __libc_memalign(alignment, n);
}
int posix_memalign(void** out, size_t alignment, size_t n) {
  Count(n);
  void* p = __libc_memalign(alignment, n);
  // The error is returned as a value, and the caller's pointer stays untouched.
  if (!p) return 12;  // ENOMEM
  *out = p;
  return 0;
}
}
#endif

namespace verdelle {

// When this is false both totals stay at zero, so a reading of no allocations proves nothing.
bool AllocationCounter::Available() { return VERDELLE_COUNT_ALLOCATIONS != 0; }

AllocationCounter::Reading AllocationCounter::Now() {
  return {count.load(std::memory_order_relaxed), bytes.load(std::memory_order_relaxed)};
}

}  // namespace verdelle
