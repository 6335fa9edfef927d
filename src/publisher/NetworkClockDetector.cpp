// Judging the device clock against the network time.
#include "publisher/NetworkClockDetector.h"

#include <cmath>

#include "core/MyLog.h"
#include "platform/Device.h"
#include "publisher/GameCtrl.h"

namespace verdelle {

// Compares the device clock with the network time and reports a verdict to the handler. This call
// only stores the handler; ForceCheck asks GameCtrl for the time, joining a round already running,
// and Judge turns the offset into a result.
void NetworkClockDetector::StartDetection(Handler handler) {
  handler_ = std::move(handler);
  running_ = true;
}

void NetworkClockDetector::ForceCheck() {
  // The copy travels with the request, so the answer reaches the handler that was set when the
  // check began.
  Handler handler = handler_;
  if (!handler) return;
  if (!GameCtrl::HasTimeSource()) {
    handler(TimeCheckResult::Unknown, TimeCheckError::NoTimeSource);
    return;
  }
  GameCtrl::inst().DetectDateTime([this, alive = std::weak_ptr<bool>(alive_), handler](bool success) {
    auto a = alive.lock();
    if (!a || !*a) {
      // The detector is gone; the check is still answered, as an error.
      handler(TimeCheckResult::Unknown, TimeCheckError::NoAnswer);
      return;
    }
    if (!success) {
      handler(TimeCheckResult::Unknown, TimeCheckError::NoAnswer);
      return;
    }
    Judge(handler);
  });
}

void NetworkClockDetector::Judge(const Handler& handler) {
  DateTime network;
  if (!GameCtrl::TryGetTimeNow(network)) {
    handler(TimeCheckResult::Unknown, TimeCheckError::NoAnswer);
    return;
  }
  // Positive when the device is ahead; the tolerance applies equally in both directions.
  const TimeSpan offset = Device::clock().UtcNow() - network;
  MyLog::Log(Format("device clock is {0} s off the network time", offset.TotalSeconds()));
  if (std::abs(offset.TotalSeconds()) <= kToleranceSeconds) {
    goodOffset_ = offset;
    handler(TimeCheckResult::Passed, TimeCheckError::None);
  } else {
    // An earlier pass shows the clock was once right and has since moved; without one it may have
    // been wrong from the start.
    handler(goodOffset_ ? TimeCheckResult::CheatDetected : TimeCheckResult::WrongTimeDetected, TimeCheckError::None);
  }
}

}  // namespace verdelle
