// Process-wide device services.
#include "platform/Device.h"

namespace verdelle {
namespace {

struct Services {
  SystemClock systemClock;
  MemoryStore memoryStore;
  Random defaultRandom{static_cast<uint64_t>(SystemClock().UtcNow().Ticks())};
  Clock* clock = &systemClock;
  KeyValueStore* store = &memoryStore;
  Random* random = &defaultRandom;
  std::string dataDir;
};

Services& S() {
  static Services s;
  return s;
}

}  // namespace

Clock& Device::clock() { return *S().clock; }
KeyValueStore& Device::store() { return *S().store; }
Random& Device::random() { return *S().random; }
const std::string& Device::dataDir() { return S().dataDir; }

void Device::Install(Clock* clock, KeyValueStore* store, Random* random) {
  if (clock) S().clock = clock;
  if (store) S().store = store;
  if (random) S().random = random;
}

void Device::SetDataDir(std::string dir) { S().dataDir = std::move(dir); }

TestDevice::TestDevice(uint64_t seed)
    : random(seed), prevClock_(&Device::clock()), prevStore_(&Device::store()), prevRandom_(&Device::random()),
      prevDir_(Device::dataDir()) {
  Device::Install(&clock, &store, &random);
}

TestDevice::~TestDevice() {
  Device::Install(prevClock_, prevStore_, prevRandom_);
  Device::SetDataDir(prevDir_);
}

}  // namespace verdelle
