// Counts heap allocations of the whole process (every thread) by standing in
// for the C library's allocator entry points; scene tests and benchmarks read
// it around frames. Not available under the address sanitizer, which owns
// those entry points itself.
#pragma once

#include <cstdint>

namespace verdelle {

class AllocationCounter {
 public:
  struct Reading {
    uint64_t count = 0;
    uint64_t bytes = 0;
  };
  static bool Available();
  static Reading Now();
};

}  // namespace verdelle
