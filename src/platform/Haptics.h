// The device's haptic patterns. Desktop machines have none, so the desktop
// layer only writes a log line per pattern.
#pragma once

#include <cstdint>

namespace verdelle {

enum class HapticPattern : int32_t { LightImpact = 0, MediumImpact = 1, HeavyImpact = 2, Failure = 3 };

class Haptics {
 public:
  virtual ~Haptics() = default;
  virtual void Play(HapticPattern pattern) = 0;
};

class LoggingHaptics final : public Haptics {
 public:
  void Play(HapticPattern pattern) override;
};

}  // namespace verdelle
