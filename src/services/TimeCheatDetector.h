// The clock-trust verdict that time-dependent rules consult.
#pragma once

namespace verdelle {

class TimeCheatDetector {
 public:
  static bool isChecking;
  static bool cheated;
};

}  // namespace verdelle
