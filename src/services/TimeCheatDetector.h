// The clock-trust verdict that time-dependent rules consult, and the check
// that asks the detector layer for it.
#pragma once

#include <cstdint>

#include "core/ClockVerdict.h"
#include "platform/TimeCheatDetection.h"

namespace verdelle {

class TimeCheatDetector {
 public:
  // The verdict itself lives in core (ClockVerdict), where the timers read it.
  static inline bool& isChecking = ClockVerdict::checking;
  static inline bool& cheated = ClockVerdict::cheated;

  // Clears the verdict and, unless the configuration switches the check off,
  // starts a check; isChecking holds until the detector answers. Run on the
  // first frame and on every return to the foreground.
  static void Check();
  static bool IsChecking() { return isChecking; }

  // The detector layer; the network-time detector of the publisher glue by
  // default. Null puts the default back.
  static void SetDetection(TimeCheatDetection* detection);
  static TimeCheatDetection& Detection();
  // Both flags false and no check pending, for tests.
  static void Reset();

 private:
  static void OnResult(uint64_t check, TimeCheckResult result, TimeCheckError error);
  static uint64_t lastCheck_;
};

}  // namespace verdelle
