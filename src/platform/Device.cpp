// Process-wide device services.
#include "platform/Device.h"

namespace verdelle {
namespace {

// Keeps the process-wide services behind Device's static accessors, each reached through a pointer
// that starts at a built-in default and can be redirected by the install calls. TestDevice
// remembers the current pointers, installs its own members and restores the old ones on
// destruction.
struct Services {
  SystemClock systemClock;
  MemoryStore memoryStore;
  Random defaultRandom{static_cast<uint64_t>(SystemClock().UtcNow().Ticks())};
  Random defaultEffectsRandom{static_cast<uint64_t>(SystemClock().UtcNow().Ticks()) ^ 0x9e3779b97f4a7c15ull};
  Clock* clock = &systemClock;
  KeyValueStore* store = &memoryStore;
  Random* random = &defaultRandom;
  Random* effectsRandom = &defaultEffectsRandom;
  std::string dataDir;
};

Services& S() {
  // Built on first use, so other static initialisers can call Device too.
  static Services s;
  return s;
}

}  // namespace

Clock& Device::clock() { return *S().clock; }
KeyValueStore& Device::store() { return *S().store; }
Random& Device::random() { return *S().random; }
Random& Device::effectsRandom() { return *S().effectsRandom; }
const std::string& Device::dataDir() { return S().dataDir; }

// Only pointers are stored, so the caller keeps ownership and each object must outlive its time
// installed.
void Device::Install(Clock* clock, KeyValueStore* store, Random* random) {
  if (clock) S().clock = clock;
  if (store) S().store = store;
  if (random) S().random = random;
}

void Device::InstallEffectsRandom(Random* random) {
  if (random) S().effectsRandom = random;
}

void Device::SetDataDir(std::string dir) { S().dataDir = std::move(dir); }

TestDevice::TestDevice(uint64_t seed)
    : random(seed),
      effectsRandom(~seed),
      prevClock_(&Device::clock()),
      prevStore_(&Device::store()),
      prevRandom_(&Device::random()),
      prevEffectsRandom_(&Device::effectsRandom()),
      prevDir_(Device::dataDir()) {
  Device::Install(&clock, &store, &random);
  Device::InstallEffectsRandom(&effectsRandom);
}

// Nested instances must end in reverse order, or a pointer to a destroyed one is put back.
TestDevice::~TestDevice() {
  Device::Install(prevClock_, prevStore_, prevRandom_);
  Device::InstallEffectsRandom(prevEffectsRandom_);
  Device::SetDataDir(prevDir_);
}

}  // namespace verdelle
