// The game's random source; seeded, so tests replay exactly.
#pragma once

#include <cmath>
#include <cstdint>
#include <random>

namespace verdelle {

class Random {
 public:
  explicit Random(uint64_t seed = 0x5eed) : engine_(seed) {}
  void Seed(uint64_t seed) { engine_.seed(seed); }
  // Uniform on [0, 1].
  float Value() { return std::uniform_real_distribution<float>(0.0f, std::nextafter(1.0f, 2.0f))(engine_); }
  // Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  int Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(engine_);
  }
  float Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    return std::uniform_real_distribution<float>(minInclusive, maxInclusive)(engine_);
  }

 private:
  std::mt19937_64 engine_;
};

}  // namespace verdelle
