// The time-cheat detector of the desktop: compares the device clock with a
// fresh network time from GameCtrl at every forced check.
#pragma once

#include <memory>
#include <optional>

#include "core/TimeSpan.h"
#include "platform/TimeCheatDetection.h"

namespace verdelle {

class NetworkClockDetector final : public TimeCheatDetection {
 public:
  // Wide enough for a clock that drifts or is set by hand to the minute and
  // for the one-second steps of the Date header; far below the hour that the
  // shortest timed reward needs, so moving the clock to collect early is caught.
  static constexpr double kToleranceSeconds = 300;

  ~NetworkClockDetector() override { *alive_ = false; }

  void StopDetection() override { running_ = false; }
  void StartDetection(Handler handler) override;
  // Answers at once when there is no time source (offline, or no address set),
  // else when GameCtrl's round of requests ends.
  void ForceCheck() override;

  bool IsRunning() const { return running_; }

 private:
  void Judge(const Handler& handler);

  Handler handler_;
  bool running_ = false;
  // Device clock minus network time at the last check that passed.
  std::optional<TimeSpan> goodOffset_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace verdelle
