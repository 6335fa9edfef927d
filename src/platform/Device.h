// The device services every rule may use: clock, key-value store, random source.
// Installed once by the app (or by a test) and reached from anywhere.
#pragma once

#include <string>

#include "platform/Clock.h"
#include "platform/KeyValueStore.h"
#include "platform/Random.h"

namespace verdelle {

class Device {
 public:
  static Clock& clock();
  static KeyValueStore& store();
  static Random& random();
  // Draws of the pictures and sounds only (twinkles, jitter, which clip of a
  // set). Kept apart so the economy draws the same numbers with or without a
  // window, and a seed replays the same garden either way.
  static Random& effectsRandom();
  // The private data folder (saves, logs); empty when none is set.
  static const std::string& dataDir();

  // Any null argument keeps the current service.
  static void Install(Clock* clock, KeyValueStore* store, Random* random);
  static void InstallEffectsRandom(Random* random);
  static void SetDataDir(std::string dir);
};

// Installs a fake clock, an in-memory store and a seeded random source for the
// scope of a test, and puts back what was there before.
class TestDevice {
 public:
  explicit TestDevice(uint64_t seed = 1);
  ~TestDevice();
  TestDevice(const TestDevice&) = delete;
  TestDevice& operator=(const TestDevice&) = delete;

  FakeClock clock;
  MemoryStore store;
  Random random;
  Random effectsRandom;

 private:
  Clock* prevClock_;
  KeyValueStore* prevStore_;
  Random* prevRandom_;
  Random* prevEffectsRandom_;
  std::string prevDir_;
};

}  // namespace verdelle
