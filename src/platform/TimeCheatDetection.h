// A detector that compares the device clock with a trusted time source and
// answers every forced check exactly once.
#pragma once

#include <functional>

namespace verdelle {

enum class TimeCheckResult {
  Unknown,            // with an error: nothing could be compared
  Passed,             // the device clock agrees with the trusted time
  CheatDetected,      // the device clock was moved since it last agreed
  WrongTimeDetected,  // the device clock disagrees and never agreed in this run
};

enum class TimeCheckError {
  None,
  NoTimeSource,  // offline, or no time source is configured
  NoAnswer,      // every time source failed or timed out
};

class TimeCheatDetection {
 public:
  using Handler = std::function<void(TimeCheckResult, TimeCheckError)>;
  virtual ~TimeCheatDetection() = default;

  virtual void StopDetection() = 0;
  // Forced checks go to the handler set here at the time they were forced.
  virtual void StartDetection(Handler handler) = 0;
  // The answer may come at once or in a later turn of the game's thread.
  virtual void ForceCheck() = 0;
};

}  // namespace verdelle
